#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/audio/samples.h"

namespace engine {

/// OpenAL, mixing either to the speakers or, on demand, into memory. Only one may exist at a time.
class Mixer {
public:
    /// A sound being mixed; 0 is none.
    using Channel = unsigned;

    struct Device;

    struct Levels {
        float volume = 1;
        float pitch = 1;
        float pan = 0;  ///< -1 is left and 1 right. Stereo sounds ignore it.
        bool loop = false;
    };

    /// Each is null when OpenAL has no such device.
    static std::unique_ptr<Mixer> toSpeakers();
    static std::unique_ptr<Mixer> toMemory(int rate);

    explicit Mixer(std::unique_ptr<Device> device);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// None when all channels are taken. The channel is the caller's until it is released.
    Channel start(const std::shared_ptr<const Samples>& samples, double fromSeconds, const Levels& levels);
    void adjust(Channel channel, const Levels& levels);
    void stop(Channel channel);
    /// Whatever still sounds on the channel plays to its end.
    void release(Channel channel);

    void setPaused(bool paused);
    /// Mixes the next stereo samples. Only for a mixer to memory.
    void render(std::span<float> output);

private:
    Channel takeChannel();
    unsigned bufferOf(const std::shared_ptr<const Samples>& samples);

    std::unique_ptr<Device> device;
    std::vector<Channel> channels, released;
    std::unordered_map<std::shared_ptr<const Samples>, unsigned> buffers;
};

}  // namespace engine
