/*
 * Takes photos with the animal detail camera and keeps their records, pictures and files in step.
 * A photo is recorded and saved at once, while its picture goes through two stages: it waits in
 * rendering_ until the renderer delivers it, then in the writer until the file is written. The
 * update moves photos along without waiting; quitting, deleting or opening a photo may wait. A
 * record whose write fails is taken out again.
 */
#include "game/animals/KelPhotoModeController.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/wall_clock.h"
#include "engine/render/render_texture.h"
#include "engine/scene/camera.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelPhotoModeControllerDatabaseLinking.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/services/KelLocalPhotoGallery.h"
#include "game/ui/KelUIController.h"

namespace fs = std::filesystem;

KelPhotoModeController::KelPhotoModeController() : gallery(std::make_unique<KelLocalPhotoGallery>()) {}
KelPhotoModeController::~KelPhotoModeController() = default;

void KelPhotoModeController::start() {
    // Without this component SaveData does nothing, and the photo list lives in memory only.
    databaseLinking = getComponent<KelPhotoModeControllerDatabaseLinking>();
}

void KelPhotoModeController::update() {
    // While photo mode is open the renderer makes the photo's target ahead, a part a frame, so that the
    // tap only draws.
    if (KelGameManager* gm = KelGameManager::instance.get(); gm && engine::alive(gm->uiController) &&
                                                             gm->uiController->ActiveScreen() == UIScreen::PhotoMode)
        engine::prepareCameraLater(engine::Screen::width(), engine::Screen::height());
    // Pictures go first, so that they reach the writer before its results are collected. Passing
    // false keeps the frame from waiting for the renderer.
    SettleArrivedPictures(false);
    SettleFinishedWrites();
}

// A photo taken just before quitting is on disk before the game is gone.
void KelPhotoModeController::onApplicationQuit() { WaitForPhotoWrites(); }

// A photo recorded keeps its file when the scene goes before its picture came (the writer finishes it).
void KelPhotoModeController::onDestroy() { SettleArrivedPictures(true); }

bool KelPhotoModeController::TakePhoto(KelAnimal* animal) {
    KelGameManager* gm = KelGameManager::instance.get();
    engine::Camera* camera = gm && gm->cameraController ? gm->cameraController->GetAnimalDetailCamera() : nullptr;
    if (!camera) {
        engine::Log::warning("No camera to take the photo with");
        return false;
    }
    // The photo is what the camera sees at the tap; its picture comes a frame or so later.
    engine::PendingView view = engine::renderCameraLater(*camera, engine::Screen::width(), engine::Screen::height());
    if (!RecordPhoto(animal, [&](const std::string& fileName, const std::string& path) {
            rendering_.push_back({fileName, path, std::move(view)});
        }))
        return false;
    PhotoTakenEvent.emit();
    return true;
}

// With `wait` false the loop stops at the first picture that has not arrived, even if later ones
// have, to keep the order. With `wait` true it empties the whole list, waiting for each picture in
// turn.
void KelPhotoModeController::SettleArrivedPictures(bool wait) {
    // Oldest first, so that `photoTexture` ends as the latest photo's picture.
    while (!rendering_.empty() && (wait || rendering_.front().view.arrived())) {
        RenderingPhoto photo = std::move(rendering_.front());
        rendering_.erase(rendering_.begin());
        WritePicture(photo.fileName, photo.path, photo.view.wait());
    }
}

void KelPhotoModeController::WritePicture(const std::string& fileName, const std::string& path,
                                          engine::Texture2D picture) {
    photoTexture = std::move(picture);
    // The writer gets its own texture object, so the next photo can replace `photoTexture` while
    // this one is still being written.
    if (gallery) writer.Write(*gallery, std::make_shared<const engine::Texture2D>(photoTexture), AlbumName, fileName, path);
}

// True from the tap until the picture is passed on; after that the writer answers for the path.
bool KelPhotoModeController::IsRendering(const std::string& path) const {
    return std::any_of(rendering_.begin(), rendering_.end(), [&](const RenderingPhoto& p) { return p.path == path; });
}

std::string KelPhotoModeController::FreeFileName() const {
    const engine::DateTime now = engine::WallClock::now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%02d.%02d.%04d_%02d.%02d.%02d", now.day(), now.month(), now.year(), now.hour(),
                  now.minute(), now.second());
    // Two photos within one second keep both files.
    std::string name = std::string(FilePrefix) + stamp + ".png";
    // Numbering starts at 2: three photos within one second end in no suffix, "_2" and "_3".
    // FileExists also counts photos not yet on disk, without which the second would get the first
    // one's name.
    for (int n = 2; FileExists((AlbumFolder() / name).string()); ++n)
        name = std::string(FilePrefix) + stamp + "_" + std::to_string(n) + ".png";
    return name;
}

// Records the latest picture again under a new name, without rendering. WritePicture takes its
// picture by value, so handing it the member that it then assigns to is fine.
bool KelPhotoModeController::SavePhoto(KelAnimal* animal) {
    return RecordPhoto(animal, [&](const std::string& fileName, const std::string& path) {
        WritePicture(fileName, path, photoTexture);
    });
}

// Shared by TakePhoto and SavePhoto, which differ only in `hand`, the step that sends the picture
// on its way. It is called at most once, and not at all when false is returned.
bool KelPhotoModeController::RecordPhoto(KelAnimal* animal,
                                         const std::function<void(const std::string&, const std::string&)>& hand) {
    if (!gallery) return false;
    // The write check costs a durable write: once per album folder is enough.
    if (AlbumFolder() != writableAlbum_ && !HasWritePermission()) {
        engine::Log::warning("The photo album " + AlbumFolder().string() + " cannot be written; the photo is not saved");
        return false;
    }
    const std::string fileName = FreeFileName();
    KelPhotoData record;
    record.Path = (AlbumFolder() / fileName).string();
    record.DateTime = engine::WallClock::now();
    record.AnimalName = animal ? animal->Name() : std::string();
    record.AnimalSpecies = animal ? animal->Species() : Species::Cat;
    // Handed on first: the save keeps only photos that are on their way or on disk.
    hand(fileName, record.Path);
    // Saved with the new record last, then sorted in memory. LoadData sorts the saved list again,
    // and since the sort is stable both give the same order.
    photos.push_back(record);
    SaveData();
    engine::Log::info(record.ToString());
    SortPhotosDataList();
    return true;
}

// Reports each finished write and drops the record of a failed one, so that the gallery lists no
// photo without a file.
void KelPhotoModeController::SettleFinishedWrites() {
    for (const KelPhotoWriter::Finished& done : writer.TakeFinished()) {
        if (done.written) {
            engine::Log::info("The photo was saved at path " + done.path);
            continue;
        }
        engine::Log::warning("The photo could not be saved at " + done.path +
                             (done.error.empty() ? std::string() : ": " + done.error) +
                             "; it is left out of the gallery");
        const auto gone = std::remove_if(photos.begin(), photos.end(),
                                         [&](const KelPhotoData& photo) { return photo.Path == done.path; });
        // The record may already be gone, for instance when the photo was deleted meanwhile;
        // nothing has changed then and no save is needed.
        if (gone == photos.end()) continue;
        photos.erase(gone, photos.end());
        SaveData();
    }
}

void KelPhotoModeController::WaitForPhotoWrites() {
    // The order matters: pictures still rendering must reach the writer before it is waited for,
    // and only then are all results there to be settled.
    SettleArrivedPictures(true);
    writer.WaitForWrites();
    SettleFinishedWrites();
}

std::optional<engine::Texture2D> KelPhotoModeController::LoadPicture(const std::string& path) {
    // Opened before its picture came: it is had now (the renderer is mostly done by then).
    if (IsRendering(path)) SettleArrivedPictures(true);
    // Until the file is written the picture comes from the writer, since the gallery may find no
    // file or an incomplete one.
    if (auto pending = writer.Pending(path)) return *pending;
    if (!gallery) return std::nullopt;
    return gallery->LoadImage(path);
}

fs::path KelPhotoModeController::AlbumFolder() const { return gallery ? gallery->AlbumFolder(AlbumName) : fs::path(); }

// Guards deletion: only a file directly in the album folder counts, not one in a subfolder. Both
// paths are made canonical first, so a path that leaves the album through ".." or a link is
// compared by where it really leads. A path that cannot be resolved counts as outside.
bool KelPhotoModeController::IsInAlbum(const std::string& path) const {
    if (path.empty()) return false;
    std::error_code ec;
    const fs::path file = fs::weakly_canonical(fs::path(path), ec);
    if (ec) return false;
    const fs::path album = fs::weakly_canonical(AlbumFolder(), ec);
    if (ec) return false;
    return file.parent_path() == album && file.filename() != "." && file.filename() != "..";
}

bool KelPhotoModeController::FileExists(const std::string& path) const {
    // A path is taken in any of three stages: rendering, being written, or on disk.
    return IsRendering(path) || writer.IsPending(path) || (gallery && gallery->FileExists(path));
}

KelPhotoModeController::DeleteOutcome KelPhotoModeController::DeletePhoto(const KelPhotoData& photo) {
    engine::Log::info("Attempting to delete photo of " + photo.AnimalName + " at path " + photo.Path);
    // Photos compare by path alone, so a record with the right Path is enough to find the entry.
    auto it = std::find(photos.begin(), photos.end(), photo);
    if (it == photos.end()) {
        engine::Log::info("Trying to remove photo " + photo.Path + ". The removal was unsuccessful");
        return DeleteOutcome::NoRecord;
    }
    // A photo still being rendered or written is written first, so that its file goes too.
    if (IsRendering(photo.Path)) SettleArrivedPictures(true);
    // Only the writer is waited for; its results are left for the next update. Settling them here
    // could erase from `photos` and invalidate `it`.
    if (writer.IsPending(photo.Path)) writer.WaitForWrites();
    DeleteOutcome outcome = DeleteOutcome::Deleted;
    if (!IsInAlbum(photo.Path)) {
        engine::Log::warning("Photo " + photo.Path + " is outside the album; its file is left alone");
        // The record is still removed below, only the file stays.
        outcome = DeleteOutcome::NotInAlbum;
    } else {
        switch (gallery->DeleteImage(photo.Path)) {
            case KelPhotoGallery::DeleteResult::Deleted: outcome = DeleteOutcome::Deleted; break;
            case KelPhotoGallery::DeleteResult::AlreadyGone:
            // With no file left to delete, the record goes as well.
            case KelPhotoGallery::DeleteResult::FolderMissing: outcome = DeleteOutcome::FileWasGone; break;
            case KelPhotoGallery::DeleteResult::Failed:
                engine::Log::warning("Photo " + photo.Path + " could not be removed");
                // The file is still there, so the record is kept and the player can try again.
                return DeleteOutcome::NotDeleted;
        }
    }
    photos.erase(it);
    SaveData();
    engine::Log::info("Trying to remove photo " + photo.Path + ". The removal was successful");
    return outcome;
}

// An index out of range is logged and gives a default record, recognisable by its empty Path.
KelPhotoData KelPhotoModeController::GetPhotoData(int index) const {
    if (index >= 0 && index < PhotosCount()) return photos[static_cast<std::size_t>(index)];
    const int n = PhotosCount();
    engine::Log::error("The photo with index " + std::to_string(index) + " does not exist. There " +
                       (n > 1 ? "are" : "is") + " " + std::to_string(n) + " photo" + (n == 1 ? "" : "s") +
                       " saved currently;");
    return {};
}

// Replaces the list without saving it, as it comes from the save.
void KelPhotoModeController::LoadData(std::vector<KelPhotoData> list) {
    photos = std::move(list);
    SortPhotosDataList();
}

void KelPhotoModeController::SortPhotosDataList() {
    // Groups the photos by the numeric order of the species. The stable sort keeps the order
    // within a species, so a new photo ends up behind the older ones of its kind.
    std::stable_sort(photos.begin(), photos.end(), [](const KelPhotoData& a, const KelPhotoData& b) {
        return static_cast<int>(a.AnimalSpecies) < static_cast<int>(b.AnimalSpecies);
    });
}

void KelPhotoModeController::SaveData() {
    if (databaseLinking) databaseLinking->SaveValuesToDatabase(photos);
}

bool KelPhotoModeController::HasWritePermission() {
    const bool writable = gallery && gallery->CanWriteAlbum(AlbumName);
    // Remembers the folder that passed, so RecordPhoto can skip the costly check. A failure clears
    // it, and the next photo checks again.
    writableAlbum_ = writable ? AlbumFolder() : fs::path();
    return writable;
}
// Reading has no check of its own: an album that cannot be written counts as unreadable too.
bool KelPhotoModeController::HasReadPermission() { return HasWritePermission(); }
bool KelPhotoModeController::HasPermission() { return HasWritePermission(); }

void KelPhotoModeController::AskForPermissions() { AskForWritePermission(); }
// Nothing is shown to the player; the check is run again and a failure is logged.
void KelPhotoModeController::AskForWritePermission() {
    if (!HasWritePermission())
        engine::Log::warning("The photo album " + AlbumFolder().string() + " cannot be created or written");
}
void KelPhotoModeController::AskForReadPermission() { AskForWritePermission(); }

void KelPhotoModeController::ClearTextureRefs() { elementTextures.clear(); }

void KelPhotoModeController::AddTextureRef(std::int32_t key, std::shared_ptr<engine::Texture2D> picture) {
    // A null picture is ignored and leaves the one already stored under the key.
    if (!picture) return;
    elementTextures[key] = std::move(picture);
}

std::shared_ptr<engine::Texture2D> KelPhotoModeController::GetTextureRef(std::int32_t index) const {
    const auto n = static_cast<std::int32_t>(elementTextures.size());
    if (n == 0) return nullptr;
    while (index < 0) index += n;
    index %= n;
    const auto it = elementTextures.find(index);
    return it == elementTextures.end() ? nullptr : it->second;
}
