/*
 * Wraps an OpenAL device and its context, and lends out OpenAL sources as channels. `start` takes
 * an idle channel or makes one, attaches the buffer of the samples and plays it; `release` puts
 * the channel on a list from which it is reused once silent. Buffers are made on first use and
 * kept until the mixer goes. The calls starting with `al` act on the current context, which the
 * constructor sets.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

// Members are destroyed in reverse order, so the context goes before the device it was made on is
// closed.
struct Mixer::Device {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> output{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

namespace {

// Takes ownership of `output`. The attributes are pairs of name and value, ended by a 0.
std::unique_ptr<Mixer> mixerOn(ALCdevice* output, std::vector<ALCint> attributes) {
    if (!output) return nullptr;
    // The limiter keeps a pile of simultaneous sounds from clipping.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    auto device = std::make_unique<Mixer::Device>();
    // Owned before the context is made, so that the device is closed if that fails.
    device->output.reset(output);
    device->context.reset(alcCreateContext(output, attributes.data()));
    return device->context ? std::make_unique<Mixer>(std::move(device)) : nullptr;
}

/// Discards the standard error stream while it lives, unless OpenAL's own log was asked for. On a machine without a
/// sound card, the drivers write a complaint there for every device that they try.
class QuietDrivers {
public:
    QuietDrivers() {
        const int nowhere = std::getenv("ALSOFT_LOGLEVEL") ? -1 : open("/dev/null", O_WRONLY);
        if (nowhere < 0) return;
        original = dup(STDERR_FILENO);
        // If the stream could not be duplicated, it is left alone, as there would be no way to
        // restore it.
        if (original >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietDrivers(const QuietDrivers&) = delete;
    ~QuietDrivers() {
        if (original < 0) return;
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    int original = -1;
};

// A source that has never played counts as silent too, as does one whose state cannot be read.
bool isSilent(Mixer::Channel channel) {
    ALint state = AL_STOPPED;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    return state != AL_PLAYING;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::toSpeakers() {
    // Lives until the return value is made, so it covers opening the device and creating the
    // context.
    const QuietDrivers quiet;
    return mixerOn(alcOpenDevice(nullptr), {});
}

std::unique_ptr<Mixer> Mixer::toMemory(int rate) {
    return mixerOn(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                        ALC_FLOAT_SOFT, ALC_FREQUENCY, rate});
}

Mixer::Mixer(std::unique_ptr<Device> opened) : device(std::move(opened)) {
    alcMakeContextCurrent(device->context.get());
    // `Audio` has already worked the distance into the volume; positions here serve only for
    // panning.
    alDistanceModel(AL_NONE);
}

Mixer::~Mixer() {
    // Sources go first, because OpenAL does not delete a buffer that is attached to one. Both need
    // the context, which is let go last, before `device` destroys it.
    alDeleteSources(ALsizei(channels.size()), channels.data());
    for (const auto& [samples, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

Mixer::Channel Mixer::start(const std::shared_ptr<const Samples>& samples, double fromSeconds, const Levels& levels) {
    const Channel channel = takeChannel();
    if (!channel) return channel;
    alSourcei(channel, AL_BUFFER, ALint(bufferOf(samples)));
    alSourcef(channel, AL_SEC_OFFSET, float(fromSeconds));
    // Levels are set before playing, so the sound does not begin at those of the channel's last
    // user.
    adjust(channel, levels);
    alSourcePlay(channel);
    return channel;
}

void Mixer::adjust(Channel channel, const Levels& levels) {
    alSourcef(channel, AL_GAIN, levels.volume);
    alSourcef(channel, AL_PITCH, levels.pitch);
    alSourcei(channel, AL_LOOPING, levels.loop);
    // Places the sound on a half circle of radius 1 in front of the listener: a pan of 0 is
    // straight ahead, and 0.6 gives (0.6, 0, -0.8). The pan must lie within -1..1.
    alSource3f(channel, AL_POSITION, levels.pan, 0, -std::sqrt(1 - levels.pan * levels.pan));
}

void Mixer::stop(Channel channel) {
    alSourceStop(channel);
}

// A looping channel must be stopped first, or it never falls silent and is never reused.
void Mixer::release(Channel channel) {
    released.push_back(channel);
}

void Mixer::setPaused(bool paused) {
    paused ? alcDevicePauseSOFT(device->output.get()) : alcDeviceResumeSOFT(device->output.get());
}

void Mixer::render(std::span<float> output) {
    // The size is halved because each stereo sample is two floats.
    alcRenderSamplesSOFT(device->output.get(), output.data(), ALCsizei(output.size() / 2));
}

Mixer::Channel Mixer::takeChannel() {
    Channel channel = 0;
    if (const auto idle = std::ranges::find_if(released, isSilent); idle != released.end()) {
        channel = *idle;
        released.erase(idle);
        return channel;
    }
    alGenSources(1, &channel);
    // When OpenAL has no more sources, the channel stays 0. `channels` keeps those that were made,
    // released or not, for the destructor.
    if (channel) channels.push_back(channel);
    return channel;
}

unsigned Mixer::bufferOf(const std::shared_ptr<const Samples>& samples) {
    // The first use inserts a 0, which is then filled in. The key shares ownership of the samples,
    // so their address cannot be reused for others while the buffer exists.
    ALuint& buffer = buffers[samples];
    if (!buffer) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, samples->channelCount == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples->values.data(),
                     ALsizei(samples->values.size() * sizeof(int16_t)), samples->rate);
    }
    return buffer;
}

}  // namespace engine
