/*
 * Converts field values to and from nodes, and copies one value onto another, with the method
 * chosen at compile time from the type. `readValue`, `writeValue` and `copyValue` are each a chain
 * of cases in which the first match wins, so the order of the cases matters. They call themselves
 * for what is inside an optional or a vector, and hand a class that matches no case to the type
 * found by `requireType`. At the end, `ValueOperations` wraps the three behind `void*`, so that a
 * `ValueType` can hold them as plain function pointers.
 */
#pragma once

#include <optional>

#include "engine/assets/resources.h"
#include "engine/assets/type_info.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/scene/layers.h"

/// Reading, writing and copying each kind of field. A type that wants a written form of its own has the members
/// `void read(const Node&, const Reader&)` and `Node write(const Writer&) const`, and `void remap()` if it holds
/// references into its tree.
namespace engine {

namespace detail {

void readPlain(bool& value, const Node& node);
void readPlain(int& value, const Node& node);
void readPlain(int64_t& value, const Node& node);
void readPlain(float& value, const Node& node);
void readPlain(double& value, const Node& node);
void readPlain(std::string& value, const Node& node);
void readPlain(Vec2& value, const Node& node);  ///< `[x, y]`, or one number for both; likewise the next two.
void readPlain(Vec3& value, const Node& node);
void readPlain(Vec4& value, const Node& node);
void readPlain(Quat& value, const Node& node);   ///< Euler angles.
void readPlain(Color& value, const Node& node);  ///< "#rrggbb", "#rrggbbaa" or `[r, g, b, a]`.
void readPlain(LayerMask& value, const Node& node);
void readPlain(Curve& value, const Node& node);
void readPlain(Gradient& value, const Node& node);

Node writePlain(bool value);
Node writePlain(int value);
Node writePlain(int64_t value);
Node writePlain(float value);
Node writePlain(double value);
Node writePlain(const std::string& value);
Node writePlain(Vec2 value);
Node writePlain(Vec3 value);
Node writePlain(Vec4 value);
Node writePlain(Quat value);
Node writePlain(Color value);
Node writePlain(LayerMask value);
Node writePlain(const Curve& value);
Node writePlain(const Gradient& value);

int readEnum(const std::type_info& type, const Node& node);
int readLayer(const Node& node);
RefBase readReference(const TargetKind& kind, const Node& node, const Reader& reader);
Node writeReference(const TargetKind& kind, const RefBase& ref, const Writer& writer);
void readWires(EventBase& event, const std::type_info* argument, const Node& node, const Reader& reader);
Node writeWires(const EventBase& event, const Writer& writer);
void copyWires(EventBase& to, const EventBase& from);

// The overloads of `readPlain` take non-const references, so no number converts on the way: an
// enum does not pass for an int, and an int16_t matches no case at all and stops the build.
template <class T>
concept Plain = requires(T& value, const Node& node) {
    readPlain(value, node);
};
template <class T>
concept SelfReading = requires(T& value, const Node& node, const Reader& reader) {
    value.read(node, reader);
};
// A class derived from std::vector counts too. A type without `value_type` just fails the test,
// and std::string fails it although it has one.
template <class T>
concept Sequence = std::is_base_of_v<std::vector<typename T::value_type>, T>;
template <class T>
concept Optional = std::is_same_v<std::optional<typename T::value_type>, T>;

// Only the static type of the argument matters. A class derived from a `Ref` works as well,
// because T is deduced from its base.
template <class T>
const TargetKind& kindOfTarget(const Ref<T>&) {
    return TARGET_KIND<T>;
}

// The type of an event's argument, or null for an event without one. The closing nullptr keeps the
// array from being empty: `Event<>` gives {nullptr}, and `Event<int>` gives {&typeid(int),
// nullptr}, of which the first is returned. The pointer stays valid, since type_info objects live
// as long as the program.
template <class... Args>
const std::type_info* argumentOf(const Event<Args...>&) {
    static_assert(sizeof...(Args) <= 1, "only an event with at most one argument can be a field");
    const std::type_info* types[] = {&typeid(Args)..., nullptr};
    return types[0];
}

}  // namespace detail

template <class T>
void readValue(T& value, const Node& node, const Reader& reader = {}) {
    if constexpr (detail::Plain<T>) {
        detail::readPlain(value, node);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(detail::readEnum(typeid(T), node));
    } else if constexpr (detail::SelfReading<T>) {
        value.read(node, reader);
    } else if constexpr (std::is_base_of_v<RefBase, T>) {
        // `readReference` does not know T, so it gets the kind of target as data and its result is
        // assigned through the base class.
        static_cast<RefBase&>(value) = detail::readReference(detail::kindOfTarget(value), node, reader);
    } else if constexpr (std::is_base_of_v<EventBase, T>) {
        detail::readWires(value, detail::argumentOf(value), node, reader);
    } else if constexpr (detail::Optional<T>) {
        // A null node leaves the optional empty. Otherwise a fresh value is made in place and
        // read, so nothing of the old one shows through.
        value.reset();
        if (!node.isNull()) readValue(value.emplace(), node, reader);
    } else if constexpr (detail::Sequence<T>) {
        // The list replaces the old items instead of adding to them. If reading an item throws,
        // the value is left with the items before it.
        value.clear();
        for (const Node& itemNode : node.asList()) {
            // Reading into a separate item also serves std::vector<bool>, whose elements cannot be
            // bound to a bool&.
            typename T::value_type item{};
            readValue(item, itemNode, reader);
            value.push_back(std::move(item));
        }
    } else {
        static_assert(std::is_class_v<T>, "this type cannot be a field");
        // The type is looked up at run time, so the compiler does not notice a class that
        // `requireType` cannot find.
        requireType(typeid(T)).readFields(&value, node, reader);
    }
}

template <class T>
Node writeValue(const T& value, const Writer& writer = {}) {
    if constexpr (detail::Plain<T>) {
        return detail::writePlain(value);
    } else if constexpr (std::is_enum_v<T>) {
        // An enum is written by name, not by number, so its constants can be renumbered without
        // changing what is written.
        return Node::scalar(detail::enumName(*requireType(typeid(T)).id, static_cast<int>(value)));
    } else if constexpr (detail::SelfReading<T>) {
        return value.write(writer);
    } else if constexpr (std::is_base_of_v<RefBase, T>) {
        return detail::writeReference(detail::kindOfTarget(value), value, writer);
    } else if constexpr (std::is_base_of_v<EventBase, T>) {
        return detail::writeWires(value, writer);
    } else if constexpr (detail::Optional<T>) {
        return value ? writeValue(*value, writer) : Node();
    } else if constexpr (detail::Sequence<T>) {
        Node node = Node::list();
        for (const auto& item : value) node.items.push_back(writeValue<typename T::value_type>(item, writer));
        return node;
    } else {
        return requireType(typeid(T)).writeFields(&value, writer);
    }
}

// Makes `to` equal to `from`, except that events and references may need more than an assignment.
// Those cases therefore come before the one that simply assigns.
template <class T>
void copyValue(T& to, const T& from) {
    if constexpr (std::is_base_of_v<EventBase, T>) {
        detail::copyWires(to, from);
    } else if constexpr (requires { to.remap(); }) {
        // A type with `remap` may also have `read`, and would then match the next case, which
        // assigns without calling `remap`.
        to = from;
        to.remap();
    } else if constexpr (detail::Plain<T> || detail::SelfReading<T> || std::is_trivially_copyable_v<T>) {
        to = from;
    } else if constexpr (detail::Optional<T>) {
        to.reset();
        if (from) copyValue(to.emplace(), *from);
    } else if constexpr (detail::Sequence<T>) {
        // Trivially copyable items go over in one assignment. Others are copied one by one, so
        // that an event or a `remap` inside an item gets its own treatment.
        if constexpr (std::is_trivially_copyable_v<typename T::value_type>) {
            to = from;
        } else {
            // Items that `to` already has are kept and copied over: with 5 items in `to` and 3 in
            // `from`, the last 2 are dropped and the first 3 overwritten.
            to.resize(from.size());
            for (size_t i = 0; i < from.size(); ++i) copyValue(to.data()[i], from.data()[i]);
        }
    } else {
        requireType(typeid(T)).copyFields(&to, &from);
    }
}

namespace detail {

// The casts are unchecked, so each pointer must really point to a T.
template <class T>
struct ValueOperations {
    static void read(void* value, const Node& node, const Reader& reader) {
        readValue(*static_cast<T*>(value), node, reader);
    }
    static Node write(const void* value, const Writer& writer) {
        return writeValue(*static_cast<const T*>(value), writer);
    }
    static void copy(void* to, const void* from) { copyValue(*static_cast<T*>(to), *static_cast<const T*>(from)); }
    // The shared_ptr<void> remembers how to destroy a T. The value starts out value-initialized,
    // so a number is 0.
    static std::shared_ptr<void> make() { return std::make_shared<T>(); }
};

// For a value that already exists inside an object: the last entry is null, so none can be made
// from it.
template <class T>
inline constexpr ValueType FIELD_TYPE{typeid(T), ValueOperations<T>::read, ValueOperations<T>::write,
                                      ValueOperations<T>::copy, nullptr};

// Like `FIELD_TYPE`, but it can also make a new value where there is no object to hold one.
template <class T>
inline constexpr ValueType PARAMETER_TYPE{typeid(T), ValueOperations<T>::read, ValueOperations<T>::write,
                                          ValueOperations<T>::copy, ValueOperations<T>::make};

}  // namespace detail

}  // namespace engine
