/*
 * Every moment goes through `tickAt`, which passes on only the chosen one, so changing
 * `updateType` takes effect without restarting the end-of-frame routine.
 */
#include "behaviours/follow/ticking_behaviour.h"

namespace quellor {

ENUM(TickingBehaviour::UpdateType, Update, FixedUpdate, EndOfFrame);
COMPONENT(TickingBehaviour, Component, FIELDS(updateType), ACTIONS(tick, setUpdateType));

void TickingBehaviour::tickAt(UpdateType moment) {
    if (updateType == moment && canTickAt(moment)) tick();
}

Routine TickingBehaviour::monitorEndOfFrame() {
    while (true) {
        co_await endOfFrame();
        guard([this] { tickAt(UpdateType::EndOfFrame); });
    }
}

}  // namespace quellor
