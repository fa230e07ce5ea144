#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"

namespace engine {

/// All sound of a run. Play time follows the frame clock, so the game behaves alike whether or not it is heard.
class Audio : public Service {
public:
    static constexpr int RECORDING_RATE = 44100;

    float volume = 1;  ///< Of everything, 0..1.

    /// False on a machine without sound, where the game goes on in silence.
    bool openSpeakers();
    /// From now on, each frame adds its length of the mix to `recording`, in place of the speakers.
    void startRecording();
    /// Left and right samples in turn. It may be cleared at any time.
    std::vector<float>& recording() { return recorded; }

    void OnPhase(Phase phase) override;
    void OnPause(bool paused) override;

private:
    friend class AudioSource;

    /// One playing of a clip.
    struct Voice {
        Ref<AudioSource> source;
        std::shared_ptr<const Samples> samples;
        bool isOneShot = false;
        bool paused = false;
        double time = 0;
        Mixer::Channel channel = 0;
    };

    void useMixer(std::unique_ptr<Mixer> (*open)());
    void stopIf(const std::function<bool(const Voice&)>& condition);
    void silence(Voice& voice);
    Mixer::Levels levelsOf(const Voice& voice) const;
    /// False once the voice has ended.
    bool playFrame(Voice& voice);
    void recordFrame();

    std::vector<Voice> voices;
    std::unique_ptr<Mixer> mixer;
    bool isRecording = false;
    std::vector<float> recorded;
    double unrecordedSamples = 0;  ///< The fraction that frames of uneven length leave over.
};

Audio& audio();

}  // namespace engine
