/*
 * Keeps the list of voices and moves each of them on once a frame. At the end of a frame,
 * `OnPhase` drops the voices without a source, and `playFrame` starts or adjusts the channel of
 * each other voice and advances its time. Without a mixer the times advance all the same, so
 * voices end when they would if heard. A recording then renders the length of that frame.
 */
#include "engine/audio/audio.h"

#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr float MAX_PITCH = 8;
/// A positional sound within this distance of the camera is at full volume; at twice that, at half.
constexpr float FULL_VOLUME_DISTANCE = 10;

// NaN fails the comparison and gives 0, as negative values do. With a limit of 8, 12 gives 8.
float limited(float value, float most) {
    return value > 0 ? std::min(value, most) : 0;
}

}  // namespace

bool Audio::openSpeakers() {
    useMixer(Mixer::toSpeakers);
    isRecording = false;
    return mixer != nullptr;
}

void Audio::startRecording() {
    useMixer([] { return Mixer::toMemory(RECORDING_RATE); });
    isRecording = mixer != nullptr;
    if (!mixer) throwError("OpenAL cannot mix into memory");
}

void Audio::useMixer(std::unique_ptr<Mixer> (*open)()) {
    // Channels belong to the old mixer, so they are given back while it still exists. The voices
    // stay, and the next frame starts them on the new mixer at the time they had reached.
    for (Voice& voice : voices) silence(voice);
    mixer.reset();
    mixer = open();
}

void Audio::OnPhase(Phase phase) {
    if (phase != Phase::FrameEnd) return;
    stopIf([](const Voice& voice) { return !voice.source; });
    for (Voice& voice : voices) {
        // Ended voices are only marked here and erased after the loop, which must not change the
        // list it walks.
        if (!playFrame(voice)) voice.source = nullptr;
    }
    std::erase_if(voices, [](const Voice& voice) { return !voice.source; });
    if (isRecording) recordFrame();
}

void Audio::OnPause(bool paused) {
    if (mixer && !isRecording) mixer->setPaused(paused);
}

// The condition runs twice on a voice, before and after `silence`, so it must not depend on the
// channel.
void Audio::stopIf(const std::function<bool(const Voice&)>& condition) {
    for (Voice& voice : voices) {
        if (condition(voice)) silence(voice);
    }
    std::erase_if(voices, condition);
}

// A voice has a channel only while there is a mixer. Setting it to 0 makes a second call harmless.
void Audio::silence(Voice& voice) {
    if (!voice.channel) return;
    mixer->stop(voice.channel);
    mixer->release(std::exchange(voice.channel, 0));
}

Mixer::Levels Audio::levelsOf(const Voice& voice) const {
    const AudioSource& source = *voice.source;
    Mixer::Levels levels{.volume = limited(source.volume, 1) * limited(volume, 1),
                         .pitch = limited(source.pitch, MAX_PITCH),
                         .loop = source.loop && !voice.isOneShot};
    const float blend = limited(source.spatialBlend, 1);
    if (const Ref<Camera> listener = blend > 0 ? Camera::main() : nullptr) {
        const Vec3 offset = source.transform().position() - listener->transform().position();
        // At distance 40 with a blend of 0.5, the factor is halfway between 1 and 10/40, so 0.625.
        levels.volume *= lerp(1.f, FULL_VOLUME_DISTANCE / std::max(glm::length(offset), FULL_VOLUME_DISTANCE), blend);
        // The clamp catches rounding just past 1, which would make the square root in
        // `Mixer::adjust` NaN.
        levels.pan = blend * clamp(glm::dot(normalized(offset), listener->transform().right()), -1, 1);
    }
    return levels;
}

bool Audio::playFrame(Voice& voice) {
    const Mixer::Levels levels = levelsOf(voice);
    const double length = voice.samples->seconds();
    // The voice gives up its channel but keeps its time, and starts from there once it can play
    // again.
    if (voice.paused || levels.pitch == 0) {
        silence(voice);
        return true;
    }
    // Empty samples end at once, which also keeps the fmod below from dividing by 0.
    if (length == 0) return false;

    if (voice.channel) {
        mixer->adjust(voice.channel, levels);
    } else if (mixer) {
        voice.channel = mixer->start(voice.samples, voice.time, levels);
    }
    voice.time += double(Time::realDelta()) * levels.pitch;
    if (levels.loop) voice.time = std::fmod(voice.time, length);
    if (voice.time < length) return true;
    // The speakers lag a little behind the clock.
    if (voice.channel) mixer->release(voice.channel);
    return false;
}

void Audio::recordFrame() {
    // A frame of 0.0101 s is 445.41 samples: 445 are rendered and 0.41 is carried to the next
    // frame.
    unrecordedSamples += double(Time::realDelta()) * RECORDING_RATE;
    const auto count = size_t(unrecordedSamples);
    unrecordedSamples -= double(count);
    recorded.resize(recorded.size() + 2 * count);
    mixer->render(std::span(recorded).last(2 * count));
}

Audio& audio() {
    return service<Audio>();
}

}  // namespace engine
