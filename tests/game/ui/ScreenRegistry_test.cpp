#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "../GameFixture.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalData.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUIRightMenu.h"
#include "game/ui/ScreenRegistry.h"
#include "game/ui/UICanvas.h"
#include "game/ui/UIMasterCanvas.h"

namespace {

TEST(UIScreenNames, EveryValueHasItsNameAndOnlyExactNamesAreKnown) {
    std::set<std::string> names;
    for (int i = 0; i < UIScreenCount; ++i) {
        const auto screen = static_cast<UIScreen>(i);
        SCOPED_TRACE(UIScreenName(screen));
        EXPECT_TRUE(names.insert(UIScreenName(screen)).second) << "a name used twice";
        EXPECT_EQ(UIScreenFromName(UIScreenName(screen)), screen);
    }
    EXPECT_STREQ(UIScreenName(UIScreen::ShelterMenu), "ShelterMenu");
    EXPECT_STREQ(UIScreenName(UIScreen::ChampionshipAfterRunFail), "ChampionshipAfterRunFail");
    for (int outside : {-1, UIScreenCount}) EXPECT_STREQ(UIScreenName(static_cast<UIScreen>(outside)), "Unknown");
    for (const char* unknown : {"", "Unknown", "shelterMenu", "ShelterMenu ", "Shelter", "UI_ShelterMenu", "44"}) {
        SCOPED_TRACE(unknown);
        EXPECT_EQ(UIScreenFromName(unknown), std::nullopt);
    }
}

TEST(ScreenRegistryRows, EachValueHasItsRowAndEachCanvasOneRow) {
    for (int i = 0; i < UIScreenCount; ++i) {
        const ScreenRow* row = ScreenRegistry::Of(static_cast<UIScreen>(i));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->screen, static_cast<UIScreen>(i));
    }
    EXPECT_EQ(ScreenRegistry::Of(static_cast<UIScreen>(UIScreenCount)), nullptr);
    std::set<std::string> canvases;
    for (const ScreenRow& row : ScreenRegistry::Rows()) {
        if (!row.canvas) continue;
        EXPECT_TRUE(canvases.insert(row.canvas).second) << row.canvas << " has two rows";
        EXPECT_EQ(ScreenRegistry::OfCanvas(row.canvas), &row);
        // A canvas that is not built is still there, empty: no screen that the scene holds is lost.
        if (row.build) {
            EXPECT_TRUE(row.Built()) << row.canvas;
        }
    }
    EXPECT_EQ(canvases.size(), 53u);  // every canvas the controller addresses by name
    EXPECT_EQ(ScreenRegistry::OfCanvas("UI_Nothing"), nullptr);
    EXPECT_FALSE(KelUIController::MustBeAnswered("UI_Nothing"));
    EXPECT_TRUE(KelUIController::IsScreenBuilt(UIScreen::MapMenu));
    EXPECT_TRUE(KelUIController::IsScreenBuilt(UIScreen::OfficeMenu));
}

class ScreenRegistryTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        frames(60);
    }
    KelUIController& ui() { return *gm().uiController; }
    BUI::UICanvas* canvasNamed(const std::string& name) {
        for (BUI::UICanvas* c : ui().masterCanvas->Canvases())
            if (c->CanvasName() == name) return c;
        return nullptr;
    }
    bool shown(const char* canvas) {
        for (BUI::UICanvas* c : ui().masterCanvas->FindVisibleCanvases())
            if (c->CanvasName() == canvas) return true;
        return false;
    }
};

// The interface builder follows the rows: each canvas is there, in the answer layer exactly when it must be
// answered, each built screen's component is set, and the master canvas holds no canvas without a row.
TEST_F(ScreenRegistryTest, TheBuiltInterfaceHasWhatEachRowSays) {
    for (const ScreenRow& row : ScreenRegistry::Rows()) {
        SCOPED_TRACE(row.canvas ? row.canvas : UIScreenName(*row.screen));
        if (row.component) {
            EXPECT_NE(row.component(ui()), nullptr) << "the builder left the component unset";
        }
        if (!row.canvas) continue;
        BUI::UICanvas* canvas = canvasNamed(row.canvas);
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(ui().masterCanvas->MustBeAnswered(*canvas), row.mustBeAnswered);
        EXPECT_EQ(KelUIController::MustBeAnswered(row.canvas), row.mustBeAnswered);
        // A built screen has content on its canvas (the backdrop of a screen that must be answered aside).
        const std::size_t empty = row.mustBeAnswered ? 1 : 0;
        if (row.build) {
            EXPECT_GT(canvas->gameObject().children().size(), empty);
        }
    }
    for (BUI::UICanvas* c : ui().masterCanvas->Canvases())
        EXPECT_NE(ScreenRegistry::OfCanvas(c->CanvasName()), nullptr) << c->CanvasName() << " has no row";
}

// A row's show step opens its screen without a subject: the screen becomes the active one (a popup keeps the
// active screen) and its canvas shows.
TEST_F(ScreenRegistryTest, EachShowStepOpensItsScreen) {
    for (const ScreenRow& row : ScreenRegistry::Rows()) {
        if (!row.show || !row.Built()) continue;
        SCOPED_TRACE(row.canvas ? row.canvas : UIScreenName(*row.screen));
        ui().ShowShelterMenu();
        frames(40);
        row.show(ui());
        frames(40);
        if (row.screen) {
            EXPECT_EQ(ui().ActiveScreen(), *row.screen) << UIScreenName(ui().ActiveScreen());
        }
        if (row.canvas) {
            EXPECT_TRUE(shown(row.canvas));
        }
        if (row.component) {
            EXPECT_TRUE(row.component(ui())->gameObject().activeInHierarchy());
        }
        if (row.mustBeAnswered) ui().masterCanvas->Hide(row.canvas);
        frames(40);
    }
}

// The right menu's buttons close the active screen by its row's hide step before they open theirs.
TEST_F(ScreenRegistryTest, LeavingAScreenThroughTheRightMenuClosesIt) {
    KelAnimal* animal = gm().animalController->animals.front().get();
    struct Case {
        const char* name;
        std::function<void()> open;
        const char* hide;  // the hide operation run, or null for none that records
    };
    const Case cases[] = {
        {"adoption menu", [&] { ui().ShowAdoptionMenu(animal, nullptr); }, "HideAdoptionMenu"},
        {"adoption candidate search",
         [&] {
             ui().ShowAdoptionMenu(animal, nullptr);
             ui().ShowFindAdoptionCandidateMenu();
         },
         "HideAdoptionMenu"},
        {"animal details", [&] { ui().ShowAnimalDetailsMenu(animal->AnimalID); }, "HideAnimalDetailsMenu"},
        {"stats menu", [&] { ui().ShowStatsMenu(StatType::Food, animal); }, "HideStatsMenu"},
        {"office", [&] { ui().ShowOfficeMenu(); }, "HideOfficeMenu"},
        {"shelter", [&] { ui().ShowShelterMenu(); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        frames(40);
        ui().calls.clear();
        ui().rightMenu->OnShelterButtonClicked();
        frames(40);
        ASSERT_GE(ui().calls.size(), 2u);
        EXPECT_EQ(ui().calls[0], "HideActiveMenu");
        EXPECT_EQ(ui().calls[1], c.hide ? c.hide : "ShowShelterMenu");
        EXPECT_EQ(ui().ActiveScreen(), UIScreen::ShelterMenu);
        // The adoption menu holds its animal's needs while it is open; they decay again once it is left.
        EXPECT_TRUE(animal->myData->allowForFoodDecrease);
        EXPECT_TRUE(animal->myData->allowForFunDecrease);
    }
}

}  // namespace
