/*
 * Appends what the registration macros list to a type's description, in the order written and
 * without looking for duplicates.
 */
#include "engine/assets/registration.h"

namespace engine::detail {

// Keeps the address of `type`, which must outlive `info`.
void addField(TypeInfo& info, const char* name, size_t offset, const ValueType& type) {
    info.fields.push_back({name, static_cast<ptrdiff_t>(offset), &type});
}

void addValue(TypeInfo& info, const char* name, int value) {
    info.values.emplace_back(name, value);
}

void addAction(TypeInfo& info, Action action) {
    info.actions.push_back(std::move(action));
}

}  // namespace engine::detail
