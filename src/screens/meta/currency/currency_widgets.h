#pragma once

#include "engine/tween/ease.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace quellor {

/// Shows the balance.
class CurrencyPanel : public Component {
public:
    Ref<Text> text;
    bool updatePeriodically = true;  ///< Switch it off before `animateCount`; it cannot be switched on again.
    float updatePeriod = 1;

    void updateText();
    void updateText(int count) { text->text = std::to_string(count); }
    void animateCount(float duration, int from, int to);

protected:
    Routine OnStartRoutine() override;
};

/// Flies coins from one widget to another. It changes no balance.
class CurrencyAnimation : public Component {
public:
    Ref<RectTransform> currencyEffectImage;  ///< An inactive coin, which is copied beside itself.
    Ease ease = Ease::InOutBack;             ///< Of the vertical motion.
    float easeScaleMin = 1;                  ///< Each coin follows `ease` by a share between these two.
    float easeScaleMax = 1;
    float duration = 1.5f;
    bool fadeout = false;
    bool scaleout = true;

    void animateCurrency(const Ref<Transform>& from, const Ref<Transform>& to, int count);
    void animateCurrencyInstance(const Ref<Transform>& from, const Ref<Transform>& to);

private:
    void fly(const Ref<Transform>& coin, Vec3 to) const;
};

}  // namespace quellor
