/*
 * Loads the game's switches from the settings, adjusts them and writes them back. The list in
 * saved_switches.inc is expanded once each to register, load and save, with SWITCH redefined
 * before each use, so those three steps cover the same fields. Loading runs on creation, after
 * Instance is set; the methods that change a switch later end in saveState, which writes the whole
 * set.
 */
#include "game/switches/feature_flags.h"

#include "engine/storage/settings.h"
#include "game/util/persistence_utils.h"

namespace quellor {
namespace {

// The value already in the field is passed as the default, so a switch with no saved entry keeps
// its initializer.
void loadSwitch(const char* key, bool& value) {
    value = PersistenceUtils::getPersistedBool(key, value);
}

void loadSwitch(const char* key, int& value) {
    value = settings().getInt(key, value);
}

void loadSwitch(const char* key, float& value) {
    value = settings().getFloat(key, value);
}

void saveSwitch(const char* key, bool value) {
    PersistenceUtils::setPersistedBool(key, value);
}

void saveSwitch(const char* key, int value) {
    settings().setInt(key, value);
}

void saveSwitch(const char* key, float value) {
    settings().setFloat(key, value);
}

template <class Self>
void addSavedSwitches(TypeInfo& info) {
#define SWITCH(Type, field, ...) ENGINE_FIELD(field);
#include "game/switches/saved_switches.inc"
#undef SWITCH
}

}  // namespace

COMPONENT(FeatureFlags, Component, addSavedSwitches<FeatureFlags>(info),
          FIELDS(snapControlPointBackToBoneOnTouchUp, debugLoggingEnabled, useGreenCircleHints,
                 useFlatColorGreenCircleHints, useThickerCircleHints, useMockAds, vibrationEnabled,
                 showDebugLevelNavigationButtons, showLevelThumbnailsOnFirstLevels, showTutorialFingerOnFirstLevels,
                 easierGame, extraHaptics, testHapticsForLowEndDevices, noAdAfterRvLimit, chineseVersion,
                 gameObjectsToEnableOnInitialization),
          ACTIONS(saveState, acknowledgeFirstLaunch, setCompatibilityVersion, InitializeAudioAds));
COMPONENT(EnableFeatureFlag_StoryLevelSelection, Component);

void FeatureFlags::OnCreate() {
    Instance = this;
    loadState();
}

// Storage is read first and the overrides follow, so a saved false cannot undo them. They change
// only memory here, and reach storage with the next saveState.
void FeatureFlags::loadState() {
#define SWITCH(Type, field, value, CONSTANT, key) loadSwitch(CONSTANT, field);
#include "game/switches/saved_switches.inc"
#undef SWITCH
    compatibilityVersion = settings().getInt(APP_COMPATIBILITY_VERSION, latestCompatibilityVersion);
    firstLaunch = PersistenceUtils::getPersistedBool(APP_FIRST_LAUNCH, true);

    // These won their experiments, and are on for everyone.
    for (bool* winner :
         {&abMetaAndCurrency, &easierGame, &adBeforeWin, &storyEarlier, &dynamicDifficulty, &music, &musicLowVolume,
          &voiceOver, &noSkipButton, &smootherCamera, &skipWithContinue, &increaseTouchArea}) {
        *winner = true;
    }
    // Must follow the read of compatibilityVersion: 2 or lower turns this off, while the default
    // of 3 keeps the loaded value.
    if (compatibilityVersion <= 2) varyingProgression = false;
    if (storyEconomy) showGemButton = gemRv300 = true;
    if (androidHaptics && hapticsDefinitionIndex >= 0) start(doInitializeHaptics());
}

void FeatureFlags::saveState() {
#define SWITCH(Type, field, value, CONSTANT, key) saveSwitch(CONSTANT, field);
#include "game/switches/saved_switches.inc"
#undef SWITCH
    saveSwitch(APP_COMPATIBILITY_VERSION, compatibilityVersion);
    saveSwitch(APP_FIRST_LAUNCH, firstLaunch);
    settings().flush();
}

void FeatureFlags::acknowledgeFirstLaunch() {
    firstLaunch = false;
    endGameRandomizationSeed = 1;
    fixDropOff = 1;
    saveState();
}

// The rule for versions up to 2 is applied in loadState, so it takes effect at the next load, not
// here.
void FeatureFlags::setCompatibilityVersion(int version) {
    compatibilityVersion = version;
    if (version == 0) abMetaAndCurrency = easierGame = true;
    saveState();
}

int FeatureFlags::getCompatibilityVersion() {
    if (Instance) return Instance->compatibilityVersion;
    // Uses the same key and default as loadState, so the answer agrees before and after the
    // component exists.
    return settings().getInt(APP_COMPATIBILITY_VERSION, latestCompatibilityVersion);
}

void EnableFeatureFlag_StoryLevelSelection::OnEnable() {
    // Instance is tested first because flags() dereferences it. A switch that is already on skips
    // the write and flush.
    if (!FeatureFlags::Instance || flags().storyLevelSelection) return;
    flags().storyLevelSelection = true;
    flags().saveState();
}

}  // namespace quellor
