/*
 * Destroys generated children and builds them anew. While the game runs the clearing is skipped,
 * but regenerate still calls generate.
 */
#include "game/util/generator.h"

namespace quellor {

COMPONENT(Generator, Component, FIELDS(clearOnGenerate), ACTIONS(generate, regenerate), OVERLOAD(clearGenerated));

void Generator::clearGenerated(Transform& parent) {
    if (isPlaying()) return;
    for (const Ref<Transform>& child : parent.children()) destroy(child->object());
}

void Generator::regenerate() {
    if (clearOnGenerate) clearGenerated();
    generate();
}

}  // namespace quellor
