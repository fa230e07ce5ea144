/*
 * Writes live objects as the nodes that `TreeReader` understands, omitting what a fresh object or
 * component has anyway. `writeObject` recurses through the children and hands the same root all
 * the way down, since a reference may be written from its own object or from that root. Data
 * assets share the comparison with defaults but have neither owner nor root.
 */
#include "engine/assets/tree_writer.h"

#include <set>

#include "engine/assets/values.h"

namespace engine {
namespace {

Node writeChangedFields(const Referent& instance, const Writer& writer) {
    const TypeInfo& type = requireType(typeid(instance));
    // A fresh instance supplies the defaults. Without `create` there is nothing to compare with,
    // so no field is left out for being unchanged.
    const std::unique_ptr<Referent> defaults(type.create ? type.create() : nullptr);
    return type.writeFields(&instance, writer, defaults.get());
}

Node writeComponents(const Object& object, const Object& root) {
    Node list = Node::list();
    for (const auto& component : object.components()) {
        Node fields = writeChangedFields(*component, {&object, &root});
        if (!component->enabled()) fields.add("enabled", writeValue(false));
        list.items.emplace_back(Node::map()).add(component->typeInfo().name, std::move(fields));
    }
    return list;
}

bool childNamesCanBeKeys(const Transform& parent) {
    // The set starts with the names that have a meaning of their own in a path, so `insert`
    // refuses them just as it refuses a repeat. Two children called `Step` thus force the list
    // form.
    std::set<std::string> names{"", ".", ".."};
    return std::ranges::all_of(parent.children(), [&](const Ref<Transform>& child) {
        return child->name().find_first_of("/#") == std::string::npos && names.insert(child->name()).second;
    });
}

Node writeObject(const Object& object, const Object& root, bool withName) {
    const Transform& transform = object.transform();
    Node node = Node::map();
    if (withName) node.add("name", writeValue(object.name()));
    if (!object.activeSelf()) node.add("active", writeValue(false));
    if (!object.tag.empty()) node.add("tag", writeValue(object.tag));
    if (object.layer != 0) node.add("layer", writeValue(object.layer));
    if (transform.localPosition() != Vec3()) node.add("position", writeValue(transform.localPosition()));
    if (transform.localRotation() != Quat()) node.add("rotation", writeValue(transform.localRotation()));
    if (transform.localScale() != Vec3(1)) node.add("scale", writeValue(transform.localScale()));
    if (!object.components().empty()) node.add("components", writeComponents(object, root));
    if (transform.childCount() == 0) return node;

    const bool keyed = childNamesCanBeKeys(transform);
    Node children = keyed ? Node::map() : Node::list();
    for (const Ref<Transform>& child : transform.children()) {
        children.add(keyed ? child->name() : "", writeObject(child->object(), root, !keyed));
    }
    node.add("children", std::move(children));
    return node;
}

}  // namespace

Node writeTree(const Object& root) {
    return writeObject(root, root, true);
}

Node writeAsset(const DataAsset& asset) {
    Node node = writeChangedFields(asset, {});
    node.add("asset", Node::scalar(requireType(typeid(asset)).name));
    // Brings the entry just added to the front: a, b, asset becomes asset, a, b.
    std::rotate(node.items.begin(), node.items.end() - 1, node.items.end());
    return node;
}

}  // namespace engine
