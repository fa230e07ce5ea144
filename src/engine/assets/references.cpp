// How references and event wires are written in YAML.

#include <charconv>

#include "engine/assets/library.h"
#include "engine/assets/tree_writer.h"
#include "engine/assets/values.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace engine::detail {
namespace {

/// "Hero/Arm@Light#2" is the second Light of the object at "Hero/Arm".
struct Address {
    std::string_view path;
    std::string_view typeName;
    int place = 1;

    // Without an '@', `rfind` gives npos, `path` takes the whole text and the type name stays
    // empty. The views point into the caller's text, which must outlive the address. A place that
    // is no number leaves `place` at 1.
    explicit Address(std::string_view text) : path(text.substr(0, text.rfind('@'))) {
        if (path.size() == text.size()) return;
        text.remove_prefix(path.size() + 1);
        typeName = text.substr(0, text.find('#'));
        if (typeName != text) std::from_chars(text.data() + typeName.size() + 1, text.data() + text.size(), place);
    }
};

// Null means that the text names no object here, or that there is no owner to start from;
// `readReference` then tries it as a template's path. A leading '/' starts the search at the root
// of the file instead of at the owner.
Object* objectAt(std::string_view path, const Reader& reader) {
    if (!reader.owner) return nullptr;
    if (path == "/") return reader.fileRoot;
    const auto found = (path.starts_with('/') ? reader.fileRoot : reader.owner)->transform().findChild(path);
    return found ? &found->object() : nullptr;
}

const TypeInfo& componentTypeNamed(std::string_view name, const Node& node) {
    const TypeInfo* type = findType(name);
    if (!type || type->kind != TypeInfo::Kind::Component) node.fail(formatText("there is no component \"{}\"", name));
    return *type;
}

// The order is part of the file format, since `addressSuffix` counts places in this list and
// `addressedComponent` looks them up in it. Derived types count too: with a Light, a type derived
// from it and another Light, the last is "@Light#3". The transform comes last, as in
// `TargetKind::pick`.
std::vector<Component*> componentsOfType(const Object& object, const TypeInfo& type) {
    std::vector<Component*> found;
    for (const auto& component : object.components()) {
        if (component->typeInfo().isA(type)) found.push_back(component.get());
    }
    if (object.transform().typeInfo().isA(type)) found.push_back(&object.transform());
    return found;
}

Component& addressedComponent(const Object& object, const Address& address, const Node& node) {
    const auto found = componentsOfType(object, componentTypeNamed(address.typeName, node));
    // Places count from 1, so "#0" and negative ones are refused here, before they become an
    // index.
    if (address.place < 1 || address.place > std::ssize(found)) {
        node.fail(formatText("{} has no such {}", object.path(), address.typeName));
    }
    return *found[address.place - 1];
}

RefBase readInner(const TargetKind& kind, Object& object, const Address& address, const Node& node) {
    // Without a type name the first suitable part of the object is taken. A component named
    // outright must still pass `accepts`, since the reference may want another type.
    Referent* target = address.typeName.empty() ? kind.pick(object) : &addressedComponent(object, address, node);
    if (!target || !kind.accepts(*target)) node.expected("the path of an object with a " + typeName(kind.type));
    return RefBase(target);
}

RefBase readAsset(const TargetKind& kind, const Node& node) {
    Library& library = service<Library>();
    if (node.isMap()) return library.readInlineAsset(kind, node);
    RefBase asset;
    try {
        asset = library.find(node.asText(), kind);
    } catch (const Error& error) {
        // Throws the library's message again with the place of the reference in front, so that it
        // tells who asked for the faulty asset as well.
        node.fail(error.what());
    }
    if (!asset) node.expected("the resource path of a " + typeName(kind.type));
    return asset;
}

// '/' and '@' separate the parts of an address, so a name that holds one could not be read back.
// Earlier siblings of the same name raise the place: after Leg and Arm, a second Leg becomes
// "Leg#2".
std::string stepTo(const Transform& child) {
    if (child.name().empty() || child.name().find_first_of("/@") != std::string::npos) {
        throwError("The name of \"{}\" cannot be written in a path", child.object().path());
    }
    int place = 1;
    for (int i = child.siblingIndex() - 1; i >= 0; --i) place += child.parent()->child(i).name() == child.name();
    return place == 1 ? child.name() : formatText("{}#{}", child.name(), place);
}

// Peels the last step off `to` while it lies below `from`, and otherwise climbs one parent from
// `from`. From A/B to A/C/D it climbs to A, which gives "../" and then "C/D". The two must share
// an ancestor, or the climb runs out of parents.
std::string pathBetween(const Transform& from, const Transform& to) {
    if (&from == &to) return ".";
    const bool down = to.isWithin(from);
    const std::string rest = down ? pathBetween(from, *to.parent()) : pathBetween(*from.parent(), to);
    if (rest == ".") return down ? stepTo(to) : "..";
    return down ? rest + "/" + stepTo(to) : "../" + rest;
}

// An object inside the tree being written gets a path relative to the owner. Outside it, only the
// root of a loaded template has a name that a file can use.
std::string pathTo(const Object& object, const Writer& writer) {
    if (writer.root && object.transform().isWithin(writer.root->transform())) {
        return pathBetween(writer.owner->transform(), object.transform());
    }
    std::string path = service<Library>().pathOfTemplate(object);
    if (path.empty()) throwError("A reference to {} cannot be written: it lies outside the tree", object.path());
    return path;
}

std::string addressSuffix(const Component& component) {
    const auto alike = componentsOfType(component.object(), component.typeInfo());
    const auto place = std::ranges::find(alike, &component) - alike.begin() + 1;
    return "@" + component.typeInfo().name + (place == 1 ? "" : formatText("#{}", place));
}

/// The action of that name that suits what the wire can pass it.
const Action* suitableAction(const Referent& target, std::string_view name, const Node* constant,
                             const std::type_info* argument) {
    const TypeInfo& type = requireType(typeid(target));
    for (const Action& action : type.actions) {
        // The event's argument must have exactly the parameter's type, so an int does not reach an
        // action that takes a float. With a constant the first action of that name with a
        // parameter wins, whatever its type.
        if (action.name == name && action.parameter && (constant || (argument && action.parameter->id == *argument))) {
            return &action;
        }
    }
    // There is no fallback for a constant, because `readWire` uses the action's parameter to store
    // it.
    return constant ? nullptr : type.findAction(name, false);
}

// The order decides which action wins, as `readWire` takes the first candidate that has one: the
// object itself, then its components, the transform last. A component named in the address is the
// sole candidate, and a type name in the call is then ignored.
std::vector<Referent*> wireCandidates(Object& object, const Address& address, std::string_view typeName,
                                      const Node& node) {
    if (!address.typeName.empty()) return {&addressedComponent(object, address, node)};
    std::vector<Referent*> candidates;
    if (typeName.empty()) candidates.push_back(&object);
    const TypeInfo& type = componentTypeNamed(typeName.empty() ? "Component" : typeName, node);
    for (Component* component : componentsOfType(object, type)) candidates.push_back(component);
    return candidates;
}

EventBase::Wire readWire(const Node& node, const std::type_info* argument, const Reader& reader) {
    for (const Node& entry : node.asMap()) {
        if (entry.key != "target" && entry.key != "call" && entry.key != "with" && entry.key != "active" &&
            entry.key != "enabled") {
            entry.fail(formatText("unknown key \"{}\"; expected target, call, with, active or enabled", entry.key));
        }
    }
    const Node* target = node.find("target");
    // A wire without a target starts from the owner itself.
    const Address address(target ? std::string_view(target->asText()) : ".");
    Object* object = objectAt(address.path, reader);
    if (!object) (target ? *target : node).expected("the path of an object");

    const Node* constant = node.find("with");
    std::string_view call;
    if (const Node* named = node.find("call")) {
        call = named->asText();
    } else if ((constant = node.find("active"))) {
        call = "setActive";
    } else if ((constant = node.find("enabled"))) {
        call = "setEnabled";
    } else {
        node.fail("expected one of call, active and enabled");
    }

    // "Light.restart" splits into the type "Light" and the action "restart". Without a dot, `dot +
    // 1` below wraps from npos to 0, so the whole text is the action's name.
    const size_t dot = call.find('.');
    const std::string_view typeName = dot == std::string_view::npos ? "" : call.substr(0, dot);
    for (Referent* candidate : wireCandidates(*object, address, typeName, node)) {
        const Action* action = suitableAction(*candidate, call.substr(dot + 1), constant, argument);
        if (!action) continue;
        EventBase::Wire wire{RefBase(candidate), action, constant ? action->parameter->make() : nullptr};
        // The action is settled before its constant is read, so a value that does not fit fails
        // here and is not tried on another overload or candidate.
        if (constant) action->parameter->read(wire.constant.get(), *constant, reader);
        return wire;
    }
    node.fail(formatText("{} has no action \"{}\" that takes {}", object->path(), call,
                         constant ? "a value" : "what this event passes"));
}

}  // namespace

RefBase readReference(const TargetKind& kind, const Node& node, const Reader& reader) {
    if (node.isNull()) return {};
    if (kind.isAsset) return readAsset(kind, node);
    const Address address(node.asText());
    // An object in the tree takes precedence over a template of the same path.
    if (Object* object = objectAt(address.path, reader)) return readInner(kind, *object, address, node);
    if (!resourceExists(node.text)) node.expected("the path of an object or of a template");
    // Checking that the resource exists reports a wrong path at once, while the template itself is
    // loaded when the reference is followed. The closure copies the node to name its place even
    // then, but holds `kind` by reference, so `kind` must live as long as the run, as a
    // `TARGET_KIND` does.
    RefBase deferred = RefBase::deferred(node.text, [&kind, node] {
        RefBase loaded = service<Library>().find(node.text, kind);
        if (!loaded) node.expected("a template with a " + typeName(kind.type));
        return loaded;
    });
    service<Library>().noteTemplateReference(deferred);
    return deferred;
}

Node writeReference(const TargetKind& kind, const RefBase& ref, const Writer& writer) {
    if (!ref) return {};
    // Asked before `referent()`, so that a path still deferred is written back as it stands.
    if (std::string path = ref.deferredPath(); !path.empty()) return Node::scalar(std::move(path));
    const Referent* target = ref.referent();
    if (const auto* asset = dynamic_cast<const DataAsset*>(target)) {
        return asset->path().empty() ? writeAsset(*asset) : Node::scalar(asset->path());
    }
    const auto* component = dynamic_cast<const Component*>(target);
    if (!component) return Node::scalar(pathTo(static_cast<const Object&>(*target), writer));
    // The suffix can go when `pick`, which the reader uses for a bare path, would find this same
    // component.
    const bool isFirst = kind.pick(component->object()) == component;
    return Node::scalar(pathTo(component->object(), writer) + (isFirst ? "" : addressSuffix(*component)));
}

void readWires(EventBase& event, const std::type_info* argument, const Node& node, const Reader& reader) {
    if (node.isMap()) return event.setWires({readWire(node, argument, reader)});
    std::vector<EventBase::Wire> wires;
    for (const Node& item : node.asList()) wires.push_back(readWire(item, argument, reader));
    // The wires are set together after all have been read, so a faulty one throws and leaves the
    // event as it was.
    event.setWires(std::move(wires));
}

Node writeWires(const EventBase& event, const Writer& writer) {
    Node list = Node::list();
    for (const EventBase::Wire& wire : event.wires()) {
        if (!wire.target) continue;
        Node& node = list.items.emplace_back(Node::map());
        // Written as a reference to an Object, a component is never what `pick` finds, so it keeps
        // its "@Type" suffix. The reader then has one candidate, which is why the call needs no
        // type name.
        node.add("target", writeReference(TARGET_KIND<Object>, wire.target, writer));
        node.add("call", Node::scalar(std::string(wire.action->name)));
        if (wire.constant) node.add("with", wire.action->parameter->write(wire.constant.get(), writer));
    }
    return list;
}

void copyWires(EventBase& to, const EventBase& from) {
    std::vector<EventBase::Wire> wires = from.wires();
    for (EventBase::Wire& wire : wires) {
        wire.target.remap();
        if (!wire.constant) continue;
        // Copying a wire shares its constant, so each copy gets storage of its own, filled from
        // the original, which stays alive meanwhile.
        const std::shared_ptr<void> original = std::exchange(wire.constant, wire.action->parameter->make());
        wire.action->parameter->copy(wire.constant.get(), original.get());
    }
    to.setWires(std::move(wires));
}

}  // namespace engine::detail
