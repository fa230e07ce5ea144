#include "game/util/random_utils.h"

namespace quellor {
namespace {

/// Seeded from the run, so that a run with a given seed repeats.
template <class Owner>
struct OwnGenerator : Service {
    Random random{rng().next()};
};

}  // namespace

Random& RandomUtils::rand() {
    return service<OwnGenerator<RandomUtils>>().random;
}

Random& CollectionUtils::rand() {
    return service<OwnGenerator<CollectionUtils>>().random;
}

}  // namespace quellor
