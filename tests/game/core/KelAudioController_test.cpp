/*
 * Checks the sound catalogue and the audio controller by counting the play, stop and one-shot
 * events that AudioSink records while a driver steps the frames. The first fixture builds a lone
 * controller with the authored effects and two short tracks, and its tests call Start to load the
 * switches before the first frame. The second runs the main scene, to follow the switches through
 * the save and to check the music during training. Runtime, sink and listener are shared between
 * tests, so leftovers are cleared around them.
 */
#include "game/core/KelAudioController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/audio.h"
#include "engine/scene/runtime.h"
#include "game/agility/jumprunner/KelDinoTrainingController.h"
#include "game/core/KelAudioSoundSo.h"

using engine::AudioEventKind;
using engine::AudioSink;

namespace {

// Every name the game passes as a literal.
const char* const kGameSoundNames[] = {"UIClick",    "UIPop",         "UIApply", "UIPurchase", "ActionComplete01",
                                       "MinigameCompleted", "Build", "CarEngine", "CarDoubleHorn", "Cheer",
                                       "Fanfare",    "Spin",          "PhotoTaken", "Agility_Obstacle_Check",
                                       "Wash01",     "Wash02",        "Clean01", "Food01", "Food02", "Water01",
                                       "Water02"};

TEST(KelAudioSoundCatalogue, HoldsEveryGameSoundAndTheTracksWithTheirClips) {
    const auto& catalogue = KelAudioSoundSo::LoadCatalogue();
    // The addresses are compared, not the contents: controllers keep pointers to these assets, so
    // a second load must not build new ones.
    EXPECT_EQ(&catalogue, &KelAudioSoundSo::LoadCatalogue()) << "read once, the same assets after";
    for (const char* name : kGameSoundNames) {
        const auto it = std::find_if(catalogue.sfx.begin(), catalogue.sfx.end(),
                                     [&](const KelAudioSoundSo* so) { return so->Name == name; });
        // A missing name has to end the test here, because the iterator is dereferenced next.
        ASSERT_NE(it, catalogue.sfx.end()) << name;
        EXPECT_NE((*it)->AudioClipBetter(), nullptr) << name << " names a clip the clip catalogue lacks";
        EXPECT_GT((*it)->Volume, 0.f) << name;
    }
    EXPECT_EQ(catalogue.music.size(), 2u);
    EXPECT_EQ(catalogue.agilityMusic.size(), 2u);
    for (const auto* list : {&catalogue.music, &catalogue.agilityMusic})
        for (KelAudioSoundSo* so : *list) {
            EXPECT_NE(so->AudioClipBetter(), nullptr) << so->Name;
            EXPECT_FALSE(so->Loop) << so->Name << ": a track must end for the next one to start";
        }
}

TEST(KelAudioSoundCatalogue, MissingResourceGivesEmptyListsAndAnError) {
    // The capture has to exist before the load, or it would miss the error. A missing resource is
    // logged once and leaves empty lists; it doesn't throw.
    engine::LogCapture log;
    const auto& catalogue = KelAudioSoundSo::LoadCatalogue("no_such_sound_catalogue");
    EXPECT_TRUE(catalogue.sfx.empty());
    EXPECT_TRUE(catalogue.music.empty());
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
}

// An audio controller on its own object, with the authored effects and short test tracks.
class AudioControllerTest : public ::testing::Test {
protected:
    KelAudioController* audio = nullptr;
    // The controller holds pointers to these elements, and a deque keeps them valid when more are
    // added at the end.
    std::deque<KelAudioSoundSo> tracks;
    engine::HeadlessDriver driver{60};

    void SetUp() override {
        Reset();
        engine::AudioClips::add("TestTrackA", 0.5f);
        engine::AudioClips::add("TestTrackB", 0.5f);
        tracks.push_back({"TrackA", "TestTrackA", nullptr, 1.f, false});
        tracks.push_back({"TrackB", "TestTrackB", nullptr, 1.f, false});
        auto* object = engine::GameObject::create("AudioController");
        // The object stays inactive while the lists are filled. Start sets the switches and only
        // then activates it, so the first frame finds both in place.
        object->setActive(false);
        audio = object->addComponent<KelAudioController>();
        audio->sfxSo = KelAudioSoundSo::LoadCatalogue().sfx;
        audio->musicSo = {&tracks[0], &tracks[1]};
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        // The runtime goes first, so that any sound events from taking the scene down are cleared
        // along with the rest.
        engine::Runtime::instance().reset();
        AudioSink::clear();
        engine::AudioListener::reset();
    }
    // Switches as loaded, then the first frame.
    void Start(bool musicOn, bool sfxOn) {
        audio->SetUpLoadedData(musicOn, sfxOn);
        audio->gameObject().setActive(true);
        frames(1);
    }
    void frames(int n) { driver.runFrames(n); }
    // Plays are counted by clip name, which can differ from the name of the sound that uses the
    // clip.
    int plays(const std::string& clip) const { return AudioSink::count(AudioEventKind::Play, clip); }
    // Either track may be picked, so tests look at the sum.
    int trackPlays() const { return plays("TestTrackA") + plays("TestTrackB"); }
    int sources() const { return static_cast<int>(audio->gameObject().getComponents<engine::AudioSource>().size()); }
    // An effect that has no player yet also gives false, so a false result alone doesn't show that
    // it was stopped.
    bool playing(const std::string& name) {
        for (auto& s : audio->sfxs)
            if (s.Name() == name) return s.Source()->isPlaying();
        return false;
    }
};

TEST_F(AudioControllerTest, PlayingNameIsNotRestartedButOneShotOverlaps) {
    Start(false, true);
    audio->PlaySFX("Spin");
    audio->PlaySFX("Spin");
    EXPECT_EQ(plays("Spin"), 1);
    // A one-shot sounds over the running play and is recorded as its own kind of event, yet it
    // uses the same player, so no second source appears.
    audio->PlaySfxOneShot("Spin");
    EXPECT_EQ(AudioSink::count(AudioEventKind::OneShot, "Spin"), 1);
    EXPECT_EQ(audio->sfxs.size(), 1u);
    EXPECT_EQ(sources(), 1) << "one player per sound";

    frames(30);  // the 0.12 s clip has ended
    EXPECT_FALSE(playing("Spin"));
    audio->PlaySFX("Spin");
    EXPECT_EQ(plays("Spin"), 2);

    audio->PlaySFX("Wash01");  // looping
    frames(400);
    audio->PlaySFX("Wash01");
    EXPECT_EQ(plays("Wash01"), 1) << "a looping effect is never restarted";
}

TEST_F(AudioControllerTest, EmptyStopSilencesEveryEffectButNotTheMusic) {
    Start(true, true);
    audio->PlaySFX("Wash01");
    audio->PlaySFX("Clean01");
    audio->PlaySFX("Fanfare");
    // Without running music the last check would mean nothing. A started track also makes
    // currentMusic a valid index; before the first one it is -1.
    ASSERT_GT(trackPlays(), 0);
    audio->StopSFX("Clean01");
    EXPECT_FALSE(playing("Clean01"));
    EXPECT_TRUE(playing("Wash01"));
    // Without a name the stop covers all effects, while the named stop above left Wash01 running.
    audio->StopSFX();
    for (const char* name : {"Wash01", "Clean01", "Fanfare"}) EXPECT_FALSE(playing(name)) << name;
    EXPECT_TRUE(audio->musics[static_cast<std::size_t>(audio->currentMusic)].Source()->isPlaying());
}

TEST_F(AudioControllerTest, WithEffectsOffNothingIsCreated) {
    Start(false, false);
    audio->PlaySFX("UIClick");
    audio->PlayUIClick();
    audio->PlaySfxOneShot("Spin");
    audio->PlaySFX("NoSuchSound");
    audio->PlaySFX(audio->sfxSo.front());
    audio->PlayRandomSFX({"Food01", "Food02"});
    frames(1);
    EXPECT_TRUE(audio->sfxs.empty());
    // Music is off as well, so a source found here could only come from an effect.
    EXPECT_EQ(sources(), 0);
    EXPECT_TRUE(AudioSink::events().empty());

    audio->SwitchSFXOnStatus();
    audio->PlayUIClick();
    // The clicks asked for while effects were off are dropped and not saved up, so the count is 1
    // and not 3. The switch works at once, without a frame in between.
    EXPECT_EQ(plays("UIClick"), 1);
}

TEST_F(AudioControllerTest, UnknownNameIsLookedUpAgainNextTime) {
    Start(false, true);
    audio->PlaySFX("Late");
    // A failed lookup must leave no entry behind; a remembered failure would keep the sound silent
    // after its asset is added below.
    EXPECT_TRUE(audio->sfxs.empty());
    EXPECT_EQ(sources(), 0);
    KelAudioSoundSo late{"Late", "UIPop", nullptr, 1.f, false};
    audio->sfxSo.push_back(&late);
    audio->PlaySFX("Late");
    EXPECT_EQ(plays("UIPop"), 1);
}

TEST_F(AudioControllerTest, PlayByAssetPrefersTheCatalogueEntryOfItsName) {
    Start(false, true);
    // The name is in the catalogue but the clip is another one. The catalogue's clip is expected,
    // so the name decides and not the asset handed in.
    KelAudioSoundSo stray{"UIClick", "Fanfare", nullptr, 1.f, false};
    audio->PlaySFX(&stray);
    EXPECT_EQ(plays("UIClick"), 1);
    EXPECT_EQ(plays("Fanfare"), 0);
    // This name isn't in the catalogue, so the asset's own clip is used. The second call finds it
    // still playing and does nothing.
    KelAudioSoundSo own{"CatchWhistle", "UIPop", nullptr, 1.f, false};
    audio->PlaySFX(&own);
    audio->PlaySFX(&own);
    EXPECT_EQ(plays("UIPop"), 1);
}

TEST_F(AudioControllerTest, DeferredCallsRunAfterTheFrameAndTheLastOfAKindWins) {
    Start(false, true);
    // Each kind of deferred call keeps just one request, so UIApply replaces UIPop before the
    // frame ends.
    audio->PlaySFXThreadSafe("UIPop");
    audio->PlaySFXThreadSafe("UIApply");
    EXPECT_TRUE(AudioSink::events().empty()) << "nothing before the frame ends";
    frames(1);
    EXPECT_EQ(plays("UIPop"), 0);
    EXPECT_EQ(plays("UIApply"), 1);
    EXPECT_FALSE(audio->playSfx);

    // A stop runs before the play of the same after-frame step.
    audio->PlaySFX("Wash01");
    audio->PlaySFXThreadSafe("Wash01");
    // Although the stop is requested last, it runs first: it ends the running loop and the play
    // then starts it again, giving two plays. In the other order the play would be ignored as
    // already running, and the stop would leave silence.
    audio->StopSFXThreadSafe();
    frames(1);
    EXPECT_EQ(plays("Wash01"), 2);
    EXPECT_TRUE(playing("Wash01"));

    // A random pick is played one frame later.
    audio->PlayRandomSFXThreadSafe({"Food01", "Food02"});
    frames(1);
    EXPECT_EQ(plays("Food01") + plays("Food02"), 0);
    frames(1);
    EXPECT_EQ(plays("Food01") + plays("Food02"), 1);
}

TEST_F(AudioControllerTest, RandomPlayDrawsFromTheWholeListAndWarnsWhenEmpty) {
    Start(false, true);
    engine::Random::global().seed(7);
    for (int i = 0; i < 40; ++i) {
        audio->PlayRandomSFX({"Water01", "Water02"});
        // A clip that is still playing isn't restarted, so without this wait some picks would be
        // lost and the total would fall short of 40.
        frames(120);  // both clips end
    }
    EXPECT_EQ(plays("Water01") + plays("Water02"), 40);
    EXPECT_GT(plays("Water01"), 5);
    EXPECT_GT(plays("Water02"), 5);

    engine::LogCapture log;
    audio->PlayRandomSFX({});
    audio->PlayRandomSFXThreadSafe({});
    // The direct call warns at once, but the deferred one needs frames to run before its warning
    // can be counted.
    frames(2);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log.contains("Empty array entered", engine::LogLevel::Warning));
    EXPECT_EQ(plays("Water01") + plays("Water02"), 40);
}

TEST_F(AudioControllerTest, MusicStartsAnotherTrackWhenOneEndsAndAfterOffAndOn) {
    Start(true, false);
    EXPECT_EQ(trackPlays(), 1) << "first frame";
    frames(40);  // a 0.5 s track ended
    EXPECT_EQ(trackPlays(), 2);
    EXPECT_LE(audio->musics.size(), 2u) << "players are reused";

    audio->SwitchMusicOnStatus();
    EXPECT_FALSE(audio->MusicOn());
    // The first track ended by itself and left no stop event; the single one counted here comes
    // from switching the music off.
    EXPECT_EQ(AudioSink::count(AudioEventKind::Stop, "TestTrackA") + AudioSink::count(AudioEventKind::Stop, "TestTrackB"), 1);
    frames(60);
    EXPECT_EQ(trackPlays(), 2);
    audio->SwitchMusicOnStatus();
    // Switching on doesn't start a track itself; the next frame does.
    EXPECT_EQ(trackPlays(), 2);
    frames(1);
    EXPECT_EQ(trackPlays(), 3);
}

TEST_F(AudioControllerTest, MusicOffBeforeAnyTrackOnlyFlipsTheSwitch) {
    Start(false, false);
    EXPECT_EQ(audio->currentMusic, -1);
    // The second of these calls switches the music off while currentMusic is still -1, so it must
    // not reach for a player that doesn't exist.
    audio->SwitchMusicOnStatus();
    audio->SwitchMusicOnStatus();
    audio->SwitchMusicOnStatus();
    EXPECT_TRUE(audio->MusicOn());
    frames(1);
    EXPECT_EQ(trackPlays(), 1);
    audio->musicSo.clear();
    audio->agilityMusicSo.clear();
    frames(60);  // the track ends; an empty list plays nothing
    EXPECT_EQ(trackPlays(), 1);
}

class AudioControllerSceneTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Clearing after the base set-up keeps any sounds made there out of the counts.
        AudioSink::clear();
    }
    void TearDown() override {
        AudioSink::clear();
        GameTest::TearDown();
    }
    int plays(const std::vector<KelAudioSoundSo*>& list) {
        int n = 0;
        for (KelAudioSoundSo* so : list) n += AudioSink::count(AudioEventKind::Play, so->AudioClipReference);
        return n;
    }
};

TEST_F(AudioControllerSceneTest, SwitchesComeFromTheSaveAndAreSavedAtOnce) {
    startMainScene();
    KelAudioController* audio = gm().audioController;
    EXPECT_TRUE(audio->MusicOn());
    EXPECT_TRUE(audio->SFXOn());
    EXPECT_EQ(plays(audio->musicSo), 1) << "a main track on the first frame";

    // The flag is lowered first, so finding it raised afterwards shows that the switch raised it.
    db().markForSaving = false;
    audio->SwitchMusicOnStatus();
    EXPECT_TRUE(db().markForSaving) << "the audio link requests a save";
    EXPECT_FALSE(db().GetData<bool>("OptionsData", "AudioController", "MusicOn"));
    // The effects switch wasn't touched, so its saved value must stay true.
    EXPECT_TRUE(db().GetData<bool>("OptionsData", "AudioController", "SFXOn"));
    audio->SwitchSFXOnStatus();
    frames(1);

    quitGame();
    // The first session played a main track. Without this the final count of zero would include
    // it.
    AudioSink::clear();
    startMainScene();
    // The controller of the first session went away with its scene, so the pointer has to be
    // fetched again.
    audio = gm().audioController;
    EXPECT_FALSE(audio->MusicOn());
    EXPECT_FALSE(audio->SFXOn());
    frames(5);
    EXPECT_EQ(plays(audio->musicSo) + plays(audio->agilityMusicSo), 0);
}

TEST_F(AudioControllerSceneTest, JumpRunnerTrainingGetsAgilityMusic) {
    startMainScene();
    KelAudioController* audio = gm().audioController;
    gm().dinoTrainingController->IsDinoTrainingActive = true;
    // The main track would otherwise play on to its end. Off and on again makes the next frame
    // choose a new track, now with training active.
    audio->SwitchMusicOnStatus();
    audio->SwitchMusicOnStatus();
    frames(1);
    EXPECT_EQ(plays(audio->agilityMusicSo), 1);
    const std::string& current = audio->musics[static_cast<std::size_t>(audio->currentMusic)].Name();
    EXPECT_TRUE(std::any_of(audio->agilityMusicSo.begin(), audio->agilityMusicSo.end(),
                            [&](const KelAudioSoundSo* so) { return so->Name == current; }));
}

}  // namespace
