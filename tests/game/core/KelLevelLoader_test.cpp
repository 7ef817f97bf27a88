/*
 * Checks how the boot scene turns load progress into a bar and a percentage, and that it gives way
 * to the main scene.
 */
#include <gtest/gtest.h>

#include "../GameFixture.h"
#include "game/core/KelLevelLoader.h"

namespace {

// Progress is divided by 0.9 and capped at 1: 0.45 fills half the bar, and 1.0 would otherwise
// give about 111%.
TEST(LevelLoaderDisplay, ProgressMapsToBarAndEvenRoundedPercent) {
    struct Case {
        float loadProgress;
        float bar;
        const char* label;
    } cases[] = {
        {0.45f, 0.5f, "50%"}, {0.9f, 1.0f, "100%"}, {1.0f, 1.0f, "100%"}, {0.0f, 0.0f, "0%"},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(KelLevelLoader::DisplayedProgress(c.loadProgress), c.bar) << c.loadProgress;
        EXPECT_EQ(KelLevelLoader::PercentText(KelLevelLoader::DisplayedProgress(c.loadProgress)), c.label);
    }
    // 12.5 goes to the even 12, where rounding halves up would give 13.
    EXPECT_EQ(KelLevelLoader::PercentText(0.125f), "12%");
    EXPECT_EQ(KelLevelLoader::PercentText(0.135f), "14%");
}

using LevelLoaderBoot = gametest::GameTest;

TEST_F(LevelLoaderBoot, BootSceneShowsProgressThenReplacesItselfWithTheMainScene) {
    GameScenes::Register();
    engine::SceneManager::loadScene(GameScenes::BootSceneIndex);
    auto* loader = engine::SceneManager::findObjectOfType<KelLevelLoader>();
    ASSERT_NE(loader, nullptr);
    // The label goes away with the boot scene, so a Ref is needed to ask about it afterwards.
    engine::Ref<engine::TextLabel> label(loader->progressText);
    frames(2);
    EXPECT_GT(label->text().size(), 0u);
    EXPECT_TRUE(driver.runUntil([] { return KelGameManager::instance.alive(); }, 30));
    EXPECT_FALSE(label.alive());
    EXPECT_EQ(engine::SceneManager::sceneCount(), 1);
    EXPECT_EQ(engine::SceneManager::activeScene()->name(), GameScenes::MainSceneName);
}

}  // namespace
