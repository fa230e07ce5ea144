/*
 * Keeps the table of registered types and uses it to move fields between instances and nodes.
 * Registrations append entries through `newType`; the first lookup links them, filling the maps
 * and merging the fields and actions of bases into the types derived from them. A type must
 * therefore be registered and filled in before that first lookup. Reading, writing and copying
 * then walk one flat list of fields.
 */
#include "engine/assets/type_info.h"

#include <algorithm>
#include <deque>
#include <typeindex>
#include <unordered_map>

#include "engine/core/log.h"

namespace engine {
namespace {

class Registry {
public:
    // A deque, because the maps, the `base` pointers and the references answered by `newType`
    // refer to its elements, which `emplace_back` leaves in place.
    std::deque<TypeInfo> types;
    std::unordered_map<std::string_view, TypeInfo*> byName;
    std::unordered_map<std::type_index, TypeInfo*> byId;

    static Registry& unlinked() {
        static Registry registry;
        return registry;
    }

    /// Files register in any order, so types are joined to their bases only when the first is asked for.
    static const Registry& linked() {
        static const Registry& registry = unlinked().link();
        return registry;
    }

private:
    Registry& link() {
        for (TypeInfo& type : types) {
            byId[*type.id] = &type;
            // These are found by id only, so their names may repeat.
            if (type.kind == TypeInfo::Kind::Other) continue;
            const auto [entry, isNew] = byName.emplace(type.name, &type);
            // The game may take over a name that the engine uses.
            if (!isNew && entry->second->belongsToEngine() == type.belongsToEngine()) {
                throwError("{} is registered twice", type.name);
            }
            // In whichever order the two were registered, the name ends up with the game's type.
            // The engine's own stays reachable by id.
            if (!type.belongsToEngine()) entry->second = &type;
        }
        // A second loop, since a base may be registered after the types that derive from it and
        // `byId` must be complete.
        for (TypeInfo& type : types) inherit(type);
        return *this;
    }

    // The base is completed first, so merging one level brings in all ancestors. The test of
    // `type.base` keeps a type from being merged again when a derived type has already led here.
    // With 2 fields in the base and 3 of its own, `inheritedFields` is 2, the index of the first
    // own field.
    void inherit(TypeInfo& type) {
        if (!type.baseId || type.base) return;
        const auto found = byId.find(*type.baseId);
        if (found == byId.end()) {
            logError("{} derives from {}, which is not registered", type.name, typeName(*type.baseId));
            return;
        }
        TypeInfo& base = *found->second;
        inherit(base);
        type.base = &base;
        type.inheritedFields = base.fields.size();
        type.fields.insert(type.fields.begin(), base.fields.begin(), base.fields.end());
        type.actions.insert(type.actions.end(), base.actions.begin(), base.actions.end());
    }
};

[[noreturn]] void failOnField(const TypeInfo& type, const Node& entry) {
    std::string known;
    for (const Field& field : type.fields) known += (known.empty() ? "" : ", ") + std::string(field.name);
    entry.fail(formatText("{} has no field \"{}\"; expected {}", type.name, entry.key,
                          known.empty() ? "none" : "one of " + known));
}

}  // namespace

bool TypeInfo::belongsToEngine() const {
    // The Itanium C++ ABI encodes a name nested in namespace `engine` as N, the length 6 and the
    // name. The length keeps similar names apart: `engineer` would give `N8engineer`.
    return std::string_view(id->name()).starts_with("N6engine");
}

const Field* TypeInfo::findField(std::string_view fieldName) const {
    // From the back, since a field hides one of the same name in a base.
    const auto found =
        std::find_if(fields.rbegin(), fields.rend(), [&](auto& field) { return field.name == fieldName; });
    return found == fields.rend() ? nullptr : &*found;
}

const Action* TypeInfo::findAction(std::string_view actionName, bool withArgument) const {
    // A type's own actions stand first, so they win over a base's action of the same name and
    // form.
    for (const Action& action : actions) {
        if (action.name == actionName && (action.parameter != nullptr) == withArgument) return &action;
    }
    return nullptr;
}

void TypeInfo::readFields(void* instance, const Node& node, const Reader& reader,
                          const std::function<bool(const Node&)>& readOther) const {
    if (!node.isMap() && !node.isNull() && !fields.empty()) {
        // A type that declares no fields itself takes the value for its first inherited one.
        const Field& first = fields[inheritedFields < fields.size() ? inheritedFields : 0];
        return first.type->read(first.in(instance), node, reader);
    }
    for (const Node& entry : node.asMap()) {
        if (readOther && readOther(entry)) continue;
        const Field* field = findField(entry.key);
        if (!field) failOnField(*this, entry);
        field->type->read(field->in(instance), entry, reader);
    }
}

Node TypeInfo::writeFields(const void* instance, const Writer& writer, const void* defaults) const {
    Node node = Node::map();
    for (const Field& field : fields) {
        // A base's field that is hidden by a later one of the same name is skipped, as
        // `readFields` could not reach it by that name.
        if (findField(field.name) != &field) continue;
        Node value = field.type->write(field.in(instance), writer);
        // The written forms are compared, not the values, so a difference that writing rounds away
        // counts as unchanged.
        if (defaults && value == field.type->write(field.in(defaults), writer)) continue;
        node.add(std::string(field.name), std::move(value));
    }
    return node;
}

void TypeInfo::copyFields(void* to, const void* from) const {
    for (const Field& field : fields) field.type->copy(field.in(to), field.in(from));
}

const TypeInfo* findType(std::string_view name) {
    const auto& types = Registry::linked().byName;
    const auto found = types.find(name);
    return found == types.end() ? nullptr : found->second;
}

const TypeInfo* findType(const std::type_info& id) {
    const auto& types = Registry::linked().byId;
    const auto found = types.find(id);
    return found == types.end() ? nullptr : found->second;
}

const TypeInfo& requireType(const std::type_info& id) {
    const TypeInfo* type = findType(id);
    if (!type) throwError("{} is not registered: it needs COMPONENT, DATA_ASSET, RECORD or ENUM", typeName(id));
    return *type;
}

std::vector<const TypeInfo*> allTypes() {
    std::vector<const TypeInfo*> types;
    for (const TypeInfo& type : Registry::linked().types) types.push_back(&type);
    // Stable, so an engine type and a game type of the same name keep their order of registration.
    std::ranges::stable_sort(types, {}, &TypeInfo::name);
    return types;
}

TypeInfo& detail::newType(const char* name, const std::type_info& id, const std::type_info* base) {
    return Registry::unlinked().types.emplace_back(TypeInfo{name, &id, base});
}

std::string detail::enumName(const std::type_info& id, int value) {
    if (const TypeInfo* type = findType(id)) {
        for (const auto& [name, number] : type->values) {
            if (number == value) return std::string(name);
        }
    }
    // A value without a name, or of an unregistered type, is given as its number.
    return std::to_string(value);
}

}  // namespace engine
