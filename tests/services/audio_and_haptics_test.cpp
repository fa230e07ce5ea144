/*
 * Checks the sound manager, the components that play sounds, and the haptic feedback, all in small
 * scenes without the whole game. The fixture starts the flags and the audio manager, and tests
 * then ask either the catalogue or a component's own audio source what is playing. Vibrations are
 * read from the recorded device calls instead. Much of the checking concerns timing: gaps between
 * voices, fades, and positions within a clip.
 */
#include "device/simulation.h"
#include "engine/audio/audio.h"
#include "engine/localization/localization.h"
#include "game/util/constants.h"
#include "posing/progress/progress_provider.h"
#include "posing/touch/input_manager.h"
#include "services/audio/audio_manager.h"
#include "services/audio/continuous_sounds.h"
#include "services/audio/play_sound_model.h"
#include "services/haptics/haptic_components.h"
#include "services/haptics/haptic_storage.h"
#include "services/haptics/vibration_manager.h"
#include "support/game_test.h"

namespace quellor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using MusicType = AudioManager::MusicType;

// Lets a test set the progress directly. The value is what remains, so 1 means nothing has been
// done yet.
class HandSetProgress : public ProgressProvider {
public:
    float remaining = 1;
    float getProgress() override { return remaining; }
};
// Registering it lets the scene descriptions below name it like any other component.
COMPONENT(HandSetProgress, ProgressProvider);

class SoundTest : public SceneTest {
protected:
    SoundTest() {
        // The flags have to exist before the audio manager is created.
        spawn("components: [FeatureFlags]");
        instantiate(require<Object>("audio/audio_manager"));
        advance(1);
    }

    static AudioManager& manager() { return *AudioManager::Instance; }
    /// The catalogue's sounds that are playing, which it then stops.
    static std::vector<std::string> takePlaying() {
        std::vector<std::string> names;
        for (const Ref<SoundModel>& sound : manager().sounds) {
            // A sound that has no source yet cannot be playing, and its source must not be
            // touched.
            if (!sound->source || !sound->source->isPlaying()) continue;
            names.push_back(sound->name);
            // Stopping what was found means the next call reports only sounds started since. The
            // names come in catalogue order, not in the order of playing.
            sound->source->stop();
        }
        return names;
    }
};

TEST_F(SoundTest, TheCatalogueHasEverySoundThatAFamilyOrAVoiceNames) {
    const auto voice = spawn<PlayVoiceSound>("components: [PlayVoiceSound]");
    // Forty-four rounds go through the 22 voices twice and give the families that vary their
    // sounds enough turns to reach each name.
    for (int i = 0; i < 44; ++i) {
        voice->voice = static_cast<PlayVoiceSound::VoiceSound>(i % 22);
        voice->playSound();
        manager().playPlacement();
        manager().playMusicalNote();
        manager().playSwoosh();
        manager().playPunch();
        manager().playSlap();
        manager().playTalkingSound();
        // Moves the last use far into the past, as the cool down would otherwise swallow all calls
        // but the first.
        manager().lastCooldownSfxTime = -30;
        manager().playLosingBalance(false);
    }
    EXPECT_EQ(timesLogged("does not exist"), 0);
    // Names are case sensitive: the catalogue has Pops, not pops. This also proves that the
    // message counted above is really logged.
    EXPECT_FALSE(manager().play("pops"));
    EXPECT_EQ(timesLogged("Sound pops does not exist!"), 1);
}

TEST_F(SoundTest, PlacementsAreSpacedAndVoicesKeepTheirGaps) {
    // Three placements asked for in the same frame are queued, not dropped or played together. One
    // is heard every few frames.
    for (int i = 0; i < 3; ++i) manager().playPlacement();
    for (const char* note : {"Place1", "Place2", "Place3"}) {
        EXPECT_THAT(takePlaying(), ElementsAre(note));
        step(4);
    }
    const auto cryOut = [](bool isGirl) {
        manager().playHappyVoice();
        manager().playLosingBalance(isGirl);
        return takePlaying();
    };
    EXPECT_THAT(cryOut(true), UnorderedElementsAre("Happy1", "Gasp"));
    // The happy voice has a gap of about 15 seconds: silent after 14.5, back after 15.5. Losing
    // balance still gives nothing then, and is heard again only in the last check, after 31.5.
    advance(14.5f);
    EXPECT_THAT(cryOut(false), IsEmpty());
    advance(1);
    EXPECT_THAT(cryOut(false), ElementsAre("Happy1"));
    advance(16);
    manager().setVoicedMuted(true);
    // Muting the voices silences the happy one but leaves the gasp.
    EXPECT_THAT(cryOut(true), ElementsAre("Gasp"));
}

TEST_F(SoundTest, MusicFadesBetweenTracksAndLeavesTheSameOneAlone) {
    manager().playMusic(MusicType::Normal2, 0.5f);
    advance(2);
    const Ref<AudioSource> music = manager().musicAudioSource;
    manager().playMusic(MusicType::Normal2, 0.5f);
    advance(0.4f);
    EXPECT_FLOAT_EQ(music->volume, 0.25f);
    // More than 1.5 seconds into the clip: asking for the same track neither restarts it nor fades
    // it.
    EXPECT_GT(music->time(), 1.5f);

    flags().musicTrackCount = 3;
    manager().playMusic(MusicType::Sneaky, 2);
    advance(1.9f);
    // The old clip stays on the source until its fade is over. Only then does the same source take
    // the new one.
    EXPECT_EQ(music->clip->path(), "Music/music2");
    EXPECT_LT(music->volume, 0.01f);
    advance(1);
    EXPECT_EQ(music->clip->path(), "Music/sneaky");
    EXPECT_FALSE(music->loop);

    manager().playMusic(MusicType::None, 9);
    // Silence comes within 0.6 seconds although 9 was passed, so that number does not stretch the
    // fade to nothing.
    advance(0.6f);
    EXPECT_EQ(music->volume, 0);
}

TEST_F(SoundTest, AVoiceOverNeedsEnglishARecordingAndALivingOwner) {
    std::filesystem::create_directories(scratchFolder() / "VoiceOver");
    // Any clip will do as the recording. Only the key startPlay gets one, which leaves startMotto
    // unrecorded.
    std::filesystem::copy_file(*findContentFile("Sounds/Talk1.wav"), scratchFolder() / "VoiceOver/startPlay.wav");
    const auto say = [&](const std::string& key) {
        return spawn("components: [Text, LocalizedText: UI/" + key + ", VoiceOverLocalizedText]");
    };
    const Ref<Object> spoken = say("startPlay"), unrecorded = say("startMotto");
    // Destroyed before a frame has run, so a voice over that is still pending must cope with
    // losing its owner.
    destroy(say("startPlay"));
    step(3);
    localization().selectLocale("es");
    const Ref<Object> spanish = say("startPlay");
    step(3);
    localization().selectLocale("en");
    step(3);
    // Exactly one source, so switching the language there and back does not speak the line twice.
    EXPECT_EQ(spoken->getAll<AudioSource>().count(), 1);
    EXPECT_FALSE(unrecorded->get<AudioSource>());
    EXPECT_FALSE(spanish->get<AudioSource>());
}

TEST_F(SoundTest, TuningASoundWorksAtEveryEnabling) {
    const auto tuner =
        spawn("components: [SetSoundVolume: {soundName: Pops}, SetSoundPitch: {soundName: Pops, pitch: 2}]");
    // The object starts active, so the first round already checks that disabling restores volume
    // and pitch to 1. The last round checks it after a second enabling.
    for (const bool on : {false, true, false}) {
        tuner->setActive(on);
        EXPECT_EQ(manager().getVolume("Pops"), on ? 0 : 1);
        EXPECT_EQ(manager().getPitch("Pops"), on ? 2 : 1);
    }
}

TEST_F(SoundTest, ASoundModelOutlivesItsObjectInALevelAndStillPlaysOutsideOne) {
    const std::string player = "components: [PlaySoundModel: {soundModel: {clip: Sounds/LatinMusic}, volume: 0.5}]";
    const auto inside = spawn<PlaySoundModel>("{components: [Level], children: {Radio: {" + player + "}}}");
    // Inside a level the sound must not depend on its own object, so switching that off does not
    // cut it short.
    inside->object().setActive(false);
    EXPECT_TRUE(inside->source->isPlaying());

    const auto outside = spawn<PlaySoundModel>(player);
    EXPECT_TRUE(outside->source->isPlaying());
    EXPECT_EQ(outside->source->volume, 0.5f);
    // Silent after 0.6 seconds, so the argument cannot be read as a length in seconds.
    outside->fadeOut(5);
    advance(0.6f);
    EXPECT_EQ(outside->source->volume, 0);
}

TEST_F(SoundTest, ADragSoundFollowsTheFingerAndGoesWithItsComponent) {
    const auto rub = spawn<ContinuousSound>(R"(
        components: [Level, InputManager]
        children:
          Rub: {components: [PlaySoundModelWhileEnabled: {soundName: LatinMusic, onlyWhenTouchMoving: true}]}
          Unplayed: {components: [PlaySoundModelWhileEnabled: {soundName: Pops, onlyWhenTouchMoving: true}]})");
    step();
    // Destroyed before it ever played, which must work without a source.
    destroy(at("Unplayed"));
    touchDown({100, 100});
    // Touching alone starts nothing, the finger has to move.
    EXPECT_FALSE(rub->isPlaying);
    touchMove({150, 100});
    const Ref<AudioSource> source = rub->source;
    advance(1);
    EXPECT_FALSE(source->isPlaying());
    touchMove({200, 100});
    EXPECT_TRUE(source->isPlaying());
    // The sound was halted while the finger rested and goes on from where it was. A restart would
    // give about 0, and playing through the pause more than 1.
    EXPECT_NEAR(source->time(), 0.27f, 0.05f);
    // After this the component must no longer react to the finger, so the next move stays silent.
    destroyNow(rub);
    touchMove({250, 100});
    EXPECT_THAT(takePlaying(), IsEmpty());
}

TEST_F(SoundTest, AProgressSoundPlaysOnlyAsFarAsThePlayerHasCome) {
    const auto effect = spawn<SoundEffectBasedOnProgress>(
        "components: [HandSetProgress, SoundEffectBasedOnProgress: {soundModel: {clip: Sounds/Fail}, progressProvider: "
        ".}]");
    // The clip plays up to the share that is done, 1 minus what remains: 0.5 remaining gives half
    // its length. Going back to 0.9 does not rewind it.
    for (const auto& [remaining, played] : {std::pair(1.f, 0.f), {0.5f, 0.5f}, {0.9f, 0.5f}}) {
        effect->get<HandSetProgress>()->remaining = remaining;
        advance(3);
        EXPECT_NEAR(effect->audioSource->time(), played * effect->soundModel->clip->length(), 0.04f);
    }
}

using HapticsTest = SoundTest;

TEST_F(HapticsTest, ThePlayersSwitchStopsImpactsButNotDirectVibrations) {
    flags().extraHaptics = true;
    VibrationManager::vibrateGuidePointImpact();
    // The player's switch stops the second impact, but not the Warning from the component. The
    // Failure is missing because of the low SDK level.
    Constants::hapticsEnabled = false;
    VibrationManager::vibrateGuidePointImpact();
    spawn("components: [TriggerVibration: {type: Warning}]");
    device::configure("sdkLevel: 25");
    spawn("components: [TriggerVibration: {type: Failure}]");
    EXPECT_THAT(device::calls("haptics.play"),
                ElementsAre("haptics.playPreset MediumImpact", "haptics.playPreset Warning"));
}

TEST_F(HapticsTest, TunedSetsAreKeptApartAndProgressPulsesCatchUpFromTheBacklog) {
    HapticStorage& storage = HapticStorage::getInstance();
    storage.setIndex(3);
    HapticsConstants::hapticIntensityScale = 0.9f;
    storage.saveHapticValues();
    // Choosing an index loads its values at once. Nothing was saved under -1, so the scale falls
    // to 0 and the 0.9 of set 3 can only come back from storage.
    storage.setIndex(-1);
    EXPECT_EQ(HapticsConstants::hapticIntensityScale, 0);
    storage.setIndex(3);
    EXPECT_EQ(HapticsConstants::hapticIntensityScale, 0.9f);

    storage.setIndex(0);
    flags().androidHaptics = true;
    const auto haptic = spawn<HapticBasedOnProgress>("components: [HandSetProgress, HapticBasedOnProgress]");
    haptic->get<HandSetProgress>()->remaining = 0.5f;
    step();
    // Half is done, but a single step gets the pulses only to 0.419. The rest is caught up over
    // the following frames.
    EXPECT_NEAR(haptic->hapticLastProgressHitSnapshot, 0.419f, 1e-4f);
    advance(1);
    haptic->get<HandSetProgress>()->remaining = 0.8f;
    step();
    // Progress has gone back to 1 - 0.8 = 0.2, and the snapshot follows it down.
    EXPECT_NEAR(haptic->hapticLastProgressHitSnapshot, 0.2f, 1e-4f);
    EXPECT_EQ(device::calls("haptics.playTransient").size(), 14u);
}

TEST_F(HapticsTest, MovementPulsesAtFullStrengthWhenItsRangeIsEmpty) {
    HapticsConstants::hapticIntensityScale = HapticsConstants::hapticIntensityRangeScale = 0.5f;
    // Equal distances leave a range of zero width, which must still give one pulse of a finite
    // strength.
    spawn("components: [Level, InputManager, HapticBasedOnMovementVelocity: {minDistance: 0.2, maxDistance: 0.2}]");
    touchDown({100, 100});
    touchMove({110, 100});
    touchMove({160, 100});
    EXPECT_THAT(device::calls("haptics.play"), ElementsAre("haptics.playTransient 0.75 0"));
}

}  // namespace
}  // namespace quellor
