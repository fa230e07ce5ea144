#pragma once

#include "engine/ui/text.h"
#include "game/prelude.h"

namespace quellor {

/// Shows a demonstration scene's lines one after another. At the end, Return starts again from the second.
class SceneDescription : public Component {
public:
    List<std::string> Lines;
    Ref<Text> myText;
    int MaxCounter = 300;  ///< Frames for each line.
    int counter = 0;
    int CurrentLine = 0;

protected:
    void OnStart() override { myText->text = Lines[CurrentLine]; }
    void OnUpdate() override;

private:
    void showLine(int line);
};

}  // namespace quellor
