/*
 * Drives the bottom and right HUD menus through their own calls and checks which objects they
 * show, how the locked box moves over time and which UI calls a click makes. Each fixture builds
 * its menu by hand from bare objects and hands it to the test UI, which records calls as strings.
 * A test sets the controllers to some state, refreshes the menu or lets it react, and reads the
 * objects back. Several run a frame first, because the menus finish their setup on it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "HudFixture.h"
#include "engine/core/log.h"
#include "game/animals/KelAnimal.h"
#include "game/services/ads/KelAdsController.h"
#include "game/ui/KelUIBottomMenu.h"
#include "game/ui/KelUIRightMenu.h"

namespace {

using engine::GameObject;

class BottomMenuTest : public hudtest::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        ASSERT_TRUE(engine::Localization::load());
        GameObject* root = object("UI_BottomMenu");
        menu = root->addComponent<KelUIBottomMenu>();
        menu->NoAdsButton = object("NoAds", root);
        menu->UpdateCarButton = object("UpgradeCar", root);
        menu->FreePrizeButton = object("FreePrize", root);
        prizeButton = menu->FreePrizeButton->addComponent<engine::Button>();
        menu->FreePrizeNotificationIcon = object("Mark", menu->FreePrizeButton);
        menu->freePrizeRosette = object("Rosette", menu->FreePrizeButton);
        menu->freePrizePadlock = object("Padlock", menu->FreePrizeButton);
        for (const char* name : {"Picture", "Ribbon"})
            menu->freePrizeImages.push_back(object(name, menu->FreePrizeButton)->addComponent<engine::Image>());
        GameObject* box = object("Locked", root);
        menu->lockedContainer = box->addComponent<engine::RectTransform>();
        menu->lockedContainer->setSizeDelta({140, 80});
        menu->lockedText = text("Text", box);
        ui().bottomMenu = menu;
    }
    float width() const { return menu->lockedContainer->sizeDelta().x; }
    float textAlpha() const { return menu->lockedText->alpha(); }
    // True only when each image is gray, so EXPECT_FALSE(gray()) proves that at least one image
    // has its colour, not that both have.
    bool gray() const {
        for (const engine::Image* image : menu->freePrizeImages)
            if (image->materialFloat(menu->grayMaterial) != 1.f) return false;
        return true;
    }
    // Level 8 unlocks the lucky spin. With the free spin then used up, the button is locked until
    // tomorrow, which is the state the locked box tests need.
    void useTheDaysFreeSpin() {
        setLevel(8);
        gm->luckySpinController->freeSpinUsed = true;
        menu->UpdateFreePrizeButton();
    }

    KelUIBottomMenu* menu = nullptr;
    engine::Button* prizeButton = nullptr;
};

TEST_F(BottomMenuTest, FreePrizeButtonFollowsTheLuckySpinAndTheLevelUp) {
    setLevel(7);
    frames(1);  // registers the level-up action
    // Switched off so that the refresh has to switch it back on: the button stays clickable even
    // while its prize is locked.
    prizeButton->setInteractable(false);
    menu->UpdateFreePrizeButton();
    EXPECT_TRUE(prizeButton->interactable());
    EXPECT_TRUE(gray());
    EXPECT_FALSE(menu->freePrizeRosette->activeSelf());
    EXPECT_FALSE(menu->FreePrizeNotificationIcon->activeSelf());
    EXPECT_TRUE(menu->lockedContainer->gameObject().activeSelf());
    EXPECT_EQ(width(), 140.f);
    EXPECT_EQ(menu->lockedText->text(), engine::Localization::get("UI.SPECIALREWARDUNLOCKED"));

    // The test makes no UpdateFreePrizeButton call after this, so the refresh has to come from the
    // action registered in the first frame.
    gm->LevelUP();  // level 8 unlocks the lucky spin
    EXPECT_FALSE(gray());
    EXPECT_TRUE(menu->freePrizeRosette->activeSelf());
    EXPECT_TRUE(menu->FreePrizeNotificationIcon->activeSelf());
    EXPECT_FALSE(menu->lockedContainer->gameObject().activeSelf());

    gm->luckySpinController->freeSpinUsed = true;
    menu->UpdateFreePrizeButton();
    EXPECT_TRUE(gray());
    EXPECT_FALSE(menu->freePrizeRosette->activeSelf());
    EXPECT_FALSE(menu->FreePrizeNotificationIcon->activeSelf());
    EXPECT_TRUE(menu->lockedContainer->gameObject().activeSelf());
    EXPECT_EQ(menu->lockedText->text(), engine::Localization::get("UI.COMEBACKTOMORROW"));
    EXPECT_FALSE(menu->freePrizePadlock->activeSelf());  // never shown
}

TEST_F(BottomMenuTest, LockedBoxClosesThreeSecondsAfterTheLastTap) {
    struct Case {
        const char* name;
        int secondTapAfter;  // frames after the first tap; 0: a single tap
    };
    for (const Case c : {Case{"single tap", 0}, Case{"second tap", 120}}) {
        SCOPED_TRACE(c.name);
        // Gives each case a fresh fixture, so no timer or open box is carried over. The pairing
        // stays even, because the test framework has already run SetUp once and runs TearDown once
        // more at the end.
        TearDown();
        SetUp();
        useTheDaysFreeSpin();
        frames(1);
        // Cleared so that the text checked next must come from the tap and not from the earlier
        // refresh.
        menu->lockedText->setText("");
        menu->ShowLockedContainerSequence();
        EXPECT_EQ(menu->lockedText->text(), engine::Localization::get("UI.COMEBACKTOMORROW"));
        frames(20);
        EXPECT_FLOAT_EQ(width(), 404.f);
        EXPECT_FLOAT_EQ(textAlpha(), 1.f);
        if (c.secondTapAfter > 0) {
            frames(c.secondTapAfter - 20);
            menu->ShowLockedContainerSequence();
        }
        // The box should start closing about 180 frames after the last tap, three seconds at 60 a
        // second, and is checked at 175 and 185. After a single tap 20 frames have run, so 155
        // more reach 175. A second tap at frame 120 is followed by the full 175, which is frame
        // 295 after the first tap, when a timer that had not restarted would long have closed the
        // box.
        frames(175 - (c.secondTapAfter > 0 ? 0 : 20));
        EXPECT_TRUE(menu->lockedContainerIsVisible);
        EXPECT_FLOAT_EQ(width(), 404.f);
        frames(10);
        // The flag drops when the closing starts; width and text need the further frames below to
        // get back to 140 and 0.
        EXPECT_FALSE(menu->lockedContainerIsVisible);
        frames(20);
        EXPECT_FLOAT_EQ(width(), 140.f);
        EXPECT_FLOAT_EQ(textAlpha(), 0.f);
    }
}

TEST_F(BottomMenuTest, LockedBoxClosesAtOnceWhenTheBarIsHidden) {
    useTheDaysFreeSpin();
    frames(1);
    menu->ShowLockedContainerSequence();
    // Five frames leave the box partly open. Hide must then close it within the call itself, as no
    // frame runs before the checks.
    frames(5);
    menu->Hide();
    EXPECT_FALSE(menu->lockedContainerIsVisible);
    EXPECT_EQ(width(), 140.f);
    EXPECT_EQ(textAlpha(), 0.f);
    frames(30);  // the opening does not resume
    EXPECT_EQ(width(), 140.f);

    menu->Show();
    menu->ShowLockedContainerInstant();
    EXPECT_EQ(width(), 404.f);
    EXPECT_EQ(textAlpha(), 1.f);
    EXPECT_TRUE(menu->lockedContainerIsVisible);
}

TEST_F(BottomMenuTest, ButtonsNeedTheirFeature) {
    KelCarController* car = gm->carController;
    struct CarCase {
        bool active, enabled;
        int level;
        bool shown;
    };
    // The upgrade button shows only if it is asked for, the car system is enabled and the car
    // level is at least 1. The second case meets all three conditions, and each of the others
    // breaks exactly one.
    for (const CarCase c : {CarCase{true, true, 0, false}, CarCase{true, true, 1, true}, CarCase{true, false, 1, false},
                            CarCase{false, true, 1, false}}) {
        car->systemEnabled = c.enabled;
        car->carLevel = c.level;
        // Starts from the opposite of the expected state, so a call that did nothing would fail.
        menu->UpdateCarButton->setActive(!c.shown);
        menu->SetUpgradeCarButtonActive(c.active);
        EXPECT_EQ(menu->UpdateCarButton->activeSelf(), c.shown) << c.level << c.enabled << c.active;
    }
    menu->SetFreePrizeButtonActive(true);
    EXPECT_TRUE(menu->FreePrizeButton->activeSelf());
    gm->luckySpinController->systemEnabled = false;
    menu->SetFreePrizeButtonActive(true);
    EXPECT_FALSE(menu->FreePrizeButton->activeSelf());

    // Without a controller the feature counts as off, so asking for the button must neither show
    // it nor crash.
    gm->carController = nullptr;
    gm->luckySpinController = nullptr;
    menu->SetUpgradeCarButtonActive(true);
    menu->SetFreePrizeButtonActive(true);
    EXPECT_FALSE(menu->UpdateCarButton->activeSelf());
    EXPECT_FALSE(menu->FreePrizeButton->activeSelf());

    // The no-ads state is the ads controller's (kept inactive here: its ad services do not start).
    engine::GameObject* adsObject = engine::GameObject::create("AdsController");
    adsObject->setActive(false);
    gm->adsController = adsObject->addComponent<KelAdsController>();
    KelAdsController::InterstitialAdsActive = false;
    menu->UpdateGUI();
    EXPECT_FALSE(menu->NoAdsButton->activeSelf());
    KelAdsController::InterstitialAdsActive = true;
    menu->UpdateGUI();
    EXPECT_TRUE(menu->NoAdsButton->activeSelf());

    menu->OnNoAdsButtonClicked();
    EXPECT_EQ(ui().calls, std::vector<std::string>{"ShowBuyVipScreen"});
    EXPECT_FALSE(ui().lastVipExit);
}

class RightMenuTest : public hudtest::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        GameObject* root = object("UI_RightMenu");
        menu = root->addComponent<KelUIRightMenu>();
        // The references let one call fill two of the menu's fields. The order of the calls below
        // fixes the indices that expectSelected uses: 0 shelter, 1 animals, 2 map, 3 office.
        auto pair = [&](const std::string& name, GameObject*& normal, GameObject*& selected) {
            normal = object(name + "Normal", root);
            selected = object(name + "Selected", root);
            selected->setActive(false);
            pairs.push_back({normal, selected});
        };
        pair("Shelter", menu->shelterButtonNormal, menu->shelterButtonSelected);
        pair("Animals", menu->animalsButtonNormal, menu->animalsButtonSelected);
        pair("Map", menu->mapButtonNormal, menu->mapButtonSelected);
        pair("Office", menu->officeButtonNormal, menu->officeButtonSelected);
        for (int i = 0; i < 2; ++i) menu->animalButtonWarningIndicators.push_back(object("Warning", root));
        ui().rightMenu = menu;
    }
    // Only the pair at `selected` (-1: none) shows its selected form.
    void expectSelected(int selected) {
        for (int i = 0; i < static_cast<int>(pairs.size()); ++i) {
            EXPECT_EQ(pairs[i].first->activeSelf(), i != selected) << i;
            EXPECT_EQ(pairs[i].second->activeSelf(), i == selected) << i;
        }
    }

    KelUIRightMenu* menu = nullptr;
    std::vector<std::pair<GameObject*, GameObject*>> pairs;  // shelter, animals, map, office
};

TEST_F(RightMenuTest, SelectionShowsOnePairSelectedAtATime) {
    // Even an option that has a pair throws here, because the menu does not know its pairs until
    // its first frame has run.
    EXPECT_THROW(menu->SelectButton(RightMenuOption::Map), std::out_of_range);  // before the first frame
    menu->shelterButtonNormal->setActive(false);
    menu->shelterButtonSelected->setActive(true);
    frames(1);
    expectSelected(0);  // the first frame takes the shelter pair as current without switching

    struct Step {
        RightMenuOption option;
        int pair;
    };
    for (const Step s : {Step{RightMenuOption::Animals, 1}, Step{RightMenuOption::Map, 2},
                         Step{RightMenuOption::Office, 3}, Step{RightMenuOption::Office, 3},
                         Step{RightMenuOption::Shelter, 0}}) {
        menu->SelectButton(s.option);
        expectSelected(s.pair);
    }
    // Shop has no pair. The throw comes after the current pair is deselected, so no pair is left
    // selected, yet the menu can still select Map afterwards.
    EXPECT_THROW(menu->SelectButton(RightMenuOption::Shop), std::out_of_range);
    expectSelected(-1);  // the current pair went back to normal first
    menu->SelectButton(RightMenuOption::Map);
    menu->DeselectSelectedButton();
    expectSelected(-1);
}

TEST_F(RightMenuTest, WarningMarksFollowTheRoster) {
    auto& roster = gm->animalController->animals;
    roster.push_back(std::make_unique<KelAnimal>());
    // Set before the first frame, which has to pick it up unasked. The later change back is
    // followed by an explicit update call instead.
    roster.back()->Status().HealthWarningStatus = true;
    frames(1);
    for (GameObject* mark : menu->animalButtonWarningIndicators) EXPECT_TRUE(mark->activeSelf());
    roster.back()->Status().HealthWarningStatus = false;
    menu->UpdateAnimalWarningIndicator();
    for (GameObject* mark : menu->animalButtonWarningIndicators) EXPECT_FALSE(mark->activeSelf());
}

TEST_F(RightMenuTest, ButtonsOpenTheirScreens) {
    using Calls = std::vector<std::string>;
    struct Case {
        const char* name;
        std::function<void()> click;
        Calls calls;
    };
    KelUIRightMenu* m = menu;
    // The order inside each list matters: the active menu is hidden before the new screen is
    // shown. The shop is the exception and opens without hiding anything.
    const Case cases[] = {
        {"shelter", [m] { m->OnShelterButtonClicked(); }, Calls{"HideActiveMenu", "ShowShelterMenu"}},
        {"animals", [m] { m->OnAnimalsMenuButtonClicked(); }, Calls{"HideActiveMenu", "ShowAnimalsMenu"}},
        {"office", [m] { m->OnOfficeButtonClicked(); }, Calls{"HideActiveMenu", "ShowOfficeMenu"}},
        {"map", [m] { m->OnMapButtonClicked(); }, Calls{"HideActiveMenu", "ShowMapMenu(false)"}},
        {"shop", [m] { m->OnShopButtonClicked(); }, Calls{"ShowPremiumShop"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui().calls.clear();
        c.click();
        EXPECT_EQ(ui().calls, c.calls);
    }
    EXPECT_EQ(ui().lastShopType, ShopScreenType::PremiumShopFromRightMenu);

    // Created after the table has run, so it captures the messages of the one click below and not
    // those of the animals case.
    engine::LogCapture log;
    menu->OnAnimalsMenuButtonClicked();
    ASSERT_GE(log.records().size(), 2u);
    EXPECT_TRUE(log.contains("Animal button clicked"));
    EXPECT_TRUE(log.contains("Animal button finished"));
}

}  // namespace
