#pragma once

#include "game/prelude.h"

namespace quellor {

/// The base of components that build or refresh content below their object while authoring. `quellor author` runs
/// their `generate` or `regenerate`.
class Generator : public Component {
public:
    bool clearOnGenerate = true;

    virtual void generate() = 0;
    virtual void clearGenerated() { clearGenerated(transform()); }
    /// Destroys its children while authoring, and does nothing while the game runs.
    void clearGenerated(Transform& parent);
    /// `generate`, after `clearGenerated` when `clearOnGenerate` is set.
    void regenerate();
};

}  // namespace quellor
