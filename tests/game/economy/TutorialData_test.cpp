#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "../GameFixture.h"
#include "engine/core/paths.h"
#include "engine/ui/ui_controls.h"
#include "game/rescue/map/KelUIMapMenu.h"
#include "game/tutorial/KelTutorialController.h"
#include "game/ui/KelUIController.h"

// The authored tutorial chains load with their screens; a step on a screen the game does not have is
// reported and left out, never moved to another screen.

namespace {

class TutorialDataTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        withTutorial = true;
        shipped = engine::Paths::resourcesPath();
    }
    void TearDown() override {
        engine::Paths::setResourcesPath(shipped);
        GameTest::TearDown();
    }
    // A copy of the shipped data whose tutorial is `tutorial`.
    void useTutorial(const nlohmann::json& tutorial) {
        const std::filesystem::path data = dataDir / "resources";
        std::filesystem::create_directories(data);
        for (const auto& entry : std::filesystem::directory_iterator(shipped))
            if (entry.path().filename() != "tutorial.json")
                std::filesystem::create_symlink(entry.path(), data / entry.path().filename());
        std::ofstream(data / "tutorial.json") << tutorial.dump();
        engine::Paths::setResourcesPath(data);
    }
    static nlohmann::json shippedTutorial(const std::filesystem::path& data) {
        return nlohmann::json::parse(std::ifstream(data / "tutorial.json"));
    }
    std::filesystem::path shipped;
};

TEST_F(TutorialDataTest, EveryShippedStepIsOnAScreenOfTheGame) {
    const nlohmann::json authored = shippedTutorial(shipped);
    engine::LogCapture log;
    startMainScene();
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    const KelTutorialController& t = *gm().tutorialController;
    EXPECT_EQ(t.mainTutorials.size(), authored["Main"].size());
    EXPECT_EQ(t.agilityTutorials.size(), authored["Agility"].size());
    ASSERT_FALSE(t.mapTutorials.empty());
    EXPECT_EQ(t.mapTutorials.front().uiLocation, UIScreen::MapMenu);
}

TEST_F(TutorialDataTest, AStepOnAnUnknownScreenIsReportedAndLeftOut) {
    nlohmann::json tutorial = shippedTutorial(shipped);
    ASSERT_GE(tutorial["Map"].size(), 2u);
    tutorial["Map"][0]["location"] = "MapMenuu";
    const std::string secondText = tutorial["Map"][1]["text"];
    useTutorial(tutorial);
    engine::LogCapture log;
    startMainScene();
    EXPECT_TRUE(log.contains("Tutorial step 0 of the Map chain is on \"MapMenuu\"", engine::LogLevel::Error));
    const KelTutorialController& t = *gm().tutorialController;
    ASSERT_EQ(t.mapTutorials.size(), tutorial["Map"].size() - 1);
    EXPECT_EQ(t.mapTutorials.front().textSerializationKey, secondText);
    EXPECT_NE(t.mapTutorials.front().uiLocation, UIScreen::ShelterMenu);
    EXPECT_EQ(t.mainTutorials.size(), tutorial["Main"].size());  // the other chains are whole
}

TEST_F(TutorialDataTest, TheAgilityChainLeadsFromTheMapToTheChampionshipEntry) {
    startMainScene();
    const std::vector<KelTutorialStep>& steps = gm().tutorialController->agilityTutorials;
    ASSERT_GE(steps.size(), 13u);
    EXPECT_EQ(steps.front().uiLocation, UIScreen::MapMenu);
    // The steps whose prices the tutorial makes free are on the screens that show those prices.
    EXPECT_EQ(steps[2].uiLocation, UIScreen::MapSearchMenu);
    EXPECT_EQ(steps[8].uiLocation, UIScreen::SelectNutriment);
    EXPECT_EQ(steps[10].uiLocation, UIScreen::GoToDinoTraining);
    EXPECT_EQ(steps[12].uiLocation, UIScreen::GoToChampionship);
    // Every element a step points at exists, and is a button the player can press (the search's options are
    // made when it first shows).
    gm().uiController->ShowMapMenu(true);
    gm().uiController->mapMenu->OnSearchButtonClicked();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].type != TutorialType::Box) continue;
        SCOPED_TRACE("agility step " + std::to_string(i) + " " + steps[i].uiElementPath);
        engine::GameObject* element = steps[i].UIElementToInteract();
        ASSERT_NE(element, nullptr);
        EXPECT_NE(element->getComponentInChildren<engine::Button>(true), nullptr);
    }
}

}  // namespace
