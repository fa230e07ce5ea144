/*
 * Gathers four families of scenery into one list: home, outdoor, play, then small.
 */
#include "forge/models/props/kit.h"

namespace forge {

std::vector<Prop> props() {
    std::vector<Prop> all;
    for (auto family : {homeProps, outdoorProps, playProps, smallProps})
        std::ranges::move(family(), std::back_inserter(all));
    return all;
}

}  // namespace forge
