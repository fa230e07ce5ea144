/*
 * Turns a sound's data into sources: `createAudioSource` adds a new one at each call, while
 * `lazyInitializeSource` keeps one in the model for reuse.
 */
#include "services/audio/sound_model.h"

namespace quellor {

DATA_ASSET(SoundModel, DataAsset, FIELDS(name, clip, volume, pitch, loop));

Ref<AudioSource> SoundModel::createAudioSource(Object& owner) const {
    return owner.add<AudioSource>([this](AudioSource& added) {
        added.clip = clip;
        added.volume = volume;
        added.pitch = pitch;
        added.loop = loop;
    });
}

void SoundModel::lazyInitializeSource(Object& owner) {
    if (!source) source = createAudioSource(owner);
}

}  // namespace quellor
