#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

class Referent;

namespace detail {

/// What the references to one target share; it outlives the target.
struct Anchor {
    Referent* target = nullptr;
    int users = 1;
    bool deferred = false;  ///< The target is a resource that loads on first use.
};

template <class Derived, class Base>
concept KindOf = std::is_convertible_v<Derived*, Base*>;

}  // namespace detail

/// The base of all that a `Ref` can point at: objects, components and data assets.
class Referent {
public:
    Referent() = default;
    /// A copy is a thing of its own: references stay with the source.
    Referent(const Referent&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it copies nothing, so assigning itself is harmless.
    Referent& operator=(const Referent&) { return *this; }
    virtual ~Referent();

    bool isDestroyed() const { return destroyed; }

protected:
    /// Unsets every reference to this.
    void markDestroyed();

private:
    friend class RefBase;
    friend class TreeCopy;

    mutable detail::Anchor* anchor = nullptr;
    mutable Referent* twin = nullptr;  ///< Its counterpart while a tree is being copied.
    bool destroyed = false;
};

/// What all `Ref<T>` have in common.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Referent* target);
    RefBase(const RefBase& other) : anchor(other.anchor) {
        if (anchor) ++anchor->users;
    }
    RefBase(RefBase&& other) noexcept : anchor(std::exchange(other.anchor, nullptr)) {}
    RefBase& operator=(RefBase other) noexcept {
        std::swap(anchor, other.anchor);
        return *this;
    }
    ~RefBase() {
        if (anchor) release(anchor);
    }

    /// A reference to the resource at `path`, which `load` fetches when it is first used.
    static RefBase deferred(std::string path, std::function<RefBase()> load);

    explicit operator bool() const { return anchor && (anchor->target || anchor->deferred); }
    Referent* referent() const { return !anchor ? nullptr : anchor->deferred ? loadDeferred() : anchor->target; }
    /// Empty unless it was made by `deferred`.
    std::string deferredPath() const;
    /// While a tree is being copied: moves on to the target's copy, if it has one.
    void remap();

protected:
    Referent& required(const std::type_info& pointerType) const {
        if (Referent* target = referent()) return *target;
        throwUnset(pointerType);
    }

private:
    friend class Referent;

    static void release(detail::Anchor* anchor);
    [[noreturn]] void throwUnset(const std::type_info& pointerType) const;
    Referent* loadDeferred() const;

    detail::Anchor* anchor = nullptr;
};

/// A weak, checked handle. It tests as unset once its target is destroyed, and using an unset one throws.
/// It converts from `T*`, `T&` and references to derived types. `T` may be only declared where a field is.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <detail::KindOf<const T> U>
    Ref(U* target) : RefBase(target) {}
    template <detail::KindOf<const T> U>
    Ref(U& target) : RefBase(&target) {}
    template <detail::KindOf<T> U>
    Ref(const Ref<U>& other) : RefBase(other) {}

    /// Trusts that `base` points at a `T`.
    static Ref unchecked(RefBase base) {
        Ref ref;
        static_cast<RefBase&>(ref) = std::move(base);
        return ref;
    }

    /// Null when unset.
    T* pointer() const { return cast(referent()); }
    T* operator->() const { return cast(&required(typeid(T*))); }
    T& operator*() const { return *operator->(); }

    /// Unset unless the target is a `U`, which may also be an interface.
    template <class U>
    Ref<U> as() const {
        return dynamic_cast<U*>(referent()) ? Ref<U>::unchecked(*this) : Ref<U>();
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return referent() == other.referent();
    }
    bool operator==(const Referent* other) const { return referent() == other; }

private:
    static T* cast(Referent* target) {
        if constexpr (std::is_base_of_v<Referent, T>) {
            return static_cast<T*>(target);
        } else {
            return dynamic_cast<T*>(target);
        }
    }
};

/// The name that a type has in the code, without its namespace.
std::string typeName(const std::type_info& type);

}  // namespace engine
