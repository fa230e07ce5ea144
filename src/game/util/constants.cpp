/*
 * Defines the shared haptics switch, which starts out on.
 */
#include "game/util/constants.h"

#include "game/prelude.h"

namespace quellor {

bool Constants::hapticsEnabled = true;
RESET_EACH_RUN(Constants::hapticsEnabled);

}  // namespace quellor
