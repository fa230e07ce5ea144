/*
 * Plays a model through a source that is created at the first play and reused afterwards.
 * `playNow` creates it when needed, taking `volume` and `pitch` from this component if they are
 * set. Fades store their target in those same fields, so a source created later starts from the
 * requested value.
 */
#include "services/audio/play_sound_model.h"

#include "engine/tween/tween.h"
#include "game/flow/level.h"
#include "game/util/random_utils.h"
#include "game/util/transform_utils.h"

namespace quellor {

COMPONENT(PlaySoundModel, DelayedSound,
          FIELDS(soundModel, additionalSoundModels, createDedicatedGameObjectUnderLevel, volume, pitch),
          ACTIONS(fadeToWithLongDuration, fadeOut));

void PlaySoundModel::playNow() {
    if (!source) createSource();
    source->play();
}

// The main model joins the list so that it can be picked too. The pick is made once, since
// `playNow` keeps the source. Without a level above it, the source goes on this object.
void PlaySoundModel::createSource() {
    Ref<SoundModel> model = soundModel;
    if (!additionalSoundModels.empty()) {
        if (!additionalSoundModels.contains(soundModel)) additionalSoundModels.push_back(soundModel);
        model = CollectionUtils::random(additionalSoundModels);
    }
    const Ref<Level> level = createDedicatedGameObjectUnderLevel ? findLevelParent(this) : Ref<Level>();
    source = model->createAudioSource(level ? *createObject("Sound", level->transform()) : object());
    // 0 counts as a real setting here and silences the sound; only a negative value leaves the
    // model's.
    if (volume >= 0) source->volume = volume;
    if (pitch >= 0) source->pitch = pitch;
}

void PlaySoundModel::fadeTo(float toVolume, float duration, float fadeDelay) {
    volume = toVolume;
    tweenSource(&AudioSource::volume, toVolume, duration, fadeDelay);
}

void PlaySoundModel::setPitch(float toPitch, float duration, float changeDelay) {
    pitch = toPitch;
    tweenSource(&AudioSource::pitch, toPitch, duration, changeDelay);
}

// The member pointer lets volume and pitch share one tween. Both accessors look up `source` at
// each call, so they cope with it being unset.
void PlaySoundModel::tweenSource(float AudioSource::*field, float to, float duration, float tweenDelay) {
    // The source may come into being only while the tween runs.
    const auto read = [this, field] { return source ? (*source).*field : 0.f; };
    const auto write = [this, field](float value) {
        if (source) (*source).*field = value;
    };
    tween::sequence().interval(tweenDelay).append(tween::value(this, read, write, to, duration));
}

}  // namespace quellor
