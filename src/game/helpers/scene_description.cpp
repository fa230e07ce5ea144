/*
 * Steps a text through its lines by counting updates, not seconds, so the pace follows the frame
 * rate.
 */
#include "game/helpers/scene_description.h"

#include "engine/input/input.h"

namespace quellor {

COMPONENT(SceneDescription, Component, FIELDS(Lines, myText, MaxCounter, counter, CurrentLine));

void SceneDescription::OnUpdate() {
    if (CurrentLine < Lines.count() - 1) {
        if (counter < MaxCounter) ++counter;
        if (counter == MaxCounter) showLine(CurrentLine + 1);
    } else if (Lines.count() > 1 && input().wasPressed(Key::Return)) {
        // Index 1 needs at least two lines, hence the count test above.
        showLine(1);
    }
}

void SceneDescription::showLine(int line) {
    counter = 0;
    CurrentLine = line;
    myText->text = Lines[line];
}

}  // namespace quellor
