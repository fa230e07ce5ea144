#include "device/desktop/ad_placeholder.h"

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace device {

using namespace engine;

AdPlaceholder::AdPlaceholder(bool dismissible, float length) : dismissible(dismissible), length(length) {
    screen = instantiate(require<Object>(dismissible ? "device/interstitial" : "device/rewarded_video"));
    keepAcrossLoads(*screen);
    update();
}

void AdPlaceholder::update() {
    if (!screen) return;
    const float secondsLeft = std::max(0.f, length - secondsShown());
    const Ref<Transform> dial = screen->transform().findChild("Dial");
    dial->get<Image>()->fillAmount = inverseLerp(0, length, secondsLeft);
    // Rounded up and held at 1 or more: with a length of 5 and 1.2 seconds shown, the dial is 0.76
    // full and reads 4.
    dial->findChild("Seconds")->get<Text>()->text = std::to_string(std::max(1, ceilToInt(secondsLeft)));
}

void AdPlaceholder::remove() {
    destroyNow(screen);
}

bool AdPlaceholder::wasDismissed() const {
    return dismissible && input().swallowedTap();
}

}  // namespace device
