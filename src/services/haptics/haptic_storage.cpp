/*
 * Moves sets of six haptic scales between three places: the registrations in memory, the stored
 * settings and the live HapticsConstants. Saving goes from the constants through the selected
 * registration to the settings, and loading takes the opposite way. One table, SCALES, drives all
 * four copying loops. Building the storage leaves the constants alone, so they change only once a
 * set is loaded.
 */
#include "services/haptics/haptic_storage.h"

#include "engine/storage/settings.h"

namespace quellor {
namespace {

using Registration = HapticStorage::Registration;

/// One of the six values of a set.
struct Scale {
    const char* name;
    // A pointer to member, so one table serves every registration.
    float Registration::*field;
    float* constant;

    // Set 2 keeps its first value under "HaptichapticIntensityScale2". Renaming a field therefore
    // changes its key.
    std::string key(int index) const { return formatText("Haptic{}{}", name, index); }
};

// Takes key, field and constant from one name, so the field must be called the same in both
// structs.
#define SCALE(name)                                         \
    Scale {                                                 \
#name, &Registration::name, &HapticsConstants::name \
    }
// A scale missing here would be neither copied, saved nor loaded. The default sets below are
// filled by position instead, in the order of Registration's fields.
constexpr Scale SCALES[] = {SCALE(hapticIntensityScale),      SCALE(hapticSharpnessScale),
                            SCALE(hapticIntensityRangeScale), SCALE(hapticSharpnessRangeScale),
                            SCALE(hapticProgressChangeDelta), SCALE(hapticMaxProgressBacklog)};
#undef SCALE

// clang-format off
constexpr Registration DEFAULT_SETS[] = {
    {0.212f, 0.215f, 0.246f, 0.197f, 0.006f, 0.087f, 0},
    {0.227f, 0.417f, 0.218f, 0.193f, 0.016f, 0.08f,  1},
    {0.246f, 0.206f, 0.193f, 0.192f, 0.011f, 0.1f,   2},
    {0.504f, 0.005f, 0,      0.391f, 0.015f, 0.108f, 3},
    {0.268f, 0.281f, 0.255f, 0.24f,  0.008f, 0.039f, 4},
    {0.52f,  0.255f, 0.169f, 0.184f, 0.04f,  0.08f,  5},
    {0.4f,   0.279f, 0.342f, 0.327f, 0.018f, 0.084f, 6},
    {0.333f, 0.27f,  0.32f,  0.16f,  0.007f, 0.022f, 7},
    {0.048f, 0.005f, 0,      0.123f, 0.015f, 0.108f, 8}};
// clang-format on

}  // namespace

RESET_EACH_RUN(HapticsConstants::hapticFeedbackScale);
RESET_EACH_RUN(HapticsConstants::hapticIntensityScale);
RESET_EACH_RUN(HapticsConstants::hapticSharpnessScale);
RESET_EACH_RUN(HapticsConstants::hapticIntensityRangeScale);
RESET_EACH_RUN(HapticsConstants::hapticSharpnessRangeScale);
RESET_EACH_RUN(HapticsConstants::hapticProgressChangeDelta);
RESET_EACH_RUN(HapticsConstants::hapticMaxProgressBacklog);

void Registration::assignFromConstants() {
    for (const Scale& scale : SCALES) this->*scale.field = *scale.constant;
}

void Registration::assignToConstants() const {
    for (const Scale& scale : SCALES) *scale.constant = this->*scale.field;
}

void Registration::save() const {
    for (const Scale& scale : SCALES) settings().setFloat(scale.key(index), this->*scale.field);
}

void Registration::load() {
    for (const Scale& scale : SCALES) this->*scale.field = settings().getFloat(scale.key(index));
}

// Writes the defaults over whatever was stored for sets 0 to 8. Values stored under higher numbers
// are left as they were.
HapticStorage::HapticStorage() : registrations(std::begin(DEFAULT_SETS), std::end(DEFAULT_SETS)) {
    for (const Registration& registration : registrations) registration.save();
}

void HapticStorage::setIndex(int newIndex) {
    // Must come first, since loading looks the set up by this number.
    index = newIndex;
    loadHapticValues();
}

int HapticStorage::getMaxIndex() const {
    // Compares numbers because sets are appended in the order they are first selected, which need
    // not be ascending.
    return registrations.empty() ? -1 : std::ranges::max(registrations, {}, &Registration::index).index;
}

void HapticStorage::saveHapticValues() {
    selected().assignFromConstants();
    selected().save();
}

void HapticStorage::loadHapticValues() {
    selected().load();
    selected().assignToConstants();
}

Registration& HapticStorage::selected() {
    const auto found = std::ranges::find(registrations, index, &Registration::index);
    // An unknown number gets a new, zeroed set. Appending can move the list's elements, so don't
    // hold the returned reference across another call.
    return found != registrations.end() ? *found : registrations.emplace_back(Registration{.index = index});
}

}  // namespace quellor
