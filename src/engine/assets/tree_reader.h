#pragma once

#include "engine/assets/type_info.h"
#include "engine/scene/object.h"

namespace engine {

/// Builds a template from its YAML:
///
///     base: levels/common/ik_level         # inherit; on a child the same key is spelled `template`
///     name: Picnic                         # also active, tag, layer, position, rotation, scale
///     components:
///       - Marker                           # no fields
///       - Light: {color: "#ffd9a0"}        # overrides an inherited Light, else adds one; `enabled: false` works too
///       - +Light: {}                       # always adds
///       - Spot: {replaces: Light}          # takes an inherited component's place and fields; or `remove: true`
///     children:
///       Hero: {template: characters/student}
///       Step/Hand: {active: false}         # overrides by path; `Hero//Head` finds Head at any depth
///       Floor: {remove: true}
///
/// A reference is a path from the component's own object (".", "../Step", "Hero//Head"), or from the root of its file
/// ("/", "/Hero"), with "@Type" or "@Type#2" to pick among components; or else the resource path of a template.
/// `children` may also be a list of objects with a `name` each, which may then repeat.
class TreeReader {
public:
    /// Throws on a fault, leaving nothing behind.
    static Object& read(const Node& document, const std::string& path);

private:
    /// Fields are read once the whole tree stands, so that they can refer to any part of it.
    struct PendingFields {
        Ref<Component> component;
        const Node* node;
        Object* fileRoot;
    };

    void apply(const Node& node, Object& object, Object& fileRoot);
    void applyEntry(const Node& entry, Object& object, Object& fileRoot);
    void inherit(const Node& pathNode, Object& object);
    void applyComponents(const Node& list, Object& object, Object& fileRoot);
    Component& replaceComponent(const Node& replaced, const TypeInfo& type, Object& object);
    void applyChildren(const Node& children, Object& parent, Object& fileRoot);
    void readFields();
    void notifyLoaded(Object& root, const Node& document);

    std::vector<PendingFields> pending;
    std::vector<std::string> openFiles;
    int objectsApplied = 0;
};

}  // namespace engine
