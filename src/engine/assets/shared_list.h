#pragma once

#include <memory>

#include "engine/assets/values.h"
#include "engine/core/list.h"

namespace engine {

/// A list field that several components may hold at once, so that a change made through one is seen by all. It is
/// written as a plain list. A copied tree gets a list of its own, whose references move on to the copies.
template <class T>
class SharedList {
public:
    SharedList() = default;
    /// A list of its own, held by nobody else yet.
    explicit SharedList(List<T> items) : items(std::make_shared<List<T>>(std::move(items))) {}

    List<T>& operator*() const { return *items; }
    List<T>* operator->() const { return items.get(); }

    void read(const Node& node, const Reader& reader) {
        items = std::make_shared<List<T>>();
        readValue(*items, node, reader);
    }
    Node write(const Writer& writer) const { return writeValue(*items, writer); }
    void remap() {
        auto own = std::make_shared<List<T>>();
        copyValue(*own, *items);
        items = std::move(own);
    }

private:
    std::shared_ptr<List<T>> items = std::make_shared<List<T>>();
};

}  // namespace engine
