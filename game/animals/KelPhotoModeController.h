#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/render/pending_view.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "game/animals/KelPhotoData.h"
#include "game/animals/OutfitSlot.h"
#include "game/services/KelPhotoGallery.h"
#include "game/services/KelPhotoWriter.h"

class KelAnimal;
class KelPhotoModeControllerDatabaseLinking;

// Takes photos of an animal into the gallery album, keeps the list of saved
// photos, deletes them, checks that the album can be used, caches the pictures
// the gallery page shows and raises the photo-mode callbacks.
class KelPhotoModeController : public engine::Component {
public:
    // From this level the details menu shows the photo button (grey).
    static constexpr unsigned ShowPhotoButtonMinLevel = 5;
    // From this level the photo button opens photo mode.
    static constexpr unsigned ShowPhotoUnlockedLevel = 15;
    static constexpr const char* AlbumName = "LorvalePhotos";
    static constexpr const char* FilePrefix = "Lorvale_Photo_";

    // What a deletion did.
    enum class DeleteOutcome {
        Deleted,        // the file and the record are gone
        FileWasGone,    // the file was already gone; the record is gone now
        NotInAlbum,     // the path is outside the album: no file touched, the record is gone
        NotDeleted,     // the file could not be removed; the record stays
        NoRecord,       // nothing was listed under that path
    };

    bool _addGameLogoToPhotos = true;
    bool _fadeOutUIInPhotoMode = true;
    bool AddGameLogoToPhotos() const { return _addGameLogoToPhotos; }
    // The last photo whose picture has arrived, screen-sized; empty until a photo is taken in photo mode.
    engine::Texture2D photoTexture;
    std::vector<KelPhotoData> photos;
    // Pictures of the gallery page, by element slot.
    std::map<std::int32_t, std::shared_ptr<engine::Texture2D>> elementTextures;
    KelPhotoModeControllerDatabaseLinking* databaseLinking = nullptr;
    // The device gallery; the desktop one unless a test sets another.
    std::unique_ptr<KelPhotoGallery> gallery;
    // Writes the photos into the gallery off the main thread; declared after the
    // gallery, so that its pending writes finish before the gallery goes.
    KelPhotoWriter writer;

    engine::Signal<> PhotoTakenEvent;
    engine::Signal<> PhotoGalleryOpenedEvent;
    engine::Signal<> PhotoGalleryPictureViewedEvent;
    engine::Signal<> PhotoGalleryPictureSharedEvent;
    engine::Signal<> PhotoPoseMenuOpenedEvent;
    engine::Signal<> PhotoPoseChangedEvent;
    engine::Signal<> PhotoPlaceMenuOpenedEvent;
    engine::Signal<> PhotoPlaceChangedEvent;
    engine::Signal<> PhotoOutfitMenuOpenedEvent;
    engine::Signal<OutfitSlot> PhotoOutfitSlotMenuOpenedEvent;
    // Raised when an item's buy button is pressed, before payment.
    engine::Signal<OutfitSlot, const std::string&> PhotoOutfitBuyAttemptedEvent;
    // Raised once the item was paid and put on.
    engine::Signal<OutfitSlot, const std::string&> PhotoOutfitBoughtEvent;

    KelPhotoModeController();
    ~KelPhotoModeController() override;

    // Records a photo of what the animal-details camera sees now and has its view
    // rendered without waiting: the picture arrives a frame or so later, goes into
    // `photoTexture` and to the writer. Raises PhotoTakenEvent only when the photo
    // was recorded (false when there is no camera or the album cannot be written).
    bool TakePhoto(KelAnimal* animal);
    // Records the photo picture and has it written into the album by the writer;
    // false (nothing recorded) when the album cannot be written. A write that
    // fails later drops the record again.
    bool SavePhoto(KelAnimal* animal);
    // The picture of a recorded photo: the one in memory while its file is being
    // written (a picture still on its way from the renderer is waited for, so that
    // a photo opened at once shows), else the gallery file's; none when it is
    // missing or unreadable.
    std::optional<engine::Texture2D> LoadPicture(const std::string& path);
    // True while a photo taken still waits for its picture from the renderer.
    bool IsRendering(const std::string& path) const;
    // Blocks until every photo taken has its picture and has been written, and
    // settles the records of the writes that failed.
    void WaitForPhotoWrites();
    // Removes the record's file, when it lies in the album folder, and the record.
    DeleteOutcome DeletePhoto(const KelPhotoData& photo);
    KelPhotoData GetPhotoData(int index) const;
    int PhotosCount() const { return static_cast<int>(photos.size()); }
    void LoadData(std::vector<KelPhotoData> list);
    void SortPhotosDataList();
    void SaveData();
    // The album can be created and written.
    bool HasWritePermission();
    bool HasReadPermission();
    bool HasPermission();
    // Makes the album usable if it can be (creates its folder); logs when it cannot.
    void AskForPermissions();
    void AskForWritePermission();
    void AskForReadPermission();
    void ClearTextureRefs();
    void AddTextureRef(std::int32_t key, std::shared_ptr<engine::Texture2D> picture);
    std::shared_ptr<engine::Texture2D> GetTextureRef(std::int32_t index) const;
    // The album folder and whether `path` is a file directly inside it.
    std::filesystem::path AlbumFolder() const;
    bool IsInAlbum(const std::string& path) const;
    bool FileExists(const std::string& path) const;

protected:
    void start() override;
    void update() override;
    void onApplicationQuit() override;
    void onDestroy() override;

private:
    // A photo recorded whose picture is on its way from the renderer.
    struct RenderingPhoto {
        std::string fileName, path;
        engine::PendingView view;
    };
    std::string FreeFileName() const;
    // Records a photo of `animal`, handing its file name and path to `hand` first
    // (which sees to its picture); false, with nothing recorded, when the album
    // cannot be written.
    bool RecordPhoto(KelAnimal* animal, const std::function<void(const std::string&, const std::string&)>& hand);
    // Hands the photos whose pictures have arrived to the writer; `wait`: every one, waiting for the renderer.
    void SettleArrivedPictures(bool wait);
    // Hands one arrived picture to the writer.
    void WritePicture(const std::string& fileName, const std::string& path, engine::Texture2D picture);
    std::vector<RenderingPhoto> rendering_;
    // Drops the records of the photos whose write failed.
    void SettleFinishedWrites();
    // The album folder that last passed the write check.
    std::filesystem::path writableAlbum_;
};
