#pragma once

#include "playthrough/player.h"

namespace quellor {

/// Makes the save look as if the game had been played for a while, with some switches flipped.
void scrambleSave(Random& random);
/// Mistreats the running game for about so many frames, then puts the device and the screen back in order.
void playLikeAMonkey(Player& player, int frames);
/// Gets back to a level from wherever the monkey stopped and wins it, with one restart at most; throws otherwise.
void winAfterTheMonkey(Player& player);

}  // namespace quellor
