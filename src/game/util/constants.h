#pragma once

namespace quellor {

struct Constants {
    /// The player's haptics switch. It is not saved, so every start begins with it on.
    static bool hapticsEnabled;
};

}  // namespace quellor
