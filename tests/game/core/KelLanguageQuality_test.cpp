/*
 * Checks how language and quality are chosen at start, cycled, applied to the engine and kept for
 * the next run. The engine's localization and quality settings are static, so the fixture resets
 * them around each test. The controllers put a choice into the databox at once but do not request
 * a write, which is why several tests quit the game and start it again to see the value come back.
 * The quality tests also simulate slow and fast devices by choosing the length of each frame.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "../GameFixture.h"
#include "engine/core/log.h"
#include "engine/core/quality.h"
#include "engine/scene/runtime.h"
#include "engine/ui/localization.h"
#include "game/core/GameScenes.h"
#include "game/core/KelLanguageController.h"
#include "game/core/KelQualityController.h"

namespace {

class SettingsTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Localization::reset();
        engine::QualitySettings::reset();
    }
    // The game goes down first and the statics are reset last, so nothing the game sets while
    // closing reaches the next test.
    void TearDown() override {
        GameTest::TearDown();
        engine::Localization::reset();
        engine::QualitySettings::reset();
    }
    KelLanguageController& language() { return *gm().languageController; }
    KelQualityController& quality() { return *gm().qualityController; }
    // Reads the live databox, not the file, so a value can show up here before it has been
    // written.
    std::string savedLanguage() { return db().GetData<std::string>("OptionsData", "LanguageController", "Language"); }
    std::int32_t savedQuality() { return db().GetData<std::int32_t>("OptionsData", "QualityController", "Quality"); }
    // Loads the main scene and runs every frame, the first included, at `fps`.
    void startMainSceneAt(double fps, int frameCount) {
        GameScenes::Register();
        engine::SceneManager::loadScene(GameScenes::MainSceneIndex);
        // The step is simulated time: 27.9 frames per second means steps of about 35.8 ms, however
        // fast the test machine is.
        for (int i = 0; i < frameCount; ++i) engine::Runtime::instance().step(1.0 / fps);
    }
};

TEST(KelLanguageStart, DeviceLanguageSelectsTheFirstLanguage) {
    // Some languages that can be picked by hand, such as Spanish and Ukrainian, still start in
    // English. This mapping is therefore narrower than the list that cycling walks through.
    const struct {
        const char* device;
        const char* start;
    } cases[] = {{"French", "French"},   {"German", "German"},       {"Indonesian", "Indonesian"},
                 {"Italian", "Italian"}, {"Japanese", "Japanese"},   {"Korean", "Korean"},
                 {"Polish", "Polish"},   {"Portuguese", "Portuguese"}, {"Russian", "Russian"},
                 {"Turkish", "Turkish"}, {"Spanish", "English"},     {"Chinese", "English"},
                 {"Ukrainian", "English"}, {"Dutch", "English"},     {"English", "English"}};
    for (const auto& c : cases) EXPECT_EQ(KelLanguageController::StartLanguageFor(c.device), c.start) << c.device;
}

TEST_F(SettingsTest, SpanishDeviceStartsInEnglishAndFrenchInFrench) {
    const struct {
        const char* device;
        const char* language;
        int index;
    } cases[] = {{"Spanish", "English", 0}, {"French", "French", 8}};
    for (const auto& c : cases) {
        engine::Localization::setDeviceLanguage(c.device);
        startMainScene();
        EXPECT_EQ(engine::Localization::currentLanguage(), c.language) << c.device;
        EXPECT_EQ(language().selectedLanguage, c.index) << c.device;
        EXPECT_EQ(engine::Localization::tableName(), "KelLocalization");
        EXPECT_EQ(savedLanguage(), "") << "the device choice is not saved";
        // The next case starts after this run's quit, so French can come up just because English
        // was not kept as a choice.
        quitGame();
        engine::Localization::reset();
    }
}

TEST_F(SettingsTest, SavedLanguageOverridesTheDeviceAndIsWrittenWithoutASaveRequest) {
    engine::Localization::setDeviceLanguage("French");
    startMainScene();
    // Cleared first, so that a mark left from starting up is not blamed on the language change.
    db().markForSaving = false;
    language().SetLocalization("German");
    EXPECT_FALSE(db().markForSaving);
    EXPECT_EQ(savedLanguage(), "German");
    EXPECT_EQ(language().selectedLanguage, 1);
    quitGame();  // the quit write carries it

    // The device still says French, so German on the second start has to come from the save.
    engine::Localization::setDeviceLanguage("French");
    startMainScene();
    EXPECT_EQ(engine::Localization::currentLanguage(), "German");
    EXPECT_EQ(language().selectedLanguage, 1);
}

TEST_F(SettingsTest, SetLocalizationIgnoresEmptyAndRefusesUnknownNames) {
    startMainScene();
    language().SetLocalization("Polish");
    language().SetLocalization("");
    EXPECT_EQ(engine::Localization::currentLanguage(), "Polish");
    EXPECT_EQ(savedLanguage(), "Polish");
    engine::LogCapture log;
    // A refused name must leave the engine language, the selected index and the stored value alike
    // untouched, or the three would disagree.
    language().SetLocalization("Klingon");
    language().SetLocalization("polish");  // names are compared exactly
    EXPECT_EQ(engine::Localization::currentLanguage(), "Polish");
    EXPECT_EQ(language().selectedLanguage, 2) << "unchanged";
    EXPECT_EQ(savedLanguage(), "Polish");
    EXPECT_TRUE(log.contains("Unknown language refused: Klingon", engine::LogLevel::Warning));
}

TEST_F(SettingsTest, CyclingLanguagesWrapsBothWays) {
    startMainScene();
    KelLanguageController& lc = language();
    ASSERT_EQ(lc.selectedLanguage, 0);
    // There are 14 languages, indexes 0 to 13, and each step starts where the last one ended. From
    // 0, 15 gives 15 mod 14 = 1; from 1, -29 gives -28, which is 0. From 11, -14 gives -3, and
    // since % keeps the sign in C++, 14 must be added to get back to 11.
    const struct {
        int step, index;
        const char* shown;
    } steps[] = {{-1, 13, "Українська"}, {1, 0, "English"}, {0, 0, "English"},  {15, 1, "DEUTSCHE"},
                 {-29, 0, "English"},    {11, 11, "Español"}, {-14, 11, "Español"}, {3, 0, "English"}};
    for (const auto& s : steps) {
        EXPECT_EQ(lc.CycleLocalization(s.step), s.shown) << s.step;
        EXPECT_EQ(lc.selectedLanguage, s.index) << s.step;
        // The text shown is not the name the engine knows: index 1 shows "DEUTSCHE" but is
        // selected as "German".
        EXPECT_EQ(engine::Localization::currentLanguage(),
                  lc.availableLanguages[static_cast<std::size_t>(s.index)].localizationManagerName);
        EXPECT_EQ(savedLanguage(), engine::Localization::currentLanguage());
    }
}

TEST_F(SettingsTest, QualityCycleReturnsToTheStartAndFollowsTheEngine) {
    startMainScene();
    KelQualityController& qc = quality();
    ASSERT_EQ(qc.selectedQuality, 0);
    db().markForSaving = false;
    // The result is a translation key, not the text for the screen. With two levels, a step of 1
    // taken twice returns to the start, and -1 from 0 wraps to 1.
    EXPECT_EQ(qc.CycleQualityLevel(1), "UI.LOW");
    EXPECT_EQ(engine::QualitySettings::level(), 1);
    EXPECT_EQ(engine::QualitySettings::renderPipeline(), qc.qualityLevels.at(1));
    EXPECT_EQ(savedQuality(), 1);
    EXPECT_FALSE(db().markForSaving) << "the quality link requests no save";
    EXPECT_EQ(qc.CycleQualityLevel(1), "UI.HIGH");
    EXPECT_EQ(qc.selectedQuality, 0);
    EXPECT_EQ(engine::QualitySettings::level(), 0);
    EXPECT_EQ(engine::QualitySettings::renderPipeline(), qc.qualityLevels.at(0));
    EXPECT_EQ(qc.CycleQualityLevel(-1), "UI.LOW");
    EXPECT_EQ(qc.CycleQualityLevel(0), "UI.LOW");
    EXPECT_EQ(savedQuality(), 1);
}

TEST_F(SettingsTest, QualityCycleFailureWarnsAndReturnsNoKey) {
    startMainScene();
    // With an empty list there is no index to wrap to, so cycling has to give up with a warning.
    quality().availableQualityLevels.clear();
    engine::LogCapture log;
    EXPECT_EQ(quality().CycleQualityLevel(1), "");
    EXPECT_TRUE(log.contains("Error Cycling Quality Level: ", engine::LogLevel::Warning));
}

TEST_F(SettingsTest, SlowFirstSecondsDropToLowOnce) {
    // The limit is strict: 27.9 drops to level 1 while exactly 28.0 keeps level 0. The last case
    // shows that a fast device is not raised from a saved level 1 to 0.
    const struct {
        double fps;
        int savedLevel;
        int expectedLevel;
    } cases[] = {{27.9, 0, 1}, {28.0, 0, 0}, {60.0, 1, 1}};
    for (const auto& c : cases) {
        if (c.savedLevel != 0) {  // a previous run chose the level
            startMainScene();
            quality().ChangeQualityLevel(c.savedLevel);
            quitGame();
        }
        // One frame is enough to apply the saved level but too short for the measurement to change
        // it.
        startMainSceneAt(c.fps, 1);
        EXPECT_EQ(quality().selectedQuality, c.savedLevel) << "saved level applied on load";
        // About 2.5 simulated seconds: 69 more frames at 27.9, 70 at 28 and 150 at 60.
        for (int i = 0; i < static_cast<int>(2.5 * c.fps); ++i) engine::Runtime::instance().step(1.0 / c.fps);
        EXPECT_GT(quality().fps, 0.f);
        EXPECT_EQ(quality().selectedQuality, c.expectedLevel) << c.fps;
        EXPECT_EQ(engine::QualitySettings::level(), c.expectedLevel) << c.fps;
        EXPECT_EQ(savedQuality(), c.expectedLevel) << c.fps;

        // Measured once: slow frames later change nothing.
        quality().ChangeQualityLevel(0);
        // Ten seconds at 10 frames per second, far below the limit, starting from level 0 so that
        // a second drop would be visible.
        for (int i = 0; i < 100; ++i) engine::Runtime::instance().step(1.0 / 10);
        EXPECT_EQ(quality().selectedQuality, 0);
        quitGame();
        engine::QualitySettings::reset();
        // The save holds this case's level and would otherwise be loaded by the next one.
        std::filesystem::remove(savePath());
    }
}

}  // namespace
