/*
 * Stores a random draw as 1 for chosen or 2 for not, which leaves 0 to mean undrawn, so later
 * calls repeat the first answer.
 */
#include "game/switches/random_player_sampler.h"

#include "engine/storage/settings.h"
#include "game/prelude.h"

namespace quellor {

bool RandomPlayerSampler::isChosen() const {
    if (settings().getInt(persistenceKey) == 0) {
        settings().setInt(persistenceKey, chosenAsIndex(rng().value() < probability));
    }
    return settings().getInt(persistenceKey) == chosenAsIndex(true);
}

void RandomPlayerSampler::setChosen(bool chosen) const {
    settings().setInt(persistenceKey, chosenAsIndex(chosen));
    settings().flush();
}

}  // namespace quellor
