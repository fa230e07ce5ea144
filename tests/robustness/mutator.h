#pragma once

#include <string>
#include <vector>

#include "engine/math/random.h"

namespace quellor {

/// Damages files the way a bad disk, a half download or a careless edit would: flipped bits, odd bytes and numbers,
/// cut ends, and pieces of other files spliced in. The same seed gives the same damage.
class Mutator {
public:
    /// `samples` are the undamaged files; splices take their pieces from any of them.
    Mutator(std::vector<std::string> samples, uint64_t seed) : samples(std::move(samples)), random(seed) {}

    const std::vector<std::string>& originals() const { return samples; }
    /// One of the samples with one to a few kinds of damage.
    std::string mutated();

private:
    void damage(std::string& bytes);
    size_t anyPlace(const std::string& bytes) { return size_t(random.range(0, int(bytes.size()) + 1)); }
    const std::string& anySample() { return samples[random.range(0, int(samples.size()))]; }

    std::vector<std::string> samples;
    engine::Random random;
};

}  // namespace quellor
