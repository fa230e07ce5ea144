#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/node.h"
#include "engine/core/ref.h"

namespace engine {

class Object;

/// Where a value is being read. Both are null in a data asset.
struct Reader {
    Object* owner = nullptr;     ///< Paths start here,
    Object* fileRoot = nullptr;  ///< or, after a leading slash, at the root of the file that they are written in.
};

/// Where a value is being written. Both are null in a data asset.
struct Writer {
    const Object* owner = nullptr;
    const Object* root = nullptr;
};

/// How to handle a field or an argument of one C++ type.
struct ValueType {
    const std::type_info& id;
    void (*read)(void* value, const Node& node, const Reader& reader);
    Node (*write)(const void* value, const Writer& writer);
    /// While a tree is being copied, references into it move on to the copy.
    void (*copy)(void* to, const void* from);
    std::shared_ptr<void> (*make)();
};

struct Field {
    std::string_view name;
    ptrdiff_t offset;  ///< From the start of a record, or from the `Referent` part of anything else.
    const ValueType* type;

    void* in(const void* instance) const { return const_cast<char*>(static_cast<const char*>(instance)) + offset; }
};

/// An operation that a template can wire an event to, and that `quellor author` can run.
struct Action {
    std::string_view name;
    const ValueType* parameter;  ///< Null when it takes nothing.
    std::function<void(Referent& target, const void* argument)> invoke;
};

/// What a registration says of a component, data asset, record or enum.
struct TypeInfo {
    enum class Kind { Component, DataAsset, Other };

    std::string name;
    const std::type_info* id = nullptr;
    const std::type_info* baseId = nullptr;
    const TypeInfo* base = nullptr;
    Kind kind = Kind::Other;
    Referent* (*create)() = nullptr;  ///< Null when abstract.
    unsigned phases = 0;              ///< A bit for each per-frame hook that it overrides.
    std::vector<Field> fields;        ///< Its bases' first.
    size_t inheritedFields = 0;
    std::vector<Action> actions;  ///< Its own first.
    std::vector<std::pair<std::string_view, int>> values;

    /// True when it is that type or derives from it.
    bool isA(const TypeInfo& other) const { return this == &other || (base && base->isA(other)); }
    /// False for the game's own types.
    bool belongsToEngine() const;
    const Field* findField(std::string_view fieldName) const;
    const Action* findAction(std::string_view actionName, bool withArgument) const;

    /// Reads a map of fields into `instance`. Anything but a map is the value of the first field that the type itself
    /// declares. `readOther` is offered each key first.
    void readFields(void* instance, const Node& node, const Reader& reader,
                    const std::function<bool(const Node& entry)>& readOther = nullptr) const;
    /// Leaves out the fields that are as in `defaults`, when that is given.
    Node writeFields(const void* instance, const Writer& writer, const void* defaults = nullptr) const;
    void copyFields(void* to, const void* from) const;
};

/// Null when it is not registered.
const TypeInfo* findType(std::string_view name);
const TypeInfo* findType(const std::type_info& id);
const TypeInfo& requireType(const std::type_info& id);
/// In order of name.
std::vector<const TypeInfo*> allTypes();

namespace detail {
TypeInfo& newType(const char* name, const std::type_info& id, const std::type_info* base);
}

}  // namespace engine
