#include "engine/audio/samples.h"

#include <algorithm>
#include <array>
#include <sndfile.hh>
#include <span>

#include "engine/core/log.h"

namespace engine {

Samples Samples::read(const std::string& file) {
    const auto failure = [&](const char* reason) {
        return Error(formatText("{}: cannot read the sound: {}", file, reason));
    };
    SndfileHandle sound(file);
    if (sound.error()) throw failure(sound.strError());
    if (sound.channels() > 2) throw failure("expected mono or stereo");

    // In blocks, because the length in a damaged header may be anything; as floats, which every encoding scales alike.
    Samples samples{{}, sound.channels(), sound.samplerate()};
    std::array<float, 4096> block;
    while (const sf_count_t count = sound.read(block.data(), block.size())) {
        for (float value : std::span(block).first(count)) {
            samples.values.push_back(int16_t(std::min(32767.f, std::max(-32768.f, value * 32768))));
        }
    }
    if (sound.error()) throw failure(sound.strError());
    if (samples.values.empty()) throw failure("it is empty");
    return samples;
}

}  // namespace engine
