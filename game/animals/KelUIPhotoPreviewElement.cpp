/*
 * Fills one gallery entry and hands back a function that loads its picture later, so the texts can
 * show before the file is read. That loader replaces the old picture, marks a damaged one, or
 * removes the record of a missing file. Delete and open clicks go to the callbacks given to SetUp,
 * with the record or index kept from then.
 */
#include "game/animals/KelUIPhotoPreviewElement.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelPhotoModeController.h"
#include "game/animals/KelSpeciesController.h"
#include "game/core/KelGameManager.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
}  // namespace

// Also false when the manager or the photo controller is missing, so false does not prove that the
// file is gone.
bool KelUIPhotoPreviewElement::TextureExist(const std::string& path) {
    return gm() && gm()->photoModeController && gm()->photoModeController->FileExists(path);
}

std::function<std::shared_ptr<engine::Texture2D>()> KelUIPhotoPreviewElement::SetUp(
    int index, const KelPhotoData& record, std::function<void(const KelPhotoData&)> onDelete,
    std::function<void(int)> onFullscreen) {
    linkedPhotoData = record;
    onDeleteClicked = std::move(onDelete);
    onFullscreenClicked = std::move(onFullscreen);
    totalIndex = index;
    if (SpeciesIcon && gm() && gm()->SpeciesController)
        SpeciesIcon->setSpriteName(gm()->SpeciesController->GetSpeciesProperties(record.AnimalSpecies).Icon);
    if (AnimalName) AnimalName->setText(record.AnimalName);
    if (PhotoDateTime) {
        const engine::DateTime& t = record.DateTime;
        // With a four-digit year the text takes 19 characters and a terminator; snprintf would cut
        // a longer one to fit.
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d\t%02d:%02d:%02d", t.year(), t.month(), t.day(), t.hour(),
                      t.minute(), t.second());
        PhotoDateTime->setText(text);
    }
    // The loader may run after the element is destroyed, so it holds a Ref and tests it first. It
    // has its own copy of the record and does not depend on the caller's.
    engine::Ref<KelUIPhotoPreviewElement> self(this);
    return [self, record]() -> std::shared_ptr<engine::Texture2D> {
        if (!self || !self->ScreenshotPreview) return nullptr;
        KelPhotoModeController* photos = gm() ? gm()->photoModeController : nullptr;
        if (!photos || !photos->gallery) return nullptr;
        auto picture = photos->LoadPicture(record.Path);
        if (!picture) {
            // Only a photo whose file is gone loses its record; a damaged file stays for the player to delete.
            if (photos->FileExists(record.Path)) {
                engine::Log::warning("The photo " + record.Path + " is damaged and cannot be shown");
                // Must come before ShowDamaged(true), because ClearTexture hides the damaged
                // label.
                self->ClearTexture();
                self->ShowDamaged(true);
            } else {
                photos->DeletePhoto(record);
            }
            return nullptr;
        }
        // The old picture stays up until the new one has loaded; this also removes a damaged label
        // left from before.
        self->ClearTexture();
        self->texture = std::make_shared<engine::Texture2D>(std::move(*picture));
        self->texture->setName("Photo:" + record.Path);
        self->ScreenshotPreview->setSpriteName(self->texture->name());
        self->ScreenshotPreview->setTexture(self->texture);
        self->ScreenshotPreview->setEnabled(true);
        const float w = static_cast<float>(self->texture->width()), h = static_cast<float>(self->texture->height());
        // The smaller ratio makes the picture cover 468 by 350 without distortion, with the longer
        // side running over. For 1920 by 1080 the ratios are about 4.10 and 3.09, so the size
        // becomes about 622 by 350. A zero size gives f = 0 and is skipped.
        const float f = std::min(w / 468.f, h / 350.f);
        if (auto* rt = self->ScreenshotPreview->getComponent<engine::RectTransform>(); rt && f > 0)
            rt->setSizeDelta({w / f, h / f});
        return self->texture;
    };
}

void KelUIPhotoPreviewElement::ClearTexture() {
    // Without a picture the backdrop shows, not a blank sprite.
    if (ScreenshotPreview) {
        ScreenshotPreview->setSpriteName("");
        ScreenshotPreview->setTexture(nullptr);
        ScreenshotPreview->setEnabled(false);
    }
    // Drops this element's share after the image has let go of it; a caller that kept the loader's
    // result still holds the picture.
    texture.reset();
    ShowDamaged(false);
}

void KelUIPhotoPreviewElement::ShowDamaged(bool damaged) {
    if (DamagedLabel) DamagedLabel->gameObject().setActive(damaged);
}

void KelUIPhotoPreviewElement::OnDeleteButtonClicked() {
    // Works on a copy, since deleting may set this element up again and replace the stored
    // callback during the call.
    if (auto f = onDeleteClicked) f(linkedPhotoData);
}

void KelUIPhotoPreviewElement::OnOpenButtonClicked() {
    if (auto f = onFullscreenClicked) f(totalIndex);
}
