#pragma once

#include "playthrough/player.h"

namespace quellor {

/// Makes the save look as if the game had been played for a while, with some switches flipped.
void scrambleSave(Random& random);
/// Mistreats the running game for about so many frames, then puts the device and the screen back in order.
void playLikeAMonkey(Player& player, int frames);

}  // namespace quellor
