/*
 * Drives the photo mode screens in the started main scene: taking a picture, paging and deleting
 * in the gallery, the full screen view with its share button, and buying outfits. Each test opens
 * photo mode for the first animal of the shelter and then calls the click handlers directly,
 * running frames where a screen works over time. The photo controller holds the list of records
 * and the loaded textures that the gallery and the full screen view show. Tests that need existing
 * pictures add small files and matching records before they open the gallery.
 */
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"

#include "engine/ui/event_system.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "engine/render/png_codec.h"
#include "engine/scene/camera.h"
#include "engine/ui/localization.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalOutfitController.h"
#include "game/animals/KelPhotoModeController.h"
#include "game/animals/KelUIGalleryScreen.h"
#include "game/animals/KelUIOutfitSelectMenuElement.h"
#include "game/animals/KelUIOutfitSelectScreen.h"
#include "game/animals/KelUIPhotoFullscreenPreviewScreen.h"
#include "game/animals/KelUIPhotoModeMenu.h"
#include "game/animals/KelUIPhotoModeOutfitScreen.h"
#include "game/animals/KelUIPhotoModePlaceScreen.h"
#include "game/animals/KelUIPhotoPreviewElement.h"
#include "game/core/KelCameraController.h"
#include "game/ui/KelUIController.h"

namespace fs = std::filesystem;

namespace {

class PhotoModeScreensTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ::setenv("XDG_PICTURES_DIR", (dataDir / "Pictures").c_str(), 1);
        // The pictures folder is redirected before the scene starts, so a lookup made during the
        // start already ends up in the test's data directory.
        startMainScene();
        frames(40);
        // Small pictures keep the software renders quick.
        engine::Screen::setSize(192, 108);
        gm().cameraController->GetAnimalTextureRenderCamera()->setTargetSize(64, 64);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // animal.
        ASSERT_FALSE(gm().animalController->animals.empty());
        animal = gm().animalController->animals.front().get();
    }
    void TearDown() override {
        ::unsetenv("XDG_PICTURES_DIR");
        // The variable belongs to the whole process; it is removed here so that the next test does
        // not inherit a path into this test's directory.
        GameTest::TearDown();
    }
    KelUIController& ui() { return *gm().uiController; }
    KelUIPhotoModeMenu& menu() { return *ui().photoModeMenu; }
    KelPhotoModeController& photos() { return *gm().photoModeController; }
    KelUIGalleryScreen& gallery() { return *menu().PhotoGallery; }
    // A record of a saved picture file in the album.
    void addPhoto(Species species, const std::string& name) {
        // File and record are made together because the gallery lists records but loads its
        // pictures from the files. The list is sorted again after each addition. The ASSERT below
        // leaves only this helper, not the test that called it.
        const fs::path album = dataDir / "Pictures" / "LorvalePhotos";
        fs::create_directories(album);
        const fs::path file = album / (name + ".png");
        ASSERT_TRUE(engine::savePng(file, engine::Texture2D(8, 6, engine::Color::green)));
        photos().photos.push_back({file.string(), engine::WallClock::now(), name, species});
        photos().SortPhotosDataList();
    }
    KelAnimal* animal = nullptr;
};

TEST_F(PhotoModeScreensTest, TakingAPhotoFlashesSavesThePictureAndKeepsTheControlsOutOfIt) {
    int taken = 0;
    photos().PhotoTakenEvent.connect([&] { ++taken; });
    ui().ShowPhotoModeMenu(animal);
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::PhotoMode);
    EXPECT_TRUE(menu().PlaceTab->AnimalInCage);
    EXPECT_TRUE(menu().UpgradeButton->activeSelf());
    // A drag before the end of the entry frame does not orbit.
    const auto drag = [](float dx, float dy) {
        engine::PointerEvent e;
        e.delta = {dx, dy};
        return e;
    };
    const engine::Vector2 before = menu().dragPosition;
    menu().OnDrag(drag(-5000, 300));
    EXPECT_EQ(menu().dragPosition.x, before.x);
    frames(1);
    // The huge negative x would carry the position far below zero, so the exact 0 expected next
    // shows that it is clamped at its lower end. The modest y moves normally.
    menu().OnDrag(drag(-50000, 300));
    EXPECT_EQ(menu().dragPosition.x, 0.f);
    EXPECT_GT(menu().dragPosition.y, 0.f);

    menu().OnTakePhotoClicked();
    EXPECT_FALSE(menu().PhotoModeTab->activeSelf());
    driver.runSeconds(1.2);
    EXPECT_EQ(taken, 1);
    // Has to be fatal: the record at index 0 is read below.
    ASSERT_EQ(photos().PhotosCount(), 1);
    // The file is written off the main thread; on a busy machine it may still be on its way.
    photos().WaitForPhotoWrites();
    EXPECT_TRUE(fs::exists(photos().GetPhotoData(0).Path));
    EXPECT_TRUE(menu().PhotoSavedInfoBox->activeSelf());
    EXPECT_TRUE(menu().PhotoModeTab->activeSelf());
    // The flash is drawn with the background image, so an alpha of 0 means it has faded out
    // completely.
    EXPECT_FLOAT_EQ(menu().Background->color().a, 0.f);
    driver.runSeconds(1.1);
    EXPECT_FALSE(menu().PhotoSavedInfoBox->activeSelf());

    // Moved to the clinic the animal loses the upgrade button; back home it has it again.
    menu().ShowPlaceTab();
    menu().PlaceTab->OnClinicButtonClicked();
    menu().PlaceTab->OnBackButtonClicked();
    EXPECT_FALSE(menu().UpgradeButton->activeSelf());
    menu().ShowPlaceTab();
    menu().PlaceTab->OnBackButtonClicked();
    EXPECT_TRUE(menu().UpgradeButton->activeSelf());
}

// Seven cats, a kangaroo and a dog. At three pictures a page the cats take pages of 3, 3 and 1,
// numbered 0 to 2, which is why maxPage is 2 while the label reads "3/3".
TEST_F(PhotoModeScreensTest, TheGalleryPagesByCategoryAndDeletesBackToTheFirstPage) {
    for (int i = 0; i < 7; ++i) addPhoto(Species::Cat, "Cat" + std::to_string(i));
    addPhoto(Species::Kangaroo, "Roo");
    addPhoto(Species::Dog, "Dog");
    ui().ShowPhotoModeMenu(animal);
    frames(1);
    gallery().gameObject().setActive(true);
    gallery().Show(Species::Cat);
    EXPECT_EQ(gallery().maxPage, 2);
    EXPECT_TRUE(gallery().leftArrow->activeSelf());
    // Going left from page 0 wraps round to the last page, which is also why the left arrow shows
    // on the first page.
    gallery().MoveLeft();
    EXPECT_EQ(gallery().page, 2);
    EXPECT_EQ(gallery().pageText->text(), engine::Localization::get("UI.PAGE") + "\n3/3");
    ASSERT_EQ(gallery().PagePhotos().size(), 1u);
    // The label counts the photos of all species, not only the seven cats on show.
    EXPECT_EQ(gallery().PhotosCountLabel->text(), "9 " + engine::Localization::get("UI.PHOTOS"));

    // The pictures load one every 0.1 s; a cleared page never keeps them in the cache.
    driver.runSeconds(0.35);
    ASSERT_TRUE(photos().GetTextureRef(0));
    EXPECT_EQ(gallery().menuElementss[0]->ScreenshotPreview->spriteName(), photos().GetTextureRef(0)->name());
    // Clearing has to drop both sides, the cached texture and the name the image still refers to;
    // otherwise memory grows with each page or an element points at a picture that is gone.
    gallery().ClearPreviewElements();
    EXPECT_EQ(photos().GetTextureRef(0), nullptr);
    EXPECT_EQ(gallery().menuElementss[0]->ScreenshotPreview->spriteName(), "");

    // The kangaroo is an "other" animal; a click within 0.33 s of the last is ignored.
    gallery().lastRenderTime = -10;
    // Setting the last render time back to -10 puts this click outside the waiting time. The click
    // on the dog button follows without a frame in between, so it falls inside and the kangaroo
    // stays.
    gallery().OnOtherNavButtonClicked();
    ASSERT_EQ(gallery().PagePhotos().size(), 1u);
    EXPECT_EQ(gallery().PagePhotos()[0].AnimalName, "Roo");
    gallery().OnDogNavButtonClicked();
    EXPECT_EQ(gallery().PagePhotos()[0].AnimalName, "Roo");
    // A category with a single page has nowhere to go, so its arrow is hidden.
    EXPECT_FALSE(gallery().leftArrow->activeSelf());

    // Deleting on a later page returns to the first page of the category.
    gallery().Show(Species::Cat);
    // The waiting time applies to the category buttons: Show and MoveRight take effect at once,
    // although no frame has run since the last render.
    gallery().MoveRight();
    // Taken as a copy, because the deletion changes the list the page is built from and the path
    // is still needed afterwards.
    const KelPhotoData doomed = gallery().PagePhotos()[0];
    gallery().ShowConfirmDeleteTab(doomed);
    gallery().OnDeleteConfirmed();
    EXPECT_FALSE(fs::exists(doomed.Path));
    EXPECT_EQ(gallery().page, 0);
    // Six cats remain, two full pages, so the last page number falls from 2 to 1.
    EXPECT_EQ(gallery().maxPage, 1);
}

// A photo whose file cannot be read (cut short) keeps its record and its file and says it is damaged.
TEST_F(PhotoModeScreensTest, TheGalleryKeepsADamagedPhotoAndSaysSo) {
    addPhoto(Species::Cat, "Whole");
    addPhoto(Species::Cat, "Cut");
    const std::string cut = (dataDir / "Pictures" / "LorvalePhotos" / "Cut.png").string();
    // Half a file still exists and can be opened but not decoded, which separates a damaged
    // picture from a missing one.
    fs::resize_file(cut, fs::file_size(cut) / 2);
    ui().ShowPhotoModeMenu(animal);
    frames(1);
    gallery().gameObject().setActive(true);
    gallery().Show(Species::Cat);
    driver.runSeconds(0.35);
    // The failed load must not count as a deletion: both records are still listed, and the file is
    // still on disk.
    ASSERT_EQ(photos().PhotosCount(), 2);
    EXPECT_TRUE(fs::exists(cut));
    int damaged = 0;
    for (KelUIPhotoPreviewElement* e : gallery().menuElementss) {
        // The page has more elements than there are photos; the spare ones are inactive and carry
        // no valid record.
        if (!e->gameObject().activeSelf()) continue;
        const bool isCut = e->linkedPhotoData.AnimalName == "Cut";
        EXPECT_EQ(e->DamagedLabel->gameObject().activeSelf(), isCut) << e->linkedPhotoData.AnimalName;
        EXPECT_EQ(e->ScreenshotPreview->spriteName().empty(), isCut) << e->linkedPhotoData.AnimalName;
        // The picture lies on top of its open button, which a press on it still reaches.
        const engine::Vector2 centre =
            e->ScreenshotPreview->getComponent<engine::RectTransform>()->screenCenter();
        if (!isCut) {
            EXPECT_EQ(engine::EventSystem::topmostTarget(centre), e->ScreenshotPreview);
        }
        // The press has to find the button for the damaged photo too, so it can still be opened,
        // for instance to delete it.
        const engine::Selectable* pressed = engine::EventSystem::selectableAt(centre);
        ASSERT_TRUE(pressed);
        EXPECT_EQ(pressed->gameObject().name(), "OpenButton") << e->linkedPhotoData.AnimalName;
        damaged += isCut;
    }
    // Without this count the loop would also pass if the damaged photo had never been shown.
    EXPECT_EQ(damaged, 1);
    gallery().ClearPreviewElements();
    // The elements are reused for other pages, so a label left on would mark the next photo as
    // damaged.
    for (KelUIPhotoPreviewElement* e : gallery().menuElementss) EXPECT_FALSE(e->DamagedLabel->gameObject().activeSelf());
}

TEST_F(PhotoModeScreensTest, FullScreenShowsTheIndexedPhotoAndShareSaysWhenNothingTakesIt) {
    addPhoto(Species::Cat, "Solo");
    int shared = 0;
    photos().PhotoGalleryPictureSharedEvent.connect([&] { ++shared; });
    ui().ShowPhotoModeMenu(animal);
    gallery().gameObject().setActive(true);
    gallery().Show(Species::Cat);
    EXPECT_EQ(gallery().PhotosCountLabel->text(), "1 " + engine::Localization::get("UI.PHOTO"));
    // Index 4 is beyond the only photo. Clamped or wrapped, it ends at the first one, and the
    // title reads 1/1.
    gallery().ShowFullscreenPreview(4);
    KelUIPhotoFullscreenPreviewScreen& view = *gallery().FullscreenPreviewScreen;
    EXPECT_EQ(view.photoTitle->text(), engine::Localization::get("UI.PHOTO") + " 1/1");
    ASSERT_TRUE(view.picture);
    EXPECT_EQ(view.photoImage->spriteName(), view.picture->name());

    // Copied into a string because the pointer from getenv need not survive the setenv that
    // follows. The search path then names a directory without programs, so no program to share
    // with can be found, and it is restored right after the click because later code in the
    // process depends on it.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dataDir / "nothing").c_str(), 1);
    view.OnShareButtonClicked();
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(shared, 0);
    EXPECT_EQ(view.shareInfo->text(), engine::Localization::get("UI.SHARENOTAVAILABLE"));
    view.OnBackButtonClicked();
    EXPECT_FALSE(view.gameObject().activeSelf());
    // Closing the view releases the picture, so a large texture is not held by a hidden screen.
    EXPECT_EQ(view.picture, nullptr);
}

// Goes through one purchase from start to end: refused without money, bought and worn with enough,
// taken off for free, and finally the screen opened with a shorter list. The two events are
// recorded separately because an attempt is reported even when it fails.
TEST_F(PhotoModeScreensTest, TheOutfitScreenChargesPutsOnAndEmptiesTheSlot) {
    std::vector<std::string> attempted, bought;
    photos().PhotoOutfitBuyAttemptedEvent.connect([&](OutfitSlot, const std::string& id) { attempted.push_back(id); });
    photos().PhotoOutfitBoughtEvent.connect([&](OutfitSlot, const std::string& id) { bought.push_back(id); });
    ui().ShowPhotoModeMenu(animal);
    menu().ShowOutfitTab();
    KelUIPhotoModeOutfitScreen& tab = *menu().OutfitTab;
    tab.OnCapButtonClicked();
    KelUIOutfitSelectScreen& select = *tab.outfitSelectScreen;
    ASSERT_TRUE(select.gameObject().activeSelf());
    KelAnimalOutfitController& outfit = *animal->MyModel->MyOutfitController;
    const auto hats = outfit.GetOutfits(OutfitSlot::Hat);
    ASSERT_EQ(select.menuElements.size(), hats.size());
    // The extra child is the element that empties the slot; it stands in the tray but is not part
    // of menuElements.
    EXPECT_EQ(select.MenuElementsTray->childCount(), static_cast<int>(hats.size()) + 1);
    EXPECT_TRUE(select.InUseLabel->activeSelf());  // nothing worn
    // The wait grows with the number of hats, so there is at least one frame for each preview
    // picture.
    frames(static_cast<int>(hats.size()) + 2);
    ASSERT_TRUE(select.menuElements[0]->preview);

    // Too little money: the attempt is raised, nothing is bought or worn.
    KelUIOutfitSelectMenuElement* cap = select.menuElements[0];
    // Only Money is changed below, so a first hat priced in another currency would make the
    // refusal and the charge meaningless.
    ASSERT_EQ(cap->linkedItem->CostCurrency(), Currency::Money);
    KelGameManager::Money = 0;
    cap->OnButtonClicked();
    EXPECT_EQ(attempted.size(), 1u);
    EXPECT_TRUE(bought.empty());
    EXPECT_EQ(outfit.EquippedItem(OutfitSlot::Hat), nullptr);

    // Enough for the first hat; the price is read from the item, so a new price in the catalogue
    // does not break the test as long as it is at most 1000.
    KelGameManager::Money = 1000;
    cap->OnButtonClicked();
    EXPECT_EQ(KelGameManager::Money, 1000 - cap->linkedItem->CostValue());
    EXPECT_EQ(bought, std::vector<std::string>{cap->linkedItem->ID()});
    EXPECT_EQ(outfit.EquippedItem(OutfitSlot::Hat), cap->linkedItem);
    EXPECT_FALSE(select.gameObject().activeSelf());  // back to the slot buttons
    EXPECT_EQ(select.menuElements[0]->preview, nullptr);  // its pictures went with it

    // Opened again: the worn item shows in use, the empty element takes it off for nothing.
    tab.OnCapButtonClicked();
    EXPECT_FALSE(select.menuElements[0]->PurchaseButton->activeSelf());
    EXPECT_TRUE(select.SlotEmptyPurchaseButton->activeSelf());
    select.OnEmptyButtonClicked();
    EXPECT_EQ(outfit.EquippedItem(OutfitSlot::Hat), nullptr);
    EXPECT_EQ(KelGameManager::Money, 1000 - cap->linkedItem->CostValue());

    // A smaller pool on the next opening leaves the empty element and one item in the tray.
    auto& pools = KelOutfitCatalogue::Instance().pools;
    // The catalogue is one instance for the whole process. Its pools are copied here and put back
    // as soon as the screen has opened, ahead of the checks, so that a failing ASSERT cannot leave
    // the short list to other tests.
    const auto saved = pools;
    pools[animal->ModelName] = {hats[1]->ID()};
    tab.OnCapButtonClicked();
    pools = saved;
    // One item plus the element that empties the slot; more would mean that elements from the
    // longer list were left in the tray.
    EXPECT_EQ(select.MenuElementsTray->childCount(), 2);
    ASSERT_EQ(select.menuElements.size(), 1u);
    EXPECT_EQ(select.menuElements[0]->gameObject().name(), hats[1]->ID());
}

}  // namespace
