/*
 * Tests drive audio sources with a fixed frame step and check them in two ways: by playback state,
 * and by the events that reach AudioSink. The fixture adds clips of known length, so a frame count
 * says exactly when a sound ends. Sink, listener, time scale and clip catalogue are shared by the
 * whole process, so they are put back around each test. One test swaps the built-in clip catalogue
 * for a JSON file in a temporary folder.
 */
#include "engine/scene/audio.h"

#include <gtest/gtest.h>

#include "engine/core/file_util.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/time.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/temp_folder.h"

using namespace engine;

namespace {

class AudioTest : public enginetest::EngineTest {
protected:
    // Half a second is 30 frames and a tenth is 6, and the frame counts in the tests rest on these
    // two lengths.
    void SetUp() override {
        EngineTest::SetUp();
        AudioSink::clear();
        AudioListener::reset();
        clip = AudioClips::add("TestHalfSecond", 0.5f);  // 30 frames at 60 per second
        other = AudioClips::add("TestTick", 0.1f);
    }
    // The clip catalogue is reset after the engine teardown, because sources made by a test were
    // given plain pointers to its clips. The time scale is restored because a test here sets it to
    // 0.
    void TearDown() override {
        EngineTest::TearDown();
        Time::setTimeScale(1);
        AudioListener::reset();
        AudioSink::clear();
        AudioClips::reset();
    }
    // The component is added to an active object, so playing on awake is turned off to leave the
    // start to the test. The name matters too: it comes back as sourceObjectName in the sink's
    // events.
    AudioSource* makeSource(const std::string& name, bool loop = false) {
        GameObject* o = GameObject::create(name);
        auto* s = o->addComponent<AudioSource>();
        s->setPlayOnAwake(false);
        s->setClip(clip);
        s->setLoop(loop);
        return s;
    }
    const AudioClip* clip = nullptr;
    const AudioClip* other = nullptr;
};

TEST_F(AudioTest, ClipPlaysForItsLengthOfFrameTime) {
    AudioSource* s = makeSource("Speaker");
    frames(1);  // the source's first frame
    s->play();
    EXPECT_TRUE(s->isPlaying());
    // 29 frames are 0.483 s of the 0.5 s clip. The next frame reaches the end, which stops the
    // source and sets its time back to 0.
    frames(29);
    EXPECT_TRUE(s->isPlaying()) << "29 of 30 frames";
    EXPECT_NEAR(s->time(), 29.f / 60.f, 1e-4f);
    frames(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.f);

    // A looping clip wraps around and keeps playing.
    s->setLoop(true);
    s->play();
    // 45 frames are 0.75 s, one full pass of 0.5 s plus 0.25 s.
    frames(45);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.25f, 1e-4f);
}

// Starts a source from its own per-frame call, ahead of the source's.
class Starter : public Component {
public:
    AudioSource* source = nullptr;

protected:
    void update() override {
        // The pointer is cleared after the first update, so later frames do not start the sound
        // again.
        if (source) source->play();
        source = nullptr;
    }
};

// A source started earlier in the same frame gets its own update in that frame too, and that
// update must not advance the clip. The clip therefore ends on frame 31: one starting frame and 30
// that count.
TEST_F(AudioTest, StartFrameDoesNotCount) {
    GameObject* o = GameObject::create("Speaker");
    // The starter is added before the source, so with equal execution order its update runs first.
    auto* starter = o->addComponent<Starter>();
    auto* s = o->addComponent<AudioSource>();
    s->setClip(clip);
    s->setPlayOnAwake(false);
    starter->source = s;
    frames(1);  // started, then the source's own call in the same frame
    EXPECT_EQ(s->time(), 0.f);
    frames(29);
    EXPECT_TRUE(s->isPlaying());
    frames(1);
    EXPECT_FALSE(s->isPlaying());
}

// Three ways to hold the clock are tried in turn at 10 frames. Each hold lasts 60 frames, twice
// the clip's length, so a clock that still ran would end the sound. The last 20 frames bring the
// total to exactly 30.
TEST_F(AudioTest, ClockHoldsWhenPausedOrTimeStands) {
    AudioSource* s = makeSource("Speaker");
    frames(1);
    s->play();
    frames(10);
    const float at = s->time();

    s->pause();
    EXPECT_FALSE(s->isPlaying());
    frames(60);
    EXPECT_EQ(s->time(), at);
    s->unPause();
    EXPECT_TRUE(s->isPlaying());

    AudioListener::setPaused(true);
    frames(60);
    EXPECT_TRUE(s->isPlaying()) << "a held listener does not stop sources";
    EXPECT_EQ(s->time(), at);
    AudioListener::setPaused(false);

    Time::setTimeScale(0);
    frames(60);
    EXPECT_EQ(s->time(), at);
    Time::setTimeScale(1);
    frames(20);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, SinkRecordsPlaysOneShotsAndStops) {
    AudioSource* s = makeSource("Hose");
    s->setVolume(0.8f);
    frames(1);
    // No frame runs between here and the last stop, so the four events must carry this same frame
    // number.
    const auto frame = Time::frameCount();
    s->play();
    s->playOneShot(other, 0.5f);
    s->playOneShot(other);
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    s->stop();  // nothing playing: not recorded

    const auto& events = AudioSink::events();
    // An assertion that ends the test on a wrong count, since the loop below indexes four events.
    ASSERT_EQ(events.size(), 4u);
    // A one-shot is recorded at the source's volume times its own scale: 0.8 * 0.5 = 0.4, and 0.8
    // with the default scale. The stop is recorded once, under the clip's name with volume 0; the
    // one-shots get no stop events.
    struct Expected {
        AudioEventKind kind;
        const char* clipName;
        float volume;
    } expected[] = {{AudioEventKind::Play, "TestHalfSecond", 0.8f},
                    {AudioEventKind::OneShot, "TestTick", 0.4f},
                    {AudioEventKind::OneShot, "TestTick", 0.8f},
                    {AudioEventKind::Stop, "TestHalfSecond", 0.f}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(events[i].kind, expected[i].kind) << i;
        EXPECT_EQ(events[i].clipName, expected[i].clipName) << i;
        EXPECT_FLOAT_EQ(events[i].volume, expected[i].volume) << i;
        EXPECT_EQ(events[i].sourceObjectName, "Hose") << i;
        EXPECT_EQ(events[i].frame, frame) << i;
    }
    EXPECT_EQ(AudioSink::count(AudioEventKind::OneShot, "TestTick"), 2);

    // Muting does not suppress the event, it records the play with volume 0.
    s->setMute(true);
    s->play();
    EXPECT_EQ(AudioSink::events().back().volume, 0.f) << "muted";
}

TEST_F(AudioTest, OneShotsOverlapWithoutTouchingTheClip) {
    AudioSource* s = makeSource("Wheel");
    frames(1);
    s->playOneShot(other);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->clip(), clip);
    // Each one-shot lasts 6 frames. The second starts at frame 3, so at frame 6 the first is over
    // and at frame 9 both are. The time stays 0 because one-shots do not move the clip's clock.
    frames(3);
    s->playOneShot(other);  // overlaps the first
    frames(3);
    EXPECT_TRUE(s->isPlaying()) << "the second one-shot still plays";
    frames(3);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.f);

    // A looping clip with a one-shot over it: stop silences both.
    s->setLoop(true);
    s->play();
    s->playOneShot(other);
    frames(120);
    EXPECT_TRUE(s->isPlaying());
    s->stop();
    frames(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeAndDisableStop) {
    GameObject* o = GameObject::create("Radio");
    // Switched off before the source is added, so the source wakes at setActive(true), when its
    // clip and loop flag are already set.
    o->setActive(false);
    auto* s = o->addComponent<AudioSource>();
    s->setClip(clip);
    s->setLoop(true);
    o->setActive(true);
    EXPECT_TRUE(s->isPlaying());
    o->setActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(AudioSink::count(AudioEventKind::Play, "TestHalfSecond"), 1);
    EXPECT_EQ(AudioSink::count(AudioEventKind::Stop, "TestHalfSecond"), 1);

    AudioSource* silent = makeSource("NoClip");
    silent->setClip(nullptr);
    silent->play();
    // Capturing starts after play(), so the one warning counted comes from the null one-shot.
    LogCapture log;
    silent->playOneShot(nullptr);
    EXPECT_FALSE(silent->isPlaying());
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
}

TEST_F(AudioTest, CatalogueComesFromTheResource) {
    AudioClips::reset();
    const AudioClip* click = AudioClips::find("UIClick");
    ASSERT_NE(click, nullptr) << "the built-in catalogue";
    EXPECT_GT(click->length, 0.f);
    ASSERT_NE(AudioClips::find("MusicShelter"), nullptr);
    EXPECT_GT(AudioClips::find("MusicShelter")->length, 30.f);
    EXPECT_EQ(AudioClips::find("uiclick"), nullptr) << "names are exact";

    enginetest::TempFolder folder;
    ASSERT_TRUE(writeFileAtomic(folder / "clips.json",
                                R"({"clips":[{"name":"UIClick","length":0.3},{"name":"Bad"},{"name":"New","length":2}]})"));
    Paths::setResourcesPath(folder.path());
    {
        LogCapture log;
        // Of three entries, the one without a length is skipped with a warning and the other two
        // replace the catalogue. The failed load after it reports an error and leaves those two in
        // place.
        EXPECT_TRUE(AudioClips::load("clips"));
        EXPECT_EQ(log.count(LogLevel::Warning), 1) << "the clip without a length";
        EXPECT_FALSE(AudioClips::load("missing"));
        EXPECT_EQ(log.count(LogLevel::Error), 1);
    }
    Paths::setResourcesPath({});
    // Callers keep clip pointers across a load, so an entry with a known name must update the
    // existing clip rather than make a new one.
    EXPECT_EQ(AudioClips::find("UIClick"), click) << "same clip, updated in place";
    EXPECT_FLOAT_EQ(click->length, 0.3f);
    EXPECT_NE(AudioClips::find("New"), nullptr);
    EXPECT_EQ(AudioClips::find("MusicShelter"), nullptr) << "replaced catalogue";
    EXPECT_EQ(AudioClips::all().size(), 2u);
}

}  // namespace
