#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Copies a tree of objects with their registered fields, pointing inner references at the copy. No hook runs.
class TreeCopy {
public:
    /// Fills the empty object `to`, keeping its name. Answers the counterpart of `wanted`.
    static RefBase copy(Object& from, Object& to, const Referent& wanted);
    /// Tells the components of a complete tree that their fields are in place.
    static void finish(Object& tree);

private:
    static void copyStructure(const Object& from, Object& to);
    static void setTwin(const Referent& original, Referent* twin) { original.twin = twin; }
};

}  // namespace engine
