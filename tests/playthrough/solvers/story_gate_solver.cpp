#include "game/util/transform_utils.h"
#include "playthrough/player.h"
#include "screens/meta/story/meta_canvas.h"

namespace quellor {
namespace {

/// Buys a chapter's item, then watches the video that begins it; leaves the story when the item is too dear.
bool beginChapter(Player& player, Level& level) {
    const auto canvas = find<MetaCanvas>(level, 1);
    if (!canvas || canvas->storyStarted) return false;
    const Ref<Button> button = Player::reachableButton(Player::reachableButton("TooDear") ? "NoThanks" : "Continue");
    if (button) player.press(button);
    return static_cast<bool>(button);
}

ENGINE_AT_STARTUP = Player::addSolver(beginChapter);

}  // namespace
}  // namespace quellor
