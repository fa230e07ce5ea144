/*
 * Turns a parsed template document into live objects in two stages. The structure comes first:
 * `apply` takes in the base template, then the node's own entries, and recurses into the children,
 * while component fields are only queued in `pending`. Once the tree stands, `readFields` works
 * through the queue and `notifyLoaded` calls the hooks. A base's fields are queued before those
 * that override them, so the order of `pending` decides which value wins. The queue points into
 * the documents, which must stay in memory until the read is over.
 */
#include "engine/assets/tree_reader.h"

#include "engine/assets/library.h"
#include "engine/assets/tree_copy.h"
#include "engine/assets/values.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Templates that nest each other many times over grow exponentially.
constexpr int MAX_OBJECTS = 200'000;

template <class T>
T valueOf(const Node& node) {
    T value{};
    readValue(value, node);
    return value;
}

bool asksForRemoval(const Node& node) {
    const Node* remove = node.find("remove");
    return remove && remove->asBool();
}

const TypeInfo& addableType(std::string_view name, const Node& node) {
    const TypeInfo* type = findType(name);
    if (!type || type->kind != TypeInfo::Kind::Component || !type->create) {
        node.fail(formatText("expected the name of a component that can be added, found \"{}\"", name));
    }
    return *type;
}

}  // namespace

Object& TreeReader::read(const Node& document, const std::string& path) {
    // The part after the last slash names the root: `characters/student` gives `student`. Without
    // a slash, `rfind` answers `npos`, and adding 1 wraps round to 0, which keeps the whole path.
    Object& root = service<World>().newObject(path.substr(path.rfind('/') + 1), nullptr, true);
    try {
        TreeReader reader;
        reader.openFiles.push_back(path);
        reader.apply(document, root, root);
        reader.readFields();
        reader.notifyLoaded(root, document);
    } catch (...) {
        destroyNow(root);
        throw;
    }
    return root;
}

void TreeReader::apply(const Node& node, Object& object, Object& fileRoot) {
    // Counts calls, not objects: an object that inherits from a file is counted once for its own
    // node and once more for the file's document.
    if (++objectsApplied > MAX_OBJECTS) node.fail("the template has too many objects");
    // A pass of its own, since the keys may come in any order and `inherit` needs an object that
    // has no components or children yet.
    for (const Node& entry : node.asMap()) {
        if (entry.key == "base" || entry.key == "template") inherit(entry, object);
    }
    for (const Node& entry : node.items) applyEntry(entry, object, fileRoot);
}

void TreeReader::applyEntry(const Node& entry, Object& object, Object& fileRoot) {
    const std::string& key = entry.key;
    if (key == "name") {
        object.setName(entry.asText());
    } else if (key == "active") {
        object.setActive(entry.asBool());
    } else if (key == "tag") {
        object.tag = entry.asText();
    } else if (key == "layer") {
        object.layer = detail::readLayer(entry);
    } else if (key == "position") {
        object.transform().setLocalPosition(valueOf<Vec3>(entry));
    } else if (key == "rotation") {
        object.transform().setLocalRotation(valueOf<Quat>(entry));
    } else if (key == "scale") {
        object.transform().setLocalScale(valueOf<Vec3>(entry));
    } else if (key == "components") {
        applyComponents(entry, object, fileRoot);
    } else if (key == "children") {
        applyChildren(entry, object, fileRoot);
    } else if (key != "base" && key != "template" && key != "remove") {
        entry.fail(
            formatText("unknown key \"{}\"; expected base, template, name, active, tag, layer, position, "
                       "rotation, scale, components, children or remove",
                       key));
    }
}

void TreeReader::inherit(const Node& pathNode, Object& object) {
    const std::string& path = pathNode.asText();
    if (std::ranges::count(openFiles, path)) pathNode.fail(formatText("the template \"{}\" contains itself", path));
    if (!object.components().empty() || object.transform().childCount() > 0) {
        pathNode.fail(formatText("{} is inherited already, and cannot take another template", object.path()));
    }
    // The base's document may rename the object, so its name is put back afterwards. A `name`
    // entry beside the `base` is applied later and still wins.
    const std::string name = object.name();
    // From the file, not from the loaded template, which the game may have stamped.
    if (const Node* document = service<Library>().files->document(path)) {
        // `openFiles` holds only the chain of files being applied, so one template may be used
        // twice side by side but not within itself. The object is passed as its own `fileRoot`,
        // because it stands for the root of the inherited file.
        openFiles.push_back(path);
        apply(*document, object, object);
        openFiles.pop_back();
    } else if (const RefBase model = service<Library>().find(path, TARGET_KIND<Object>)) {
        TreeCopy::copy(static_cast<Object&>(*model.referent()), object, *model.referent());
    } else {
        pathNode.expected("the resource path of a template");
    }
    object.setName(name);
}

void TreeReader::applyComponents(const Node& list, Object& object, Object& fileRoot) {
    // Taken before the loop, so that a component added by this list is not matched by a later
    // entry: with no Light inherited, two `Light` entries add two.
    List<Ref<Component>> inherited = object.getAll<Component>();
    for (const Node& item : list.asList()) {
        if (!item.isScalar() && (!item.isMap() || item.items.size() != 1))
            item.expected("one component with its fields");
        const Node* fields = item.isMap() ? &item.items.front() : nullptr;
        const std::string_view name = fields ? fields->key : item.text;
        const bool alwaysAdds = name.starts_with('+');
        const TypeInfo& type = addableType(name.substr(alwaysAdds), item);

        const auto match =
            std::ranges::find_if(inherited, [&](auto& other) { return other && &other->typeInfo() == &type; });
        // Emptying the slot lets an inherited component match only once: with two inherited
        // Lights, a second `Light` entry overrides the second of them.
        Ref<Component> component = alwaysAdds || match == inherited.end() ? nullptr : std::exchange(*match, nullptr);
        if (fields && asksForRemoval(*fields)) {
            if (!component) item.fail(formatText("there is no inherited {} to remove", type.name));
            destroyNow(component);
            continue;
        }
        if (const Node* replaced = fields ? fields->find("replaces") : nullptr) {
            component = replaceComponent(*replaced, type, object);
        }
        if (!component) component = object.attach(type);
        // Queued after any fields taken over from a replaced component, so this entry's own values
        // win.
        if (fields) pending.push_back({component, fields, &fileRoot});
    }
}

Component& TreeReader::replaceComponent(const Node& replaced, const TypeInfo& type, Object& object) {
    auto& list = object.componentList;
    const auto place = std::ranges::find(list, replaced.asText(), [](auto& other) { return other->typeInfo().name; });
    if (place == list.end()) replaced.expected("the name of an inherited component");
    // An index stays valid when `attach` makes the list grow, which an iterator may not.
    const auto index = place - list.begin();
    const Ref<Component> old = place->get();
    Component& component = object.attach(type);
    // The new component stands last; the swap gives it the old one's place in the order and leaves
    // the old one at the back.
    std::swap(list[index], list.back());
    for (PendingFields& fields : pending) {
        if (fields.component == old) fields.component = component;
    }
    destroyNow(old);
    return component;
}

void TreeReader::applyChildren(const Node& children, Object& parent, Object& fileRoot) {
    for (const Node& entry : children.isList() ? children.items : children.asMap()) {
        const Ref<Transform> existing = children.isList() ? nullptr : parent.transform().findChild(entry.key);
        const bool isPath = entry.key.find('/') != std::string::npos;
        // A path can lead to the parent itself or out of it, so a found object counts only when it
        // lies strictly below.
        const bool isBelow = existing && existing != &parent.transform() && existing->isWithin(parent.transform());
        // A plain name that is not found passes, and is created below. A path that is not found
        // fails, as does the removal of something that does not exist.
        if (!isBelow && (existing || isPath || asksForRemoval(entry))) {
            entry.fail(formatText("there is no object \"{}\" below {}", entry.key, parent.path()));
        }
        if (asksForRemoval(entry)) {
            destroyNow(existing->object());
        } else {
            apply(entry, existing ? existing->object() : *createObject(entry.key, parent.transform()), fileRoot);
        }
    }
}

void TreeReader::readFields() {
    for (const PendingFields& fields : pending) {
        // The component was destroyed after its fields were queued, as when an inheriting file
        // removes it.
        if (!fields.component) continue;
        Component& component = *fields.component;
        const Reader reader{&component.object(), fields.fileRoot};
        // Field offsets count from the `Referent` part, so the cast has to come before the pointer
        // becomes a `void*`.
        component.typeInfo().readFields(
            static_cast<Referent*>(&component), *fields.node, reader, [&](const Node& entry) {
                if (entry.key == "enabled") component.setEnabled(entry.asBool());
                // `replaces` was dealt with while the structure was built; here it only has to be
                // accepted as a known key.
                return entry.key == "enabled" || entry.key == "replaces" || component.readShorthand(entry, reader);
            });
    }
}

void TreeReader::notifyLoaded(Object& root, const Node& document) {
    for (Component* component : World::componentsIn({&root})) {
        try {
            component->OnLoaded();
        } catch (const Error& error) {
            // Searched from the back, so that the error points at the last entry that gave this
            // component fields. A component without such an entry has only the document to point
            // at.
            const auto last = std::find_if(pending.rbegin(), pending.rend(),
                                           [&](const PendingFields& fields) { return fields.component == component; });
            (last == pending.rend() ? document : *last->node).fail(component->describe() + ": " + error.what());
        }
    }
}

}  // namespace engine
