/*
 * Checks the shelter menu's HUD: labels that follow cages, pen animals and the car across the
 * screen, and buttons and marks that UpdateGUI switches by game state. A test first calls build,
 * which assembles a canvas, the menu and a camera by hand, and then places objects in front of
 * that camera with the at helper. Labels are registered with the menu and placed when a frame
 * runs, so positions are read only after frames. Button tests instead change the controllers'
 * state, call UpdateGUI and read the active flags. Objects handed to Destroy or dropped by the
 * menu are likewise checked after a frame.
 */
#include "engine/core/wall_clock.h"
#include "game/agility/championship/KelChampionshipControllerSettings.h"
#include "game/ui/KelUIShelterMenu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/shelter/KelDecorationItem.h"

#include <stdexcept>

#include "HudFixture.h"
#include "engine/core/log.h"
#include "engine/scene/camera.h"
#include "game/agility/pen/KelAgilityPenController.h"
#include "game/agility/pen/KelUIAgilityPenAnimalNameLabel.h"
#include "game/animals/KelAnimalData.h"
#include "game/animals/KelAnimal.h"
#include "game/rescue/car/KelUIUpgradeCarLabel.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Holds the hand-built menu and a count of the label copies its templates have made. The helpers
// at and plateOf go through the menu pointer, so build must run before either of them.
class ShelterMenuTest : public hudtest::HudTest {
protected:
    // Builds the HUD for a screen and a reference resolution.
    void build(int screenW, int screenH, Vector2 reference) {
        // The screen size is set before the canvas and camera exist, because both the canvas scale
        // and the conversion between screen and world points depend on it.
        engine::Screen::setSize(screenW, screenH);
        GameObject* canvas = object("UI_ShelterMenu");
        canvas->addComponent<engine::RectTransform>();
        canvas->addComponent<engine::Canvas>();
        canvas->addComponent<engine::CanvasScaler>()->setReferenceResolution(reference);
        GameObject* root = object("ShelterMenu", canvas);
        menu = root->addComponent<KelUIShelterMenu>();
        menu->NameplateHolder = object("Nameplates", root);
        menu->BuildMenuNotificationIcon = object("BuildMark", root);
        menu->WaitingAnimalsButton = object("Waiting", root);
        menu->WaitingAnimalsButtonImage = menu->WaitingAnimalsButton->addComponent<engine::Image>();
        menu->NewsButton = object("News", root);
        menu->NewsNotificationIcon = object("NewsMark", root);
        // The templates stand in for prefabs: the menu calls one whenever it needs a new label and
        // passes the parent to hang it under. They capture the fixture, so they must not be called
        // after it is gone.
        menu->nameplateTemplate = [this](GameObject* parent) { return nameplate("Nameplate", parent); };
        menu->wideNameplateTemplate = [this](GameObject* parent) { return nameplate("WideNameplate", parent); };
        menu->agilityPenAnimalNameLabelTemplate = [this](GameObject* parent) {
            ++copies;
            GameObject* o = object("AgilityName", parent);
            auto* label = o->addComponent<KelUIAgilityPenAnimalNameLabel>();
            label->rectTransform = o->addComponent<engine::RectTransform>();
            label->nameText = text("Text", o);
            return o;
        };
        // Labels are projected through this camera, the same one the at helper uses to turn screen
        // points into world positions.
        menu->cameraOverride = object("ShelterCamera")->addComponent<engine::Camera>();
        gm->uiController->shelterMenu = menu;
    }
    // Builds the child layout that labels are read through: the text lies under Frame, while Icon
    // is a direct child of the plate. Each call raises copies, so a test can tell whether a
    // refused registration still made an object.
    GameObject* nameplate(const std::string& name, GameObject* parent) {
        ++copies;
        GameObject* o = object(name, parent);
        o->addComponent<engine::RectTransform>();
        o->addComponent<engine::Button>();
        text("Text", object("Frame", o));
        object("Icon", o)->addComponent<engine::Image>();
        return o;
    }
    // A scene object standing where the camera shows the screen point.
    GameObject* at(Vector2 screenPoint, const std::string& name = "Cage") {
        GameObject* o = object(name);
        // This is the inverse of the projection the menu does: a world position at depth 10 that
        // the camera maps back to the given screen point.
        o->transform().setPosition(menu->cameraOverride->screenToWorldPoint({screenPoint.x, screenPoint.y, 10.f}));
        return o;
    }
    // The lookup uses at(), so asking for an object without a nameplate throws instead of adding
    // an empty entry to the menu's table.
    GameObject* plateOf(GameObject* sceneObject) { return menu->cageNamePlates.at(sceneObject).plate.get(); }
    static Vector2 anchored(GameObject* o) { return o->getComponent<engine::RectTransform>()->anchoredPosition(); }
    // The points go from screen to world and back in floating point, so they are compared within
    // 0.05 units instead of exactly.
    static void expectNear(Vector2 actual, Vector2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 0.05f);
        EXPECT_NEAR(actual.y, expected.y, 0.05f);
    }

    KelUIShelterMenu* menu = nullptr;
    int copies = 0;
};

// Offsets are in screen pixels and are added before dividing by the canvas scale. On the 1080 wide
// screen the scale is 1, so (500, 900) plus (-100, -350) gives (400, 550). On the 2160 wide one it
// is 2, so (1000, 1800) gives (900, 1450) and then (450, 725). The car label uses (100, -100):
// (1100, 1700) halves to (550, 850). An offset applied after scaling would give (400, 550) again
// on the larger screen.
TEST_F(ShelterMenuTest, LabelsFollowTheirObjectsWithScreenPixelOffsets) {
    struct Case {
        int screenW, screenH;
        Vector2 point;      // where the camera shows each object
        Vector2 nameplate;  // expected canvas position of a nameplate and of an agility label
        Vector2 car;        // expected canvas position of the car label
    };
    const Case cases[] = {
        {1080, 1920, {500, 900}, {400, 550}, {600, 800}},
        {2160, 3840, {1000, 1800}, {450, 725}, {550, 850}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenW);
        // Restarts the fixture by hand so each resolution gets a fresh scene. The calls stay
        // balanced, as the framework's own SetUp came before the loop and its TearDown follows the
        // test.
        TearDown();
        SetUp();
        build(c.screenW, c.screenH, {1080, 1920});
        GameObject* cage = at(c.point);
        menu->RegisterNewOnscreenButton(cage, "Rex", "DogIcon", nullptr);
        KelAnimal animal;
        // The label follows the animal's model, not the animal itself, so the model needs an
        // object at the tested point.
        animal.MyModel = at(c.point, "Body")->addComponent<KelAnimalModel>();
        KelUIAgilityPenAnimalNameLabel* agility = menu->RegisterAgilityPenAnimalNameLabel(&animal, nullptr);
        gm->carController->carPlacementPoint = at(c.point, "CarPoint");
        GameObject* carObject = object("CarLabel");
        carObject->addComponent<engine::RectTransform>();
        menu->RegisterUpgradeCarButton(carObject->addComponent<KelUIUpgradeCarLabel>());
        frames(1);
        expectNear(anchored(plateOf(cage)), c.nameplate);
        expectNear(agility->rectTransform->anchoredPosition(), c.nameplate);
        expectNear(anchored(carObject), c.car);
    }
}

TEST_F(ShelterMenuTest, NameplatesOfCagesSeenCloseTogetherDoNotCoverEachOther) {
    build(1920, 1080, {1920, 1080});
    // Three cages the camera shows almost at one point, and one far off that keeps its place.
    std::vector<GameObject*> cages;
    for (Vector2 point : {Vector2{900, 500}, Vector2{930, 510}, Vector2{880, 495}, Vector2{200, 200}})
        cages.push_back(at(point));
    for (GameObject* cage : cages) menu->RegisterNewOnscreenButton(cage, "Rex", "DogIcon", nullptr);
    // The spacing depends on plate size, so every plate gets the same 300 by 70 before the first
    // placement. With the offset alone, the first three would sit near (800, 150), (830, 160) and
    // (780, 145) and cover each other.
    for (GameObject* cage : cages) plateOf(cage)->getComponent<engine::RectTransform>()->setSizeDelta({300, 70});
    frames(1);
    for (std::size_t i = 0; i < cages.size(); ++i)
        for (std::size_t j = i + 1; j < cages.size(); ++j) {
            const Vector2 a = anchored(plateOf(cages[i])), b = anchored(plateOf(cages[j]));
            // Two plates of equal size are clear of each other once their centers differ by a full
            // width or a full height. One of the two is enough.
            EXPECT_TRUE(std::fabs(a.x - b.x) >= 300.f || std::fabs(a.y - b.y) >= 70.f)
                << "plates " << i << " and " << j << " overlap at " << a.x << "," << a.y << " and " << b.x << "," << b.y;
        }
    expectNear(anchored(plateOf(cages[3])), {100, -150});  // its point moved by the nameplate offset
    // A second pass over unchanged cages must give the same place. If the spacing started from the
    // last result instead of the cage's own point, plates would drift from frame to frame.
    frames(1);  // placed again each frame, the same way
    expectNear(anchored(plateOf(cages[3])), {100, -150});  // its point moved by the nameplate offset
}

TEST_F(ShelterMenuTest, LabelsStayPutWhileTheCatchMinigameRunsOrTheHudIsHidden) {
    build(1080, 1920, {1080, 1920});
    GameObject* cage = at({500, 900});
    menu->RegisterNewOnscreenButton(cage, "Rex", "DogIcon", nullptr);
    frames(1);
    const Vector2 first = anchored(plateOf(cage));
    // With the nameplate offset, screen point (700, 1000) belongs to canvas position (600, 650),
    // which is the value expected once the label may move again.
    const Vector3 moved = menu->cameraOverride->screenToWorldPoint({700, 1000, 10.f});

    gm->catchMinigameController->catchMinigameIsActive = true;
    cage->transform().setPosition(moved);
    frames(2);
    expectNear(anchored(plateOf(cage)), first);
    gm->catchMinigameController->catchMinigameIsActive = false;
    frames(1);
    expectNear(anchored(plateOf(cage)), {600, 650});

    // The cage goes back to its first point just before the menu is hidden. A label still at (600,
    // 650) therefore proves that hiding stops the updates, and its return to the first position
    // proves that showing resumes them.
    cage->transform().setPosition(menu->cameraOverride->screenToWorldPoint({500, 900, 10.f}));
    // Must exist before HideMenu is called, so that both log lines fall within the capture.
    engine::LogCapture log;
    menu->HideMenu();
    frames(2);
    expectNear(anchored(plateOf(cage)), {600, 650});
    menu->ShowMenu();
    frames(1);
    expectNear(anchored(plateOf(cage)), first);  // the table outlived the hiding
    EXPECT_TRUE(log.contains("Hiding Shelter Menu"));
    EXPECT_TRUE(log.contains("Showing Shelter Menu"));
}

// The cases show two separate ways to the button. One is at least one poster shown while the catch
// minigame is enabled. The other, tried with an active championship and the agility tutorial done,
// needs an animal in the pen, an unlocked championship or a shown preview.
TEST_F(ShelterMenuTest, NewsButtonRules) {
    struct Case {
        const char* name;
        int postersShown;
        bool catchEnabled, agilityDone, championshipActive, animalInPen, unlocked, preview;
        bool shown;
    };
    const Case cases[] = {
        {"new player", 0, true, false, false, false, false, false, false},
        {"one poster shown", 1, true, false, false, false, false, false, true},
        {"poster but catch minigame off", 1, false, false, false, false, false, false, false},
        {"championship, empty pen", 0, true, true, true, false, false, false, false},
        {"championship, animal in pen", 0, true, true, true, true, false, false, true},
        {"championship, pen, agility not done", 0, true, false, true, true, false, false, false},
        {"empty pen but unlocked", 0, true, true, true, false, true, false, true},
        {"empty pen but preview shown", 0, true, true, true, false, false, true, true},
    };
    build(1080, 1920, {1080, 1920});
    auto* penSlot = engine::GameObject::create("PenSlot")->addComponent<KelAgilityPenSlot>();
    gm->AgilityPenController->slots = {penSlot};
    KelAnimal penAnimal(std::make_shared<KelAnimalData>(Species::Dog, "Rex", 80, 80, 80, 80, 3, 3, 3, 3), nullptr,
                        static_cast<KelAgilityPenSlot*>(nullptr), "9", "Model", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gm->lostAnimalsController->showedLostAnimalPostersCount = c.postersShown;
        gm->catchMinigameController->catchMinigameEnabled = c.catchEnabled;
        // The agility tutorial counts as done when its list is empty, so a single default step is
        // enough to mark it unfinished.
        gm->tutorialController->agilityTutorials.assign(c.agilityDone ? 0 : 1, KelTutorialStep{});
        // The settings hold one championship without tracks, which gives index 0 below something
        // to refer to. Index -1 stands for no active championship.
        gm->championshipController->settings =
            KelChampionshipControllerSettings::Load(R"({"championships": [{"tracks": []}]})", nullptr);
        const engine::DateTime later = engine::WallClock::now().addDays(1);
        // A preview counts as shown when it has a real date, here one day ahead, while MaxValue
        // means there is none.
        gm->championshipController->OnDataLoaded(c.championshipActive ? 0 : -1, "", later, 0, c.unlocked,
                                                 c.preview ? later : engine::DateTime::MaxValue(), false);
        penSlot->animal = c.animalInPen ? &penAnimal : nullptr;
        // Starts from the opposite of the expected state, so a case passes only if UpdateGUI
        // really sets the button.
        menu->NewsButton->setActive(!c.shown);
        menu->UpdateGUI();
        EXPECT_EQ(menu->NewsButton->activeSelf(), c.shown);
    }

    // One item for sale at 300 money: affordable with 300, not with 299.
    auto stall = std::make_shared<KelDecorationItem>();
    stall->Id = "Stall";
    stall->_cost = 300;
    gm->buildingController->decorationMenuItems.push_back(stall);
    // This list gets a plain pointer, so the item has to be kept alive by a shared pointer for as
    // long as the entry is used.
    gm->buildingController->BuildMenuItems.push_back(stall.get());
    KelGameManager::Money = 300;
    gm->lostAnimalsController->lostAnimals.push_back(KelLostAnimal{});
    menu->UpdateGUI();
    EXPECT_TRUE(menu->NewsNotificationIcon->activeSelf());
    EXPECT_TRUE(menu->BuildMenuNotificationIcon->activeSelf());
    // Both marks were on a moment ago. Emptying the list of lost animals and taking one unit of
    // money must turn them off again, which shows that UpdateGUI also clears marks.
    gm->lostAnimalsController->lostAnimals.clear();
    penSlot->animal = nullptr;
    KelGameManager::Money = 299;
    menu->UpdateGUI();
    EXPECT_FALSE(menu->NewsNotificationIcon->activeSelf());
    EXPECT_FALSE(menu->BuildMenuNotificationIcon->activeSelf());
}

TEST_F(ShelterMenuTest, WaitingAnimalsButtonPicturesTheHeadOfTheQueue) {
    build(1080, 1920, {1080, 1920});
    auto& queue = gm->waitingAnimalController->waitingAnimals;
    gm->waitingAnimalController->WaitingAnimalIcons = {"WaitingAnimal0", "WaitingAnimal1", "WaitingAnimal2",
                                                       "WaitingAnimal3", "WaitingAnimal4", "WaitingAnimal5"};
    // With an empty queue there is no animal to picture, so the button is hidden.
    menu->UpdateGUI();
    EXPECT_FALSE(menu->WaitingAnimalsButton->activeSelf());

    struct Case {
        int iconIndex;
        const char* sprite;
    };
    for (const Case c : {Case{KelWaitingAnimal::FromLuckySpin, "WaitingAnimal0"}, Case{3, "WaitingAnimal3"}}) {
        queue.clear();
        queue.push_back(KelWaitingAnimal{"Cat", 0, c.iconIndex});
        // The second animal has icon 5, so a picture taken from the wrong end of the queue would
        // show WaitingAnimal5 and fail the check.
        queue.push_back(KelWaitingAnimal{"Dog", 0, 5});
        menu->UpdateGUI();
        EXPECT_TRUE(menu->WaitingAnimalsButton->activeSelf());
        EXPECT_EQ(menu->WaitingAnimalsButtonImage->spriteName(), c.sprite);
    }
    menu->OnWaitingAnimalsButtonClicked();
    // Compares addresses: the screen must be given the very entry at the head of the queue, not a
    // copy of it.
    EXPECT_EQ(ui().lastRareAnimal, &queue.front());
    EXPECT_EQ(queue.size(), 2u);  // peeked, not taken

    menu->OnBuildButtonClicked();
    menu->OnNewsButtonClicked();
    const std::vector<std::string> expected{"ShowNewRareAnimalNoRoomScreen", "ShowBuildMenu", "ShowNewsletterView"};
    // The whole list is compared, so besides the order of the three clicks this also shows that
    // the earlier UpdateGUI calls recorded no screen call.
    EXPECT_EQ(ui().calls, expected);
}

// Follows nameplates from registration to removal. The unknown-object rules differ by operation:
// UpdateNameplate returns false, whereas RemoveNameplate throws.
TEST_F(ShelterMenuTest, NameplatesAreOnePerObjectAndLeaveWithIt) {
    build(1080, 1920, {1080, 1920});
    GameObject* cage = at({500, 900});
    GameObject* pen = at({300, 300}, "Pen");
    int taps = 0;
    menu->RegisterNewOnscreenButton(cage, "Rex", "DogIcon", [&] { ++taps; });
    menu->RegisterNewOnscreenButton(pen, "Upgrade ( 2/6 )", "PenIcon", nullptr, true);
    GameObject* plate = plateOf(cage);
    // Each plate is named after its object.
    EXPECT_EQ(plate->name(), "Nameplate_Cage");
    EXPECT_EQ(plateOf(pen)->name(), "WideNameplate_Pen");
    EXPECT_EQ(plate->parent(), menu->NameplateHolder);
    EXPECT_EQ(plate->getComponentInChildren<engine::TextLabel>(true)->text(), "Rex");
    EXPECT_EQ(plate->find("Icon")->getComponent<engine::Image>()->spriteName(), "DogIcon");
    plate->getComponent<engine::Button>()->click();
    EXPECT_EQ(taps, 1);

    EXPECT_THROW(menu->RegisterNewOnscreenButton(cage, "Again", "DogIcon", nullptr), std::invalid_argument);
    // Still the two copies from the first registrations, so the duplicate was refused before a
    // plate was made for it.
    EXPECT_EQ(copies, 2);
    EXPECT_TRUE(menu->UpdateNameplate(cage, "Max"));
    EXPECT_EQ(plate->getComponentInChildren<engine::TextLabel>(true)->text(), "Max");
    GameObject* stranger = object("Stranger");
    EXPECT_FALSE(menu->UpdateNameplate(stranger, "Max"));
    EXPECT_THROW(menu->RemoveNameplate(stranger), std::out_of_range);

    // The raw pointer may not be used once the plate is destroyed, whereas a Ref can still be
    // asked whether its object is alive.
    engine::Ref<GameObject> plateRef(plate);
    menu->RemoveNameplate(cage);
    // The removed plate is checked after a frame, which gives its destruction time to take effect.
    frames(1);
    EXPECT_FALSE(plateRef.alive());
    EXPECT_FALSE(menu->UpdateNameplate(cage, "Max"));
    // Removal must also free the cage's entry in the table, otherwise this second registration
    // would throw as the duplicate did.
    menu->RegisterNewOnscreenButton(cage, "Bella", "DogIcon", nullptr);  // a new animal in the cage

    engine::Ref<GameObject> penPlate(plateOf(pen));
    // Two plates exist here, the new one of the cage and the wide one of the pen, and the reset
    // must drop both the table entries and the objects.
    menu->ResetNameplates();
    frames(1);
    EXPECT_TRUE(menu->cageNamePlates.empty());
    EXPECT_FALSE(penPlate.alive());
    EXPECT_FALSE(menu->UpdateNameplate(pen, "x"));
}

// The menu keeps a single car label. Registering another destroys the earlier object, moves the
// new one under the nameplate holder and resets its local position and scale.
TEST_F(ShelterMenuTest, SecondCarLabelReplacesTheFirst) {
    build(1080, 1920, {1080, 1920});
    auto makeLabel = [](const char* name) {
        GameObject* o = object(name);
        o->addComponent<engine::RectTransform>();
        // Position and scale start away from zero and one, so the checks at the end can tell that
        // registering reset them.
        o->transform().setLocalPosition({5, 6, 7});
        o->transform().setLocalScale({2, 2, 2});
        return o->addComponent<KelUIUpgradeCarLabel>();
    };
    KelUIUpgradeCarLabel* first = makeLabel("CarLabel1");
    menu->RegisterUpgradeCarButton(first);
    engine::Ref<GameObject> firstObject(&first->gameObject());
    KelUIUpgradeCarLabel* second = makeLabel("CarLabel2");
    menu->RegisterUpgradeCarButton(second);
    frames(1);
    EXPECT_FALSE(firstObject.alive());
    EXPECT_EQ(menu->upgradeCarLabel.get(), second);
    EXPECT_EQ(second->gameObject().parent(), menu->NameplateHolder);
    EXPECT_EQ(second->transform().localPosition(), Vector3::zero);
    EXPECT_EQ(second->transform().localScale(), Vector3::one);
}

TEST_F(ShelterMenuTest, AgilityPenLabelsAreOnePerAnimal) {
    build(1080, 1920, {1080, 1920});
    KelAnimal dog;
    dog.AnimalID = "a1";
    dog.myData->ChangeName("Rex");
    KelAnimal* tapped = nullptr;
    KelUIAgilityPenAnimalNameLabel* label =
        menu->RegisterAgilityPenAnimalNameLabel(&dog, [&](KelAnimal* a) { tapped = a; });
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->nameText->text(), "Rex");
    EXPECT_EQ(label->gameObject().parent(), menu->NameplateHolder);
    label->OnClick();
    EXPECT_EQ(tapped, &dog);

    // Unlike a duplicate nameplate, a second label for the same animal is refused with a null
    // result instead of an exception, and without making a copy.
    EXPECT_EQ(menu->RegisterAgilityPenAnimalNameLabel(&dog, nullptr), nullptr);
    EXPECT_EQ(copies, 1);

    EXPECT_TRUE(menu->RemoveAgilityPenAnimalNameLabel(&dog));
    EXPECT_FALSE(menu->RemoveAgilityPenAnimalNameLabel(&dog));

    // A slot that destroys the label itself frees the animal for a new one.
    label = menu->RegisterAgilityPenAnimalNameLabel(&dog, nullptr);
    ASSERT_NE(label, nullptr);
    // The label is destroyed here without telling the menu. After a frame its leftover entry must
    // no longer count as a label, or the animal could not get a new one.
    engine::Destroy(&label->gameObject());
    frames(1);
    EXPECT_NE(menu->RegisterAgilityPenAnimalNameLabel(&dog, nullptr), nullptr);
}

}  // namespace
