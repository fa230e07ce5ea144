#include "game/util/transform_utils.h"
#include "playthrough/player.h"
#include "screens/meta/story/meta_canvas.h"

namespace quellor {
namespace {

/// Buys a chapter's item, then watches the video that begins it.
bool beginChapter(Player& player, Level& level) {
    const auto canvas = find<MetaCanvas>(level, 1);
    const Ref<Button> button = canvas && !canvas->storyStarted ? Player::reachableButton("Continue") : nullptr;
    if (button) player.press(button);
    return static_cast<bool>(button);
}

ENGINE_AT_STARTUP = Player::addSolver(beginChapter);

}  // namespace
}  // namespace quellor
