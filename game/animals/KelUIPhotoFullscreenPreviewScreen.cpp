/*
 * Shows one saved photo at full size with its position in the list, and passes it on for sharing.
 * SetUp and the share button both read ExistingPhotos anew and resolve the stored index through
 * Wrap, so the index may run past either end. Going back hides the screen, lets go of the picture
 * and restores the top menu.
 */
#include "game/animals/KelUIPhotoFullscreenPreviewScreen.h"

#include "engine/core/log.h"
#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelPhotoModeController.h"
#include "game/animals/KelUIGalleryScreen.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUITopMenu.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
// Maps any index onto the list as a ring: with five photos -1 becomes 4 and 7 becomes 2. A count
// of 0 returns the index unchanged, which avoids a division by zero.
int Wrap(int index, int n) {
    if (n <= 0) return index;
    while (index < 0) index += n;
    return index % n;
}
}  // namespace

void KelUIPhotoFullscreenPreviewScreen::SetUp(int index) {
    // Stored as given, without wrapping; each use wraps it against the list of that moment.
    photoIndex = index;
    if (shareInfo) shareInfo->setText("");
    const std::vector<KelPhotoData> shown = KelUIGalleryScreen::ExistingPhotos();
    const int n = static_cast<int>(shown.size());
    // Cleared before loading, so that a failed load leaves it null; the visibility of the image
    // below depends on that.
    picture.reset();
    if (photoImage) photoImage->setSpriteName("");
    KelPhotoModeController* photos = gm() ? gm()->photoModeController : nullptr;
    if (n > 0 && photos && photos->gallery) {
        const KelPhotoData& record = shown[static_cast<std::size_t>(Wrap(index, n))];
        if (auto loaded = photos->LoadPicture(record.Path)) {
            picture = std::make_shared<engine::Texture2D>(std::move(*loaded));
            picture->setName("Photo:" + record.Path);
            if (photoImage) {
                // The sprite name and the texture name are kept the same, as in the outfit
                // previews.
                photoImage->setSpriteName(picture->name());
                photoImage->setTexture(picture);
            }
        } else if (shareInfo) {
            shareInfo->setText(engine::Localization::get("UI.PHOTODAMAGED"));
        }
    }
    // A photo that cannot be read leaves its place empty rather than a blank white sheet.
    if (photoImage) photoImage->gameObject().setActive(picture != nullptr);
    // Counts from 1 for the player: index -1 of five photos wraps to 4 and reads 5/5.
    if (photoTitle)
        photoTitle->setText(engine::Localization::get("UI.PHOTO") + " " + std::to_string(Wrap(index, n) + 1) + "/" +
                            std::to_string(n));
}

void KelUIPhotoFullscreenPreviewScreen::OnShareButtonClicked() {
    const std::vector<KelPhotoData> shown = KelUIGalleryScreen::ExistingPhotos();
    KelPhotoModeController* photos = gm() ? gm()->photoModeController : nullptr;
    if (shown.empty() || !photos || !photos->gallery) return;
    // A reference into the local list, which stays unchanged until the method returns.
    const KelPhotoData& record = shown[static_cast<std::size_t>(Wrap(photoIndex, static_cast<int>(shown.size())))];
    // A photo just taken may still be on its way from the renderer or to disk.
    if (photos->IsRendering(record.Path) || photos->writer.IsPending(record.Path)) photos->WaitForPhotoWrites();
    // The path comes from the save: only a file of the game's album is shared.
    const KelPhotoGallery::ShareResult result =
        photos->IsInAlbum(record.Path) ? photos->gallery->Share(record.Path) : KelPhotoGallery::ShareResult::Failed;
    const char* name = result == KelPhotoGallery::ShareResult::Handed      ? "Handed"
                       : result == KelPhotoGallery::ShareResult::NoHandler ? "NoHandler"
                                                                           : "Failed";
    engine::Log::info(std::string("Share result: ") + name + ", selected app: xdg-open");
    // Only a photo that was handed over raises the event; NoHandler and Failed end in the same
    // message.
    if (result == KelPhotoGallery::ShareResult::Handed) {
        photos->PhotoGalleryPictureSharedEvent.emit();
    } else if (shareInfo) {
        shareInfo->setText(engine::Localization::get("UI.SHARENOTAVAILABLE"));
    }
}

void KelUIPhotoFullscreenPreviewScreen::OnBackButtonClicked() {
    // The screen is hidden and its picture dropped even when there is no UI controller to bring
    // back the top menu.
    gameObject().setActive(false);
    picture.reset();
    if (photoImage) photoImage->setSpriteName("");
    KelUIController* ui = gm() ? gm()->uiController : nullptr;
    if (!ui) return;
    ui->ShowTopMenu(true);
    if (ui->topMenu) {
        // Must follow ShowTopMenu, so that the menu is already up when these two parts are
        // switched off.
        ui->topMenu->SetMissionsButtonActive(false);
        ui->topMenu->SetLevelLabelActive(false);
    }
}
