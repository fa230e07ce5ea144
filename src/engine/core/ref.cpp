/*
 * Manages the anchor that all references to one target share. A target gets it with its first
 * reference and counts as one of its users; destruction clears the anchor's target and gives up
 * that use, so the anchor stays until the last reference lets go. A deferred reference has a
 * larger anchor of its own, which loads the resource on first use.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/log.h"

namespace engine {
namespace {

struct DeferredAnchor : detail::Anchor {
    std::string path;
    std::function<RefBase()> load;
    RefBase loaded;
};

}  // namespace

Referent::~Referent() {
    markDestroyed();
}

void Referent::markDestroyed() {
    destroyed = true;
    if (!anchor) return;
    anchor->target = nullptr;
    RefBase::release(std::exchange(anchor, nullptr));
}

RefBase::RefBase(const Referent* target) {
    // A destroyed target gets no new anchor, which would make it look alive again.
    if (!target || target->destroyed) return;
    if (!target->anchor) target->anchor = new detail::Anchor{const_cast<Referent*>(target)};
    anchor = target->anchor;
    ++anchor->users;
}

RefBase RefBase::deferred(std::string path, std::function<RefBase()> load) {
    RefBase ref;
    ref.anchor = new DeferredAnchor{{.deferred = true}, std::move(path), std::move(load)};
    return ref;
}

std::string RefBase::deferredPath() const {
    return anchor && anchor->deferred ? static_cast<DeferredAnchor*>(anchor)->path : "";
}

void RefBase::remap() {
    if (anchor && anchor->target && anchor->target->twin) *this = RefBase(anchor->target->twin);
}

void RefBase::release(detail::Anchor* anchor) {
    if (--anchor->users > 0) return;
    // `Anchor` has no virtual destructor, so the flag has to pick the type to delete.
    if (anchor->deferred) {
        delete static_cast<DeferredAnchor*>(anchor);
    } else {
        delete anchor;
    }
}

void RefBase::throwUnset(const std::type_info& pointerType) const {
    std::string name = typeName(pointerType);
    // The type is that of a pointer, so `Lamp*` becomes `Lamp`.
    name.pop_back();
    throwError("A reference to {} is unset{}", name, anchor ? ": its target was destroyed" : "");
}

Referent* RefBase::loadDeferred() const {
    auto& deferred = *static_cast<DeferredAnchor*>(anchor);
    // If the load gave nothing, or its target was destroyed since, the next use loads again.
    if (!deferred.loaded) deferred.loaded = deferred.load();
    return deferred.loaded.referent();
}

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = readable ? readable.get() : type.name();
    const size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace engine
