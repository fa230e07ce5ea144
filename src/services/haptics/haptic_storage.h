#pragma once

#include "game/prelude.h"

namespace quellor {

/// The scales of tuned haptics, as the selected set of `HapticStorage` left them.
struct HapticsConstants {
    static inline float hapticFeedbackScale = 1;
    static inline float hapticIntensityScale = 0;
    static inline float hapticSharpnessScale = 0;
    static inline float hapticIntensityRangeScale = 0;  ///< Gained over a whole goal, as is the next.
    static inline float hapticSharpnessRangeScale = 0;
    static inline float hapticProgressChangeDelta = 0;  ///< The progress of one pulse; 0 turns them off.
    static inline float hapticMaxProgressBacklog = -1;  ///< How far the pulses may lag; 0 or less is any way.
};

/// Numbered tunings of `HapticsConstants`. Every run begins with the nine default ones.
class HapticStorage : public Service {
public:
    struct Registration {
        float hapticIntensityScale = 0;
        float hapticSharpnessScale = 0;
        float hapticIntensityRangeScale = 0;
        float hapticSharpnessRangeScale = 0;
        float hapticProgressChangeDelta = 0;
        float hapticMaxProgressBacklog = 0;
        int index = 0;

        void assignFromConstants();
        void assignToConstants() const;
        void save() const;
        void load();
    };

    List<Registration> registrations;
    int index = 0;

    HapticStorage();
    static HapticStorage& getInstance() { return service<HapticStorage>(); }

    /// Loads that set.
    void setIndex(int newIndex);
    int getIndex() const { return index; }
    int getMaxIndex() const;
    void saveHapticValues();
    void loadHapticValues();

private:
    Registration& selected();
};

}  // namespace quellor
