/*
 * Wires one game manager by hand for each test, without loading a scene. Set-up clears the global
 * state, creates the manager and hangs each controller on its own new object, then stores the
 * pointers in the manager's fields, which is where a test reaches them through `gm`. Time moves
 * only when a test asks for it: `frames` steps the driver at 60 frames a second, while `jump`
 * advances the shared runtime by one long frame. Tear-down runs the same reset, so nothing is
 * carried into the next test.
 */
#pragma once
// A bare game manager with the controllers the HUD bars read, and helpers that
// build interface objects.
#include <gtest/gtest.h>

#include <string>

#include "../GameFixture.h"
#include "engine/core/screen.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/pen/KelAgilityPenController.h"
#include "game/agility/KelChampionshipController.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelWaitingAnimalController.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelLuckySpinController.h"
#include "game/economy/KelMissionsController.h"
#include "game/economy/KelShelterRatingController.h"
#include "game/rescue/CatchMinigameController.h"
#include "game/rescue/KelCarController.h"
#include "game/rescue/KelLostAnimalsController.h"
#include "game/shelter/KelBuildingController.h"
#include "game/tutorial/KelTutorialController.h"
#include "game/ui/KelUIController.h"

namespace hudtest {

class HudTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come first: the objects made below would otherwise be created in the old state and
        // then wiped, or share the world with objects of an earlier test.
        reset();
        gm = engine::GameObject::create("GameManager")->addComponent<KelGameManager>();
        gm->uiController = engine::GameObject::create("UI")->addComponent<KelUIController>();
        gm->missionsController = controller<KelMissionsController>();
        gm->ratingController = controller<KelShelterRatingController>();
        gm->carController = controller<KelCarController>();
        gm->luckySpinController = controller<KelLuckySpinController>();
        gm->buildingController = controller<KelBuildingController>();
        gm->waitingAnimalController = controller<KelWaitingAnimalController>();
        gm->lostAnimalsController = controller<KelLostAnimalsController>();
        gm->catchMinigameController = controller<CatchMinigameController>();
        gm->tutorialController = controller<KelTutorialController>();
        gm->championshipController = controller<KelChampionshipController>();
        gm->AgilityPenController = controller<KelAgilityPenController>();
        gm->animalController = controller<KelAnimalController>();
    }
    void TearDown() override { reset(); }

    // Static, so it uses no member of the fixture. It clears three separate stores: the game, the
    // loaded language table and the screen settings.
    static void reset() {
        gametest::resetGameState();
        engine::Localization::reset();
        engine::Screen::reset();
    }
    template <class T>
    static T* controller() {
        return engine::GameObject::create("Controller")->addComponent<T>();
    }
    // A child object holding a text.
    static engine::TextLabel* text(const std::string& name, engine::GameObject* parent, const std::string& value = "") {
        auto* label = engine::GameObject::create(name, parent)->addComponent<engine::TextLabel>();
        label->setText(value);
        return label;
    }
    static engine::GameObject* object(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::create(name, parent);
    }
    // Sets the level (and the balances) as the saved game does.
    void setLevel(std::uint32_t level) {
        // The two balances are passed as they stand at this moment, so a test that wants certain
        // amounts sets them before it calls this.
        gm->AssignValuesFromDatabase(level, 0, {3}, KelGameManager::Money, KelGameManager::GoldCoins, 0);
    }
    void frames(int n) { driver.runFrames(n); }
    // Runs one long frame, to move the clocks forward at once.
    static void jump(double seconds) { engine::Runtime::instance().step(seconds); }
    KelUIController& ui() { return *gm->uiController; }

    KelGameManager* gm = nullptr;
    engine::HeadlessDriver driver{60};
};

}  // namespace hudtest
