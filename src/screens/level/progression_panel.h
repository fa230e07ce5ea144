#pragma once

#include "engine/localization/localized_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace quellor {

/// One step on the way to an unlock.
class ProgressionCircle : public Component {
public:
    Ref<Image> orangeImage;  ///< Still to do.
    Ref<Image> greenImage;   ///< Done.
    Ref<Image> chestImage;   ///< Optional; the prize at the end of the row.

    bool isGreen() const { return greenImage->object().activeSelf(); }
    void makeGreen(bool animate);
    void showChest();

protected:
    void OnCreate() override { transform().setLocalPosition({}); }
};

/// The completion screen's row of circles.
class ProgressionPanel : public Component {
public:
    Ref<ProgressionCircle> progressionCirclePrefab;
    Ref<Object> circleContainer;
    Ref<Text> unlockedText;
    Ref<Object> greenLine;
    bool vibrateOnGreenCircle = false;
    Ref<LocalizedText> unlockedLocalizedString;  ///< Optional.

    Ref<ProgressionCircle> addCircle();
    void addCircles(int count);
    void makeNextCircleGreen();
    void setTitle(const LocalizedString& title, const std::string& fallback);
    void hideGreenLine() { greenLine->setActive(false); }
};

}  // namespace quellor
