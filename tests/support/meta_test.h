#pragma once

#include "device/simulation.h"
#include "engine/storage/settings.h"
#include "playthrough/player.h"
#include "support/game_test.h"

namespace quellor {

/// The game with its packs, on a main line of copies of one plain level, and with no interstitials in the way.
class MetaTest : public GameTest {
protected:
    /// What a level and its entry carry besides, as lists of components without their brackets.
    struct Extras {
        std::string onEntry, onLevel;
    };

    /// Boots at a level of a main line of thirty, and waits until videos are available.
    void bootAt(int levelIndex, const std::map<int, Extras>& extras = {});
    /// Moves on as the completion screen does.
    static void win() { game().handleAdvanceLevel(true, true, true, false); }
    /// Lets a transition, a screen's fade or a video run its course.
    void settle();
    void winAndSettle();
    /// Presses the frontmost button of that name, and settles.
    void press(std::string_view buttonName);
    /// Taps it twice in quick succession, and settles.
    void doubleTap(const Ref<Component>& widget);
    /// Taps both with two fingers that lift in the same frame, and settles.
    void tapTogether(const Ref<Component>& first, const Ref<Component>& second);

    /// The pack and number of the loaded level, as "Pole 2" or "Main 7"; "None" while a screen has replaced it.
    static std::string loaded();
    static int videosShown();
    /// Keeps a picture of the screen in each language.
    static void look(const std::string& name);

    Player player;
};

}  // namespace quellor
