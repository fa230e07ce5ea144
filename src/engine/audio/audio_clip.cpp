/*
 * Reads an imported sound file whole into memory and hands its samples to a new clip asset.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/importer.h"

namespace engine {
namespace {

void importSound(Import& import) {
    import.add(std::make_unique<AudioClip>()).samples = std::make_shared<Samples>(Samples::read(import.file));
}

}  // namespace

DATA_ASSET(AudioClip, DataAsset);
ENGINE_AT_STARTUP = addImporter({{".wav", ".ogg", ".flac"}, &typeid(AudioClip), importSound});

}  // namespace engine
