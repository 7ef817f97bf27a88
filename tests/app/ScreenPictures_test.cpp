// Every picture a screen names draws: each shown image either names a sprite the
// sprite descriptions know or shows a picture with something in it, and such a
// picture shows in the frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../game/GameFixture.h"
#include "app/Screenshot.h"
#include "app/UiInspector.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/png_codec.h"
#include "engine/render/sprite_art.h"
#include "engine/scene/camera.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelPhotoModeController.h"
#include "game/animals/KelUIGalleryScreen.h"
#include "game/animals/KelUIPhotoModeMenu.h"
#include "game/animals/KelUIPhotoModeOutfitScreen.h"
#include "game/care/KelUIMinigameMenu.h"
#include "game/care/KelUINewToolSelectElement.h"
#include "game/care/KelUIToolSelectMenu.h"
#include "game/core/KelCameraController.h"
#include "game/rescue/car/KelUICarUpgradePopup.h"
#include "game/rescue/lostpets/KelLostAnimal.h"
#include "game/rescue/map/KelUIMapMenu.h"
#include "game/services/platform/KelAdditionalContentScreens.h"
#include "game/services/platform/KelAssetsController.h"
#include "game/rescue/lostpets/KelLostAnimalsController.h"
#include "game/shelter/KelUIBuildMenu.h"
#include "game/shelter/KelUICageUpgradeMenu.h"
#include "game/shelter/KelUIPenUpgradeMenu.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUITopMenu.h"

namespace fs = std::filesystem;

namespace {

// The object's path from its scene root.
std::string pathOf(const engine::GameObject& o) {
    // Names are put in front while walking up, so the path reads from the root down. The `root`
    // prefixes in the screen table rely on this form.
    std::string path = o.name();
    for (const engine::GameObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// True when every pixel of the texture has the same colour.
bool oneColour(const engine::Texture2D& t) {
    const auto& d = t.data();
    // The data is read as three bytes a pixel. The first pixel is the reference, so the scan
    // starts at byte 3, and a texture with a single pixel counts as one colour.
    for (std::size_t i = 3; i + 2 < d.size(); i += 3)
        if (d[i] != d[0] || d[i + 1] != d[1] || d[i + 2] != d[2]) return false;
    return true;
}

// Starts the main scene for each test and offers two kinds of helpers: the public ones add data
// that a screen needs before it opens, the protected ones inspect what is shown afterwards.
class ScreenPicturesTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ::setenv("XDG_PICTURES_DIR", (dataDir / "Pictures").c_str(), 1);
        engine::Screen::setSize(960, 540);
        startMainScene();
        frames(40);
        // A fatal failure here keeps the test body from running, so `front()` is not called on an
        // empty list.
        ASSERT_FALSE(gm().animalController->animals.empty());
        animal = gm().animalController->animals.front().get();
        // Without descriptions `faults` would report each named sprite that has no texture, so
        // setup stops here with one clear message instead.
        ASSERT_TRUE(SharedFrameRenderer().sprites().describes("White")) << "no sprite descriptions loaded";
    }
    // Environment variables belong to the whole process. Removing this one keeps later tests in
    // the same program from looking into this test's folder.
    void TearDown() override {
        ::unsetenv("XDG_PICTURES_DIR");
        GameTest::TearDown();
    }
    KelUIController& ui() { return *gm().uiController; }

public:
    // A saved photo of the first animal in the album.
    void addPhoto() {
        // The album lies under the directory that SetUp put into XDG_PICTURES_DIR.
        const fs::path album = dataDir / "Pictures" / "LorvalePhotos";
        fs::create_directories(album);
        const fs::path file = album / "Photo.png";
        // Columns 0 to 23 become red and 24 to 47 stay green. A picture in a single colour would
        // itself be reported as blank by `faults`.
        engine::Texture2D picture(48, 36, engine::Color::green);
        for (int x = 0; x < 24; ++x)
            for (int y = 0; y < 36; ++y) picture.setPixel(x, y, engine::Color::red);
        // A failed ASSERT leaves only this helper, not the test that called it; the photo is then
        // missing from the list and the screen opens without it.
        ASSERT_TRUE(engine::savePng(file, picture));
        KelPhotoModeController& photos = *gm().photoModeController;
        // The entry goes straight into the controller's list, at the end, so the list has to be
        // sorted again afterwards. It carries the species of `animal`, which the gallery cases
        // pass to `Show`.
        photos.photos.push_back({file.string(), engine::WallClock::now(), animal->Name(), animal->Species()});
        photos.SortPhotosDataList();
    }

    // One lost-pet poster of each type, all shown in the newsletter.
    void addPosters() {
        using Type = KelLostAnimal::PosterTypes;
        // The ids run from 1 to 3 and also make the names differ: Rex1, Rex2, Rex3.
        int id = 1;
        for (Type type : {Type::Free, Type::Ad, Type::Premium}) {
            KelLostAnimal poster;
            poster.ID = id++;
            poster.InitialPosterType = poster.PosterType = type;
            poster.AnimalName = "Rex" + std::to_string(poster.ID);
            poster.AnimalModel = "DogBeagle";
            poster.RewardCoins = 5;
            poster.RewardMoney = 350;
            // Three days ahead keeps the posters from running out during the test.
            poster.ExpiredDateTime = engine::WallClock::now().addDays(3);
            poster.CatchAnimalScene = gm().lostAnimalsController->FindCatchAnimalScene("Park");
            gm().lostAnimalsController->lostAnimals.push_back(poster);
        }
    }

protected:
    // True when the sprite draws a mark of its own in the middle of the object while
    // the object's label shows a text there too.
    static bool coveredByOwnLabel(const engine::Image& img, engine::GlRenderer& renderer) {
        // A style with neither symbol nor label has no mark that a text could cover.
        const engine::SpriteStyle& style = renderer.sprites().style(img.spriteName());
        if (style.symbol.empty() && style.label.empty()) return false;
        for (engine::GameObject* child : img.gameObject().children()) {
            // Only a direct child with exactly this name counts, and only while it is active;
            // texts deeper down or named otherwise are not looked at.
            if (child->name() != "Label" || !child->activeInHierarchy()) continue;
            const auto* label = child->getComponent<engine::TextLabel>();
            if (label && !label->text().empty()) return true;
        }
        return false;
    }

    // What is wrong with the pictures shown now under `root` (every canvas when empty), one line each.
    std::vector<std::string> faults(const std::string& root) {
        engine::GlRenderer& renderer = SharedFrameRenderer();
        // One frame is rendered before the loop and each area check reads from it, so nothing in
        // the loop may change the scene.
        const engine::RgbaImage& frame = renderer.render();
        std::vector<std::string> out;
        for (engine::Image* img : engine::SceneManager::findObjectsOfType<engine::Image>()) {
            // Images that are switched off, outside a canvas or almost fully transparent show
            // nothing, so they cannot be at fault.
            if (!img->isActiveAndEnabled() || !img->canvas() || img->effectiveAlpha() <= 0.01f) continue;
            const auto* rect = img->rectTransform();
            if (!rect || rect->screenRect().width < 2.f || rect->screenRect().height < 2.f) continue;
            const std::string where = pathOf(img->gameObject());
            // A plain prefix comparison: an empty root has length 0 and matches each path. It does
            // not stop at a slash, so a root also matches siblings whose names merely begin the
            // same way.
            if (where.compare(0, root.size(), root) != 0) continue;
            const auto texture = img->texture();
            // An image without a texture depends on its sprite name, so the name is checked
            // instead of pixels. An image with no sprite name is not reported as undescribed.
            if (!texture) {
                if (!img->spriteName().empty() && !renderer.sprites().describes(img->spriteName()))
                    out.push_back(where + ": the sprite \"" + img->spriteName() + "\" is not described");
                else if (coveredByOwnLabel(*img, renderer))
                    out.push_back(where + ": the mark of \"" + img->spriteName() + "\" lies under its label");
                continue;
            }
            // The texture itself is checked before the frame, so a blank source is told apart from
            // a good picture that fails to appear on the screen.
            if (texture->empty() || oneColour(*texture)) {
                out.push_back(where + ": its picture is blank");
                continue;
            }
            // The picture shows: its area of the frame is not one colour.
            const engine::Rect r = rect->screenRect();
            // Gathers the different colours found in the image's area; two are enough to prove
            // that something shows.
            std::set<std::uint32_t> colours;
            // One pixel is left out on each side, since edges may blend with the neighbours, and
            // the area is clipped to the frame. With yMin 10 and yMax 20 the rows read are 11 to
            // 18.
            for (int y = std::max(0, static_cast<int>(r.yMin()) + 1); y < std::min(frame.height(), static_cast<int>(r.yMax()) - 1); ++y)
                for (int x = std::max(0, static_cast<int>(r.xMin()) + 1); x < std::min(frame.width(), static_cast<int>(r.xMax()) - 1); ++x)
                    colours.insert(frame.atScreen(x, y));
            // An area with no pixels, such as one wholly outside the frame, leaves the set empty.
            // That is not a fault, hence the test for exactly 1.
            if (colours.size() == 1) out.push_back(where + ": its area of the frame is blank");
        }
        return out;
    }

    // The shown controls whose rectangles overlap one of `subjects` (paths ending so) by more
    // than a few pixels; a control and the controls inside it do not count.
    static std::vector<std::string> overlaps(const std::vector<std::string>& subjects) {
        // Matches the end of the path, so "TabBar/OfficeButton" finds the button wherever the bar
        // hangs. The length is tested first because the subtraction would wrap around for a path
        // shorter than the subject.
        const auto isSubject = [&](const std::string& path) {
            for (const std::string& s : subjects)
                if (path.size() >= s.size() && path.compare(path.size() - s.size(), s.size(), s) == 0) return true;
            return false;
        };
        struct Shown {
            std::string path;
            engine::Rect r;
        };
        std::vector<Shown> shown;
        for (const auto& e : UiInspector::VisibleElements()) {
            const std::string path = e["path"];
            // Texts take part only when they are subjects themselves; otherwise each caption lying
            // on a control would be compared too.
            if (e["kind"] == "Text" && !isSubject(path)) continue;
            engine::GameObject* o = UiInspector::Find(path);
            if (!o || !o->getComponent<engine::RectTransform>()) continue;
            shown.push_back({path, o->getComponent<engine::RectTransform>()->screenRect()});
        }
        std::vector<std::string> out;
        // Starting `j` after `i` looks at each pair once and never compares a control with itself.
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const Shown &a = shown[i], &b = shown[j];
                if (!isSubject(a.path) && !isSubject(b.path)) continue;
                // The added slash makes this a test for a real ancestor: "Tabs/Tab" is not taken
                // for the parent of "Tabs/Tab0".
                if (b.path.compare(0, a.path.size() + 1, a.path + "/") == 0 ||
                    a.path.compare(0, b.path.size() + 1, b.path + "/") == 0)
                    continue;
                // Width and height of the shared area, negative when the two lie apart. If one
                // spans x from 0 to 100 and the other from 97 to 150, `w` is 3 and the pair
                // passes; starting at 90 gives 10, which is reported if `h` is above 4 as well.
                const float w = std::min(a.r.xMax(), b.r.xMax()) - std::max(a.r.xMin(), b.r.xMin());
                const float h = std::min(a.r.yMax(), b.r.yMax()) - std::max(a.r.yMin(), b.r.yMin());
                if (w > 4.f && h > 4.f) out.push_back(a.path + " and " + b.path);
            }
        return out;
    }

    // Borrowed from the controller's list, which keeps ownership, so it is valid only as long as
    // the animal stays in that list.
    KelAnimal* animal = nullptr;
};

// One row of the screen table. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct ScreenCase {
    const char* name;
    // Receives the fixture as well, so that a row can call `addPhoto` or `addPosters` before it
    // opens its screen.
    std::function<void(ScreenPicturesTest&, KelUIController&, KelAnimal*)> open;
    const char* root = "";  // the screen's own objects, where it opens over another one
};

// Joins the started game with one table row, so each screen gets a fresh fixture and cannot be
// affected by the one before it.
class EveryScreen : public ScreenPicturesTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(EveryScreen, DrawsEveryPictureItNames) {
    // The row's function only opens the screen; the game then runs for a second, so that it has
    // been updated before it is judged.
    GetParam().open(*this, ui(), animal);
    driver.runSeconds(1.0);
    // ADD_FAILURE does not stop the loop, so one run lists all the faults of a screen, not just
    // the first.
    for (const std::string& fault : faults(GetParam().root)) ADD_FAILURE() << GetParam().name << ": " << fault;
}


// To cover another screen, add a row whose function opens it. "Shelter" has an empty function
// because SetUp has already started the main scene.
const ScreenCase kScreens[] = {
    {"Shelter", [](ScreenPicturesTest&, KelUIController&, KelAnimal*) {}},
    {"AnimalsMenu", [](ScreenPicturesTest&, KelUIController& ui, KelAnimal*) { ui.ShowAnimalsMenu(); }},
    {"AnimalDetails", [](ScreenPicturesTest&, KelUIController& ui, KelAnimal* a) { ui.ShowAnimalDetailsMenu(a->AnimalID); }},
    {"ToolCarousel",
     [](ScreenPicturesTest&, KelUIController& ui, KelAnimal* a) {
         // The minigame menu is prepared before the tool menu is opened; the tests that open the
         // tool menu keep this order.
         ui.minigameMenu->Prepare(nullptr, 0, StatType::Hygiene);
         ui.ShowToolMenu(MinigameType::Clean, a);
     }},
    {"ToolDetails",
     [](ScreenPicturesTest&, KelUIController& ui, KelAnimal* a) {
         ui.minigameMenu->Prepare(nullptr, 0, StatType::Hygiene);
         ui.ShowToolMenu(MinigameType::Clean, a);
         // Steps one card to the right, so the details are those of a tool reached by browsing.
         ui.toolSelectMenu->OnRightButtonClicked();
         // The selected tool is dereferenced without a check, so the carousel must be open with a
         // tool selected by now.
         ui.toolSelectMenu->ShowToolDetails(*ui.toolSelectMenu->SelectedTool());
     }},
    {"HygieneNeed", [](ScreenPicturesTest&, KelUIController& ui, KelAnimal* a) { ui.ShowStatsMenu(StatType::Hygiene, a); }},
    {"AdoptionMenu", [](ScreenPicturesTest&, KelUIController& ui, KelAnimal* a) { ui.ShowAdoptionMenu(a, nullptr); }},
    {"DailyReward", [](ScreenPicturesTest&, KelUIController& ui, KelAnimal*) { ui.ShowDailyRewardScreen(); }},
    {"NewsletterWithPosters",
     [](ScreenPicturesTest& t, KelUIController& ui, KelAnimal*) {
         // The posters have to be in the controller's list before the newsletter opens.
         t.addPosters();
         ui.ShowNewsletterView();
     }},
    {"OutfitPreviews",
     [](ScreenPicturesTest&, KelUIController& ui, KelAnimal* a) {
         ui.ShowPhotoModeMenu(a);
         // The outfit tab is opened before its cap button is used, in the order a player would go.
         ui.photoModeMenu->ShowOutfitTab();
         ui.photoModeMenu->OutfitTab->OnCapButtonClicked();
     }},
    {"Gallery",
     [](ScreenPicturesTest& t, KelUIController& ui, KelAnimal* a) {
         // The photo is added first, so the gallery has something to show when it opens.
         t.addPhoto();
         ui.ShowPhotoModeMenu(a);
         // The gallery object is activated here by the test itself, before `Show` fills it.
         ui.photoModeMenu->PhotoGallery->gameObject().setActive(true);
         ui.photoModeMenu->PhotoGallery->Show(a->Species());
     }},
    {"FullscreenPhoto",
     [](ScreenPicturesTest& t, KelUIController& ui, KelAnimal* a) {
         t.addPhoto();
         ui.ShowPhotoModeMenu(a);
         ui.photoModeMenu->PhotoGallery->gameObject().setActive(true);
         ui.photoModeMenu->PhotoGallery->Show(a->Species());
         // Index 0 exists because `addPhoto` stored a photo of this species. The root below limits
         // the check to the preview: images behind it are still active, but the frame shows the
         // preview in their place.
         ui.photoModeMenu->PhotoGallery->ShowFullscreenPreview(0);
     },
     "UI/MasterCanvas/UI_PhotoModeMenu/PhotoModeMenu/Gallery/FullscreenPreview"},
    {"BuildMenuBuildings", [](ScreenPicturesTest&, KelUIController& ui, KelAnimal*) {
         ui.ShowBuildMenu();
         ui.buildMenu->OnBuildingNavButtonClicked();
     }},
    {"BuildMenuEquipment", [](ScreenPicturesTest&, KelUIController& ui, KelAnimal*) {
         ui.ShowBuildMenu();
         ui.buildMenu->OnEquipmentNavButtonClicked();
     }},
    {"BuildMenuDecorations", [](ScreenPicturesTest&, KelUIController& ui, KelAnimal*) {
         ui.ShowBuildMenu();
         ui.buildMenu->OnDecorationsNavButtonClicked();
     }},
    {"PenUpgradeFirstSlot", [](ScreenPicturesTest&, KelUIController& ui, KelAnimal*) {
         ui.ShowPenUpgradeMenu();
         ui.penUpgradeMenu->OnSlotLabelClicked(0);
     }},
    {"PenUpgradeSecondSlot", [](ScreenPicturesTest&, KelUIController& ui, KelAnimal*) {
         ui.ShowPenUpgradeMenu();
         ui.penUpgradeMenu->OnSlotLabelClicked(1);
     }},
    {"CageUpgradeFirstSlot", [](ScreenPicturesTest&, KelUIController& ui, KelAnimal* animal) {
         ui.ShowCageUpgradeMenu(animal);
         ui.cageUpgradeMenu->OnSlotLabelClicked(0);
     }},
    {"MapMenu", [](ScreenPicturesTest&, KelUIController& ui, KelAnimal*) { ui.ShowMapMenu(true); }},
    {"LocationScreen", [](ScreenPicturesTest&, KelUIController& ui, KelAnimal*) {
         ui.ShowMapMenu(true);
         // `at` throws on an empty list, so missing locations fail this case instead of reading
         // past the end.
         ui.mapMenu->ShowLocationScreen(ui.mapMenu->locations.at(0));
     }},
    {"MapSearch", [](ScreenPicturesTest&, KelUIController& ui, KelAnimal*) {
         ui.ShowMapMenu(true);
         ui.mapMenu->OnSearchButtonClicked();
     }},
    {"CarUpgradePopup", [](ScreenPicturesTest&, KelUIController& ui, KelAnimal*) {
         ui.ShowMapMenu(true);
         // The popup opens over the map, so only the answer layer is checked; the map's own
         // pictures are partly hidden here and have the MapMenu row.
         ui.carUpgradePopup->Show(true, UIScreen::MapMenu);
     },
     "UI/UI_AnswerLayer"},
    {"CarUpgradeMenu", [](ScreenPicturesTest&, KelUIController& ui, KelAnimal*) { ui.ShowCarUpgradeMenu(nullptr, UIScreen::MapMenu); }},
    {"TrainForAgility", [](ScreenPicturesTest&, KelUIController& ui, KelAnimal* a) { ui.ShowTrainForAgilityChampionshipView(a); }},
    {"ChampionshipPreview", [](ScreenPicturesTest&, KelUIController& ui, KelAnimal*) { ui.ShowTrainForAgilityChampionshipViewPreview(); }},
    {"GoToChampionship", [](ScreenPicturesTest&, KelUIController& ui, KelAnimal*) {
         ui.ShowGoToChampionshipView("Rex", Species::Dog, "IconDog", 100, 20, 50, true, false, nullptr, nullptr);
     }},
    {"GoToDinoTraining", [](ScreenPicturesTest&, KelUIController& ui, KelAnimal*) { ui.ShowGoToDinoTrainingView(10, nullptr, nullptr); }},
    {"ChampionshipAnimals", [](ScreenPicturesTest&, KelUIController& ui, KelAnimal*) { ui.ShowChampionshipAnimalsView(); }},
    {"AdditionalContentQuestion", [](ScreenPicturesTest&, KelUIController&, KelAnimal*) {
         KelAdditionalContentRequiredScreen& q = *KelGameManager::instance->assetsController->downloadInfoScreen;
         // The question is shown first and its text updated afterwards, on the same screen object.
         q.Show(nullptr, nullptr);
         q.UpdateText(3);
     },
     "UI/UI_AnswerLayer"},
    {"AdditionalContentProgress", [](ScreenPicturesTest&, KelUIController&, KelAnimal*) {
         // `Show` hands back the screen to update, so the progress is set on the one that has just
         // opened.
         KelGameManager::instance->assetsController->downloadingScreen->Show()->UpdateProgress(0.5f, 3);
     },
     "UI/UI_AnswerLayer"},
    {"AdditionalContentError", [](ScreenPicturesTest&, KelUIController&, KelAnimal*) {
         KelGameManager::instance->assetsController->errorScreen->Show("", nullptr);
     },
     "UI/UI_AnswerLayer"},
};

// Names each test after its row, as in Screens/EveryScreen.DrawsEveryPictureItNames/MapMenu, so a
// single screen can be run with a filter.
INSTANTIATE_TEST_SUITE_P(Screens, EveryScreen, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

TEST_F(ScreenPicturesTest, ButtonsAndTitlesBesideTheCardsAndTheRightMenuLieOverNothingElse) {
    // One screen to open and the controls on it that must stay free, given as path endings for
    // `overlaps`.
    struct Case {
        const char* name;
        std::function<void()> open;
        std::vector<std::string> controls;
    };
    const Case cases[] = {
        {"tool carousel",
         [&] {
             ui().minigameMenu->Prepare(nullptr, 0, StatType::Hygiene);
             ui().ShowToolMenu(MinigameType::Wash, animal);
         },
         {"ToolSelectMenu/Title"}},
        {"office", [&] { ui().ShowOfficeMenu(); }, {"TabBar/OfficeButton", "TabBar/StatisticsButton"}},
        {"hygiene need", [&] { ui().ShowStatsMenu(StatType::Hygiene, animal); },
         {"StatsMenu/HireHelpButton", "StatsMenu/UpgradeButton"}},
        {"animal list", [&] { ui().ShowAnimalsMenu(); },
         {"AnimalsMenu/AddMoreSpaceButton", "AnimalsMenu/CloseButton"}},
    };
    for (const Case& c : cases) {
        ui().HideActiveMenu();  // as the right menu does before it opens a screen
        c.open();
        driver.runSeconds(1.0);
        for (const std::string& pair : overlaps(c.controls)) ADD_FAILURE() << c.name << ": " << pair << " overlap";
        // Back to the shelter, with a second to settle, so that controls of this case are not
        // among the visible elements of the next.
        ui().ShowShelterMenu();
        driver.runSeconds(1.0);
    }
}

}  // namespace

namespace {

TEST_F(ScreenPicturesTest, TheRefillVideoButtonOffersAVideoWithoutPromisingADouble) {
    ui().ShowFindAdoptionCandidateMenu();
    driver.runSeconds(0.5);
    engine::GameObject* button = nullptr;
    for (const auto& e : UiInspector::VisibleElements()) {
        const std::string path = e["path"];
        // 11 is the length of "VideoButton". If several paths end so, the last one listed is
        // taken.
        if (path.size() >= 11 && path.compare(path.size() - 11, 11, "VideoButton") == 0) button = UiInspector::Find(path);
    }
    // Fatal, because the next line uses the button.
    ASSERT_NE(button, nullptr) << "the refill screen shows no video button";
    EXPECT_EQ(button->getComponentInChildren<engine::TextLabel>()->text(), "Watch a video");
}

TEST_F(ScreenPicturesTest, TheMissionsBadgesLeaveTheLabelFree) {
    // Switched before the rectangles are read, so the half second below lets the button take on
    // the Japanese text first.
    engine::Localization::setCurrentLanguage("Japanese");
    engine::GameObject& button = *ui().topMenu->missionsButton;
    driver.runSeconds(0.5);
    const engine::Rect label = button.find("Label")->getComponent<engine::RectTransform>()->screenRect();
    for (const char* name : {"PendingBadge", "CompletedBadge"}) {
        const engine::Rect badge = button.find(name)->getComponent<engine::RectTransform>()->screenRect();
        const float w = std::min(label.xMax(), badge.xMax()) - std::max(label.xMin(), badge.xMin());
        const float h = std::min(label.yMax(), badge.yMax()) - std::max(label.yMin(), badge.yMin());
        // A cover needs more than one pixel in both directions; rectangles that only share an edge
        // or a corner pass.
        EXPECT_FALSE(w > 1.f && h > 1.f) << name << " covers the label";
    }
    // The language is set through a static call and outlives the scene object, so it is put back
    // for later tests. The checks above are EXPECTs, so a covered label does not skip this line.
    engine::Localization::setCurrentLanguage("English");
}

TEST_F(ScreenPicturesTest, LostPetPostersNameTheSpeciesInThePlayersLanguageBelowTheTabs) {
    engine::Localization::setCurrentLanguage("Japanese");
    addPosters();
    ui().ShowNewsletterView();
    driver.runSeconds(1.0);
    engine::GameObject* species = UiInspector::Find("Posters/Poster0/Species");
    ASSERT_NE(species, nullptr);
    // Both the shown text and the expected one are fetched while Japanese is still set; only then
    // is the language put back, ahead of the comparisons.
    const std::string shown = species->getComponent<engine::TextLabel>()->text();
    const std::string expected = engine::Localization::get("Species.Dog");
    engine::Localization::setCurrentLanguage("English");
    EXPECT_EQ(shown, expected);
    // Rules out the case where the lookup and the poster agree only because both fell back to the
    // English word.
    EXPECT_NE(shown, "Dog");

    engine::GameObject* tab = UiInspector::Find("NewsletterScreen/Panel/Tabs/Tab0");
    ASSERT_NE(tab, nullptr);
    // Screen y grows upwards, so yMin is the tab's lower edge, and a poster row lies below it when
    // its yMax is no greater.
    const float tabBottom = tab->getComponent<engine::RectTransform>()->screenRect().yMin();
    for (engine::GameObject* row : UiInspector::Find("LostPetsTab/Posters")->children())
        EXPECT_LE(row->getComponent<engine::RectTransform>()->screenRect().yMax(), tabBottom) << row->name() << " lies over the tab";
}

TEST_F(ScreenPicturesTest, TheToolCarouselFollowsALanguageSwitchWhileOpen) {
    ui().minigameMenu->Prepare(nullptr, 0, StatType::Hygiene);
    ui().ShowToolMenu(MinigameType::Clean, animal);
    driver.runSeconds(1.0);
    KelUIToolSelectMenu& menu = *ui().toolSelectMenu;
    // Both checks are fatal because the first tool and its card are used below.
    ASSERT_FALSE(menu.currentTools.empty());
    ASSERT_NE(menu.Card(0), nullptr);
    // Keeps a copy of the English name, since the label changes under the open menu.
    const std::string englishName = menu.Card(0)->ToolNameText->text();
    engine::Localization::setCurrentLanguage("Japanese");
    // The menu is not opened again; these few frames are all it gets to take up the new language.
    driver.runSeconds(0.2);
    EXPECT_EQ(menu.TitleText->text(), engine::Localization::get("UI.SELECTTOOL"));
    // A tool's `Name()` is a localization key, not the text shown.
    EXPECT_EQ(menu.Card(0)->ToolNameText->text(), engine::Localization::get(menu.currentTools[0]->Name()));
    // Without this, a lookup that returned the English text for both sides would pass.
    EXPECT_NE(menu.Card(0)->ToolNameText->text(), englishName);
    engine::Localization::setCurrentLanguage("English");
}

}  // namespace
