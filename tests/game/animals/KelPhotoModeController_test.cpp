/*
 * Takes photos in a running main scene and follows them from the tap to the PNG in the album.
 * TakePhoto adds the record at once, the picture is rendered after that, and a writer thread saves
 * it through the controller's gallery. To look at the moments between, tests replace that gallery
 * with subclasses that hold back, delay or refuse the write or the removal. WaitForPhotoWrites is
 * the point after which files on disk, and records dropped by a failed write, can be checked. The
 * album lies under the test's own data directory by way of XDG_PICTURES_DIR, which is set again
 * before each second start of the scene.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>

#include "../GameFixture.h"
#include "engine/core/preferences.h"
#include "engine/render/png_codec.h"
#include "engine/render/render_texture.h"
#include "engine/scene/camera.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/KelCameraController.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelPhotoModeController.h"
#include "game/animals/KelUIGalleryScreen.h"
#include "game/animals/KelUIPhotoFullscreenPreviewScreen.h"
#include "game/animals/KelUIPhotoModeMenu.h"
#include "game/animals/KelUIPhotoPreviewElement.h"
#include "game/ui/KelUIController.h"
#include "game/economy/KelStatsController.h"
#include "game/services/KelLocalPhotoGallery.h"

namespace fs = std::filesystem;

namespace {

// The desktop gallery, except that file removal can be made to fail.
class StubbornGallery : public KelLocalPhotoGallery {
public:
    // Touches no file, so the photo is still on disk when the controller hears of the failure.
    DeleteResult DeleteImage(const std::string&) override { return DeleteResult::Failed; }
};

// The desktop gallery, whose writes wait until the test opens the gate.
class GatedGallery : public KelLocalPhotoGallery {
public:
    // Blocks the calling thread until Open has run. The future then stays ready, so later saves
    // pass straight through.
    std::string SaveImage(const engine::Texture2D& picture, const std::string& album,
                          const std::string& fileName) override {
        opened.wait();
        return KelLocalPhotoGallery::SaveImage(picture, album, fileName);
    }
    // May be called twice, by the test and then by Opener; a second set_value on the same promise
    // would throw, which isOpen prevents.
    void Open() {
        if (!isOpen) gate.set_value();
        isOpen = true;
    }
    // Opens the gate when a failed check leaves the test early, so that the writer can finish.
    struct Opener {
        GatedGallery& gallery;
        ~Opener() { gallery.Open(); }
    };

private:
    std::promise<void> gate;
    // Initialised from gate, so gate has to stay declared above it: members are built in the order
    // of their declaration.
    std::shared_future<void> opened = gate.get_future().share();
    bool isOpen = false;
};

// The desktop gallery, slow to write: a quit right after a photo finds it still writing.
class SlowGallery : public KelLocalPhotoGallery {
public:
    std::string SaveImage(const engine::Texture2D& picture, const std::string& album,
                          const std::string& fileName) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return KelLocalPhotoGallery::SaveImage(picture, album, fileName);
    }
};

// A gallery that accepts the album and then fails every write.
class FailingGallery : public KelLocalPhotoGallery {
public:
    // The empty path is the sign of a failed write. CanWriteAlbum is inherited, so the photo is
    // accepted first and fails only in the writer.
    std::string SaveImage(const engine::Texture2D&, const std::string&, const std::string&) override { return {}; }
};

class PhotoModeTest : public gametest::GameTest {
protected:
    // The scene is not started here, because some tests must write a save or image files before
    // startMainScene loads them.
    void SetUp() override {
        GameTest::SetUp();
        pictures = dataDir / "Pictures";
        ::setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
        engine::Screen::setSize(192, 108);  // small photos keep the software renders quick
    }
    // The variable belongs to the whole process, so it is removed lest a later test inherit this
    // folder.
    void TearDown() override {
        ::unsetenv("XDG_PICTURES_DIR");
        GameTest::TearDown();
    }
    KelPhotoModeController& photos() { return *gm().photoModeController; }
    // Needs a started scene with at least one animal, since front() on an empty list is undefined.
    // The list keeps ownership.
    KelAnimal* firstAnimal() { return gm().animalController->animals.front().get(); }
    fs::path album() const { return pictures / "LorvalePhotos"; }
    int pngFiles() const {
        int n = 0;
        // directory_iterator throws on a missing folder, and the album may not exist when nothing
        // was written; that counts as 0.
        if (fs::exists(album()))
            for (const auto& f : fs::directory_iterator(album())) n += f.path().extension() == ".png";
        return n;
    }
    fs::path pictures;
};

// No frame runs between the two taps, so both photos carry the same time. A file name made of the
// time alone would let the second overwrite the first, and only one file would be found.
TEST_F(PhotoModeTest, PhotosAreRenderedIntoTheAlbumAndRecordedEvenWithinOneSecond) {
    startMainScene();
    int taken = 0;
    photos().PhotoTakenEvent.connect([&] { ++taken; });
    KelAnimal* animal = firstAnimal();
    ASSERT_TRUE(photos().TakePhoto(animal));
    ASSERT_TRUE(photos().TakePhoto(animal));  // the same second
    EXPECT_EQ(taken, 2);
    photos().WaitForPhotoWrites();
    EXPECT_EQ(pngFiles(), 2);
    ASSERT_EQ(photos().PhotosCount(), 2);
    const KelPhotoData first = photos().GetPhotoData(0);
    EXPECT_EQ(fs::path(first.Path).parent_path(), album());
    // rfind from position 0 can match only at index 0, which makes this a prefix check. What
    // follows the seconds is left open, as the two names have to differ somewhere.
    EXPECT_EQ(fs::path(first.Path).filename().string().rfind("Lorvale_Photo_26.12.2026_10.00.00", 0), 0u);
    EXPECT_EQ(first.AnimalName, animal->Name());
    const auto picture = engine::loadPng(first.Path);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), engine::Screen::width());
    // photoTexture holds the latest picture, that of the second photo. The first photo's file
    // equals it because nothing moved between the taps.
    EXPECT_EQ(*picture, photos().photoTexture);
    EXPECT_EQ(db().GetTableEntries("SavedPhotos").size(), 2u);

    // Two photos have the indexes 0 and 1; index 2 is past the end and gives an empty record.
    EXPECT_TRUE(photos().GetPhotoData(2).Path.empty());

    frames(1);
    // After this the photos can only come back from the save, not from memory.
    quitGame();
    ::setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
    startMainScene();
    ASSERT_EQ(photos().PhotosCount(), 2);
    EXPECT_EQ(photos().GetPhotoData(0).DateTime, engine::DateTime(2026, 12, 26, 10, 0, 0));
}

// The photo is the scene at the tap. Its picture comes from the renderer a frame or so later, yet a
// gallery opened at once shows it, in its list and full screen, never a blank or the scene of later.
TEST_F(PhotoModeTest, APhotoOpenedAtOnceInTheGalleryShowsThePictureOfTheTap) {
    startMainScene();
    KelAnimal* animal = firstAnimal();
    engine::Camera* camera = gm().cameraController->GetAnimalDetailCamera();
    ASSERT_NE(camera, nullptr);
    const auto view = [&] { return engine::renderCamera(*camera, engine::Screen::width(), engine::Screen::height()); };
    // Reference picture for the comparisons below. No frame may run between this and the tap, or
    // the scene could move on and the two would differ.
    const engine::Texture2D atTheTap = view();
    ASSERT_TRUE(photos().TakePhoto(animal));
    const std::string path = photos().GetPhotoData(0).Path;
    EXPECT_TRUE(photos().IsRendering(path)) << "the tap does not wait for the picture";
    EXPECT_TRUE(KelUIPhotoPreviewElement::TextureExist(path)) << "a photo on its way is listed";
    // Any render made with the camera as it stands from here on would differ from the reference,
    // so a picture taken too late cannot pass.
    camera->transform().setPosition(camera->transform().position() + engine::Vector3{0, 30, 0});
    ASSERT_NE(view(), atTheTap) << "the camera sees something else after the tap";

    // Still no frame since the tap, so opening the gallery has to bring in the outstanding picture
    // itself.
    gm().uiController->ShowPhotoModeMenu(animal);
    gm().uiController->photoModeMenu->ShowGallery();
    KelUIGalleryScreen* gallery = gm().uiController->photoModeMenu->PhotoGallery;
    ASSERT_NE(gallery, nullptr);
    KelUIPhotoPreviewElement* element = gallery->menuElementss[0];
    ASSERT_TRUE(element && element->texture) << "the first picture of the page is loaded when it opens";
    EXPECT_EQ(*element->texture, atTheTap);
    gallery->ShowFullscreenPreview(0);
    ASSERT_TRUE(gallery->FullscreenPreviewScreen->picture);
    EXPECT_EQ(*gallery->FullscreenPreviewScreen->picture, atTheTap);
    EXPECT_TRUE(gallery->FullscreenPreviewScreen->photoImage->gameObject().activeSelf());

    // Left alone, the next photo's picture comes in by itself and goes to the album.
    ASSERT_TRUE(photos().TakePhoto(animal));
    // The camera has stayed at its raised position, so this equals what the second tap saw.
    const engine::Texture2D later = view();
    frames(1);
    EXPECT_FALSE(photos().IsRendering(photos().GetPhotoData(1).Path));
    EXPECT_EQ(photos().photoTexture, later);
    photos().WaitForPhotoWrites();
    EXPECT_EQ(pngFiles(), 2);
    // The first file still shows the scene before the camera moved: neither the move nor the
    // second photo changed it.
    EXPECT_EQ(engine::loadPng(path), atTheTap);
}

TEST_F(PhotoModeTest, AControllerThatCountedPhotosIsNotToldOnceItIsGone) {
    startMainScene();
    KelStatsController* stats = gm().statsController;
    ASSERT_NE(stats, nullptr);
    const std::int32_t before = stats->counters.numberOfPhotosTaken;
    ASSERT_TRUE(photos().TakePhoto(firstAnimal()));
    EXPECT_EQ(stats->counters.numberOfPhotosTaken, before + 1);
    // Cleared before the component is destroyed, so that the manager keeps no pointer to it.
    gm().statsController = nullptr;
    engine::Component::destroy(stats);
    frames(1);
    EXPECT_TRUE(photos().TakePhoto(firstAnimal()));  // reaches no freed listener
    photos().WaitForPhotoWrites();
}

TEST_F(PhotoModeTest, AnAlbumThatCannotBeWrittenRecordsNothing) {
    startMainScene();
    // A regular file stands where the pictures folder should be. No folder can be made beneath a
    // file whatever the user's rights, so this fails even for root, unlike a read-only folder.
    std::ofstream(dataDir / "NotAFolder") << "x";
    ::setenv("XDG_PICTURES_DIR", (dataDir / "NotAFolder").c_str(), 1);
    int taken = 0;
    photos().PhotoTakenEvent.connect([&] { ++taken; });
    EXPECT_FALSE(photos().HasPermission());
    // The refusal comes before any effect: the event does not fire and no record is added.
    EXPECT_FALSE(photos().TakePhoto(firstAnimal()));
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(photos().PhotosCount(), 0);
}

TEST_F(PhotoModeTest, DeletionRemovesOnlyAlbumFilesAndSaysWhatHappened) {
    startMainScene();
    ASSERT_TRUE(photos().TakePhoto(firstAnimal()));
    ASSERT_TRUE(photos().TakePhoto(firstAnimal()));
    // The files have to be on disk before one of them can be copied.
    photos().WaitForPhotoWrites();
    const KelPhotoData kept = photos().GetPhotoData(1);

    // A record pointing outside the album never removes that file.
    const fs::path outside = dataDir / "precious.png";
    fs::copy_file(kept.Path, outside);
    KelPhotoData foreign = kept;
    foreign.Path = (album() / ".." / "precious.png").string();
    photos().photos.push_back(foreign);
    EXPECT_EQ(photos().DeletePhoto(foreign), KelPhotoModeController::DeleteOutcome::NotInAlbum);
    EXPECT_TRUE(fs::exists(outside));

    // A removal that fails keeps the record and says so.
    auto desktop = std::move(photos().gallery);
    photos().gallery = std::make_unique<StubbornGallery>();
    EXPECT_EQ(photos().DeletePhoto(kept), KelPhotoModeController::DeleteOutcome::NotDeleted);
    // Two photos and the foreign record made three. The NotInAlbum deletion dropped the foreign
    // record, the failed one dropped nothing, so two remain.
    EXPECT_EQ(photos().PhotosCount(), 2);
    photos().gallery = std::move(desktop);

    EXPECT_EQ(photos().DeletePhoto(kept), KelPhotoModeController::DeleteOutcome::Deleted);
    EXPECT_FALSE(fs::exists(kept.Path));
    EXPECT_EQ(photos().PhotosCount(), 1);
    EXPECT_EQ(photos().DeletePhoto(kept), KelPhotoModeController::DeleteOutcome::NoRecord);
    EXPECT_EQ(db().GetTableEntries("SavedPhotos").size(), 1u);
}

TEST_F(PhotoModeTest, APhotoBeingWrittenIsListedAndShownFromMemoryAndDeletedWithItsFile) {
    startMainScene();
    auto gated = std::make_unique<GatedGallery>();
    // Taken before the move below; moving the unique_ptr hands over ownership but leaves the
    // object where it is, so the reference stays good.
    GatedGallery& gallery = *gated;
    photos().gallery = std::move(gated);
    // Destroyed at the end of the test body, before TearDown, while the controller still owns the
    // gallery it refers to.
    GatedGallery::Opener opener{gallery};
    ASSERT_TRUE(photos().TakePhoto(firstAnimal()));
    const KelPhotoData photo = photos().GetPhotoData(0);

    EXPECT_FALSE(fs::exists(photo.Path)) << "the write waits at the gate";
    ASSERT_EQ(KelUIGalleryScreen::ExistingPhotos().size(), 1u);
    const auto shown = photos().LoadPicture(photo.Path);
    ASSERT_TRUE(shown);
    EXPECT_EQ(*shown, photos().photoTexture);
    EXPECT_EQ(db().GetTableEntries("SavedPhotos").size(), 1u);

    // A second photo in the same second takes another name than the pending one.
    ASSERT_TRUE(photos().TakePhoto(firstAnimal()));
    // The first file does not exist yet, so looking only at the disk would find its name free;
    // pending names have to count too.
    EXPECT_NE(photos().GetPhotoData(1).Path, photo.Path);

    // The deletion follows without waiting for the writes, so it may meet the first one still
    // under way. The count after the wait shows that the file did not turn up afterwards: only the
    // second photo's is left.
    gallery.Open();
    EXPECT_EQ(photos().DeletePhoto(photo), KelPhotoModeController::DeleteOutcome::Deleted);
    EXPECT_FALSE(fs::exists(photo.Path));
    photos().WaitForPhotoWrites();
    EXPECT_EQ(pngFiles(), 1);
    EXPECT_EQ(photos().PhotosCount(), 1);
}

TEST_F(PhotoModeTest, APhotoTakenJustBeforeQuittingIsOnDisk) {
    startMainScene();
    photos().gallery = std::make_unique<SlowGallery>();
    ASSERT_TRUE(photos().TakePhoto(firstAnimal()));
    // Read before quitting, while the controller that holds the record is still there.
    const std::string path = photos().GetPhotoData(0).Path;
    // Neither a frame nor WaitForPhotoWrites comes between the tap and this call, so quitting
    // itself has to finish the picture and sit out the slow write.
    quitGame();
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(pngFiles(), 1);
    ::setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
    startMainScene();
    ASSERT_EQ(photos().PhotosCount(), 1);
    EXPECT_EQ(photos().GetPhotoData(0).Path, path);
}

TEST_F(PhotoModeTest, AWriteThatFailsDropsTheRecordAndSaysSo) {
    startMainScene();
    photos().gallery = std::make_unique<FailingGallery>();
    // Succeeds all the same, as the failure is known only once the writer has run. The record is
    // then taken back from the controller, the gallery's list and the save.
    ASSERT_TRUE(photos().TakePhoto(firstAnimal()));
    photos().WaitForPhotoWrites();
    EXPECT_EQ(photos().PhotosCount(), 0);
    EXPECT_TRUE(KelUIGalleryScreen::ExistingPhotos().empty());
    EXPECT_TRUE(db().GetTableEntries("SavedPhotos").empty());
    EXPECT_EQ(pngFiles(), 0);
}

// The album can be written when the photo is taken and no longer when the writer gets to it: the
// reason is kept on the writer's thread (in its thread-local storage) and reaches the log. The leak
// check at the end of this test's process does not scan thread-local storage (use_tls=0), so the
// reason's text must be gone with the writer's thread, not merely still referenced.
class AlbumGoneGallery : public KelLocalPhotoGallery {
public:
    // The first call finds asked at 0 and says yes without looking at the folder; the second finds
    // 1 and gets the real answer, as do those after it.
    bool CanWriteAlbum(const std::string& album) override { return asked++ == 0 || KelLocalPhotoGallery::CanWriteAlbum(album); }
    // Atomic because both the test's thread and the writer's thread ask.
    std::atomic<int> asked{0};
};

TEST_F(PhotoModeTest, AnAlbumGoneBeforeTheWriteSaysWhyOnTheWritersThread) {
    startMainScene();
    // The scene has started with a good folder; only now does the variable point beneath a regular
    // file, where the real check must refuse.
    std::ofstream(dataDir / "NotAFolder") << "x";
    ::setenv("XDG_PICTURES_DIR", (dataDir / "NotAFolder").c_str(), 1);
    photos().gallery = std::make_unique<AlbumGoneGallery>();
    engine::LogCapture log;
    ASSERT_TRUE(photos().TakePhoto(firstAnimal()));
    photos().WaitForPhotoWrites();
    frames(1);
    EXPECT_TRUE(log.contains("the album folder " + (dataDir / "NotAFolder" / "LorvalePhotos").string() + " cannot be written",
                             engine::LogLevel::Warning));
    EXPECT_EQ(photos().PhotosCount(), 0);
}

TEST_F(PhotoModeTest, LoadingDropsMissingFilesReadsOldDatesAndSortsBySpecies) {
    // Only a.png and c.png are made, so the record of b.png points to a missing file. All of this
    // has to be in place before startMainScene, which loads the records.
    fs::create_directories(album());
    engine::savePng(album() / "a.png", engine::Texture2D(4, 4));
    engine::savePng(album() / "c.png", engine::Texture2D(4, 4));
    engine::Preferences::setInt("saveVersion", 0);
    // Builds one saved record, each value wrapped in an object that names its type. The path goes
    // in unescaped, so it must hold no quote or backslash.
    const auto entry = [&](const char* name, const char* file, const char* date, const char* species) {
        return std::string("\"") + name + R"(":{"Path":{"string":")" + (album() / file).string() +
               R"("},"Date":{"string":")" + date + R"("},"AnimalName":{"string":"N"},"AnimalSpecies":{"string":")" +
               species + "\"}}";
    };
    // Each record has its own date form: month first with AM or PM, ISO, and day first with dots.
    // Day 24 cannot be read as a month, and 3:04:05 PM must come out as 15:04:05.
    writeSave("{\"SavedPhotos\":{" + entry("Photo_1", "a.png", "12/24/2026 3:04:05 PM", "Rabbit") + "," +
              entry("Photo_2", "b.png", "2026-12-24T10:00:00", "Dog") + "," +
              entry("Photo_3", "c.png", "24.12.2026 10:00:00", "Cat") + "}}");
    startMainScene();
    ASSERT_EQ(photos().PhotosCount(), 2);
    // Photo_3 now stands before Photo_1, so the list does not follow the order of the save.
    EXPECT_EQ(photos().GetPhotoData(0).AnimalSpecies, Species::Cat);
    EXPECT_EQ(photos().GetPhotoData(1).AnimalSpecies, Species::Rabbit);
    EXPECT_EQ(photos().GetPhotoData(1).DateTime, engine::DateTime(2026, 12, 24, 15, 4, 5));
    // The dropped photo leaves the database as well, not just the list in memory.
    EXPECT_FALSE(db().EntryExists("SavedPhotos", "Photo_2"));
    frames(1);
    quitGame();
    ::setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
    startMainScene();
    // The remaining records keep their keys: the gap left by Photo_2 is not closed, and sorting
    // the list does not rename them.
    EXPECT_EQ(db().GetTableEntries("SavedPhotos"), (std::vector<std::string>{"Photo_1", "Photo_3"}));
}

}  // namespace
