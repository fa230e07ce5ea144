/*
 * Reads a goal at one chosen moment of the frame and raises its listeners when the value has
 * changed.
 */
#include "posing/progress/progress_listener.h"

namespace quellor {

COMPONENT(ProgressListener, Component, FIELDS(listeners, progressProvder, offset, multiplier, ease, updateType));

void ProgressListener::OnEnable() {
    // The running check keeps a second enabling from adding a second loop.
    if (updateType == UpdateType::EndOfFrame && !ticking.isRunning()) ticking = start(doTickAtEndOfFrame());
}

Routine ProgressListener::doTickAtEndOfFrame() {
    while (true) {
        co_await endOfFrame();
        tick(UpdateType::EndOfFrame);
    }
}

void ProgressListener::tick(UpdateType moment) {
    if (moment != updateType || !enabled()) return;
    const float progress = progressProvder->getProgress();
    // The stored value starts at -1, so a first reading of 0 or 1 still gets through.
    if (std::exchange(lastProgress, progress) == progress) return;
    listeners(offset + (ease == Ease::Linear ? progress : eased(ease, progress)) * multiplier);
}

}  // namespace quellor
