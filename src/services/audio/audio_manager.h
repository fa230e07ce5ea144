#pragma once

#include "game/prelude.h"

namespace quellor {

class AudioManager : public Component {
public:
    enum class MusicType { Normal1, Normal2, Story, Sneaky, None, Normal3, Normal4 };

    static inline Ref<AudioManager> Instance;

    bool voicesMuted = false;

    void playMusic(MusicType type, float transitionOutDuration);
    void setMuted(bool muted);
};

}  // namespace quellor
