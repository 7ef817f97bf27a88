/*
 * Shows the saved photos of one species group in pages of three. Each change of category or page,
 * and each confirmed delete, ends in SetUp, which reads the photo list afresh, picks the matching
 * ones, fills the elements and queues their pictures. LoadPictures then works through the queue
 * with a pause after each, so building the page doesn't wait for the loading. Callers set page
 * before SetUp, which uses it without clamping.
 */
#include "game/animals/KelUIGalleryScreen.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelPhotoModeController.h"
#include "game/animals/KelUIPhotoFullscreenPreviewScreen.h"
#include "game/animals/KelUIPhotoPreviewElement.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
KelPhotoModeController* photos() { return gm() ? gm()->photoModeController : nullptr; }
}  // namespace

std::vector<KelPhotoData> KelUIGalleryScreen::ExistingPhotos() {
    std::vector<KelPhotoData> out;
    // Records whose file is gone are left out here, so the counts, pages and indices in SetUp all
    // refer to existing files.
    if (KelPhotoModeController* p = photos())
        for (int i = 0; i < p->PhotosCount(); ++i)
            if (KelPhotoData d = p->GetPhotoData(i); p->FileExists(d.Path)) out.push_back(d);
    return out;
}

void KelUIGalleryScreen::SetSelected(engine::GameObject* button, bool selected) {
    if (!button) return;
    if (engine::GameObject* mark = button->find("Selected")) mark->setActive(selected);
}

void KelUIGalleryScreen::SetCategoryNotNotify(::Species species) {
    // Before the first choice the cats button stands in, so a mark it already shows doesn't stay
    // on beside the new one.
    SetSelected(SelectedCategoryButton ? SelectedCategoryButton : CatCategoryButton, false);
    switch (species) {
        case ::Species::Rabbit: PreviewedCategories = rabbitCategories, SelectedCategoryButton = RabbitCategoryButton; break;
        case ::Species::Dog: PreviewedCategories = dogCategories, SelectedCategoryButton = DogCategoryButton; break;
        case ::Species::Cat: PreviewedCategories = catCategories, SelectedCategoryButton = CatCategoryButton; break;
        default: PreviewedCategories = otherCategories, SelectedCategoryButton = OtherCategoryButton; break;
    }
    SetSelected(SelectedCategoryButton, true);
}

void KelUIGalleryScreen::SetCategory(::Species species) {
    const float now = engine::Time::time();
    // Category and arrow clicks share lastRenderTime, so a click too soon after an accepted one is
    // dropped. Show goes without this guard.
    if (now - lastRenderTime < ClickGuardSeconds) return;
    SetCategoryNotNotify(species);
    lastRenderTime = now;
    page = 0;
    SetUp();
}

void KelUIGalleryScreen::Show(::Species species) {
    SetCategoryNotNotify(species);
    page = 0;
    SetUp();
}

void KelUIGalleryScreen::LeftArrowClicked() {
    const float now = engine::Time::time();
    if (now - lastRenderTime <= ClickGuardSeconds) return;
    MoveLeft();
    lastRenderTime = now;
}

void KelUIGalleryScreen::RightArrowClicked() {
    const float now = engine::Time::time();
    if (now - lastRenderTime <= ClickGuardSeconds) return;
    MoveRight();
    lastRenderTime = now;
}

void KelUIGalleryScreen::MoveLeft() {
    // Paging wraps round: with maxPage 2, left from page 0 goes to 2, and right from 2 goes to 0.
    page = page - 1 < 0 ? maxPage : page - 1;
    SetUp();
}

void KelUIGalleryScreen::MoveRight() {
    page = page + 1 > maxPage ? 0 : page + 1;
    SetUp();
}

void KelUIGalleryScreen::SetUp() {
    const std::vector<KelPhotoData> all = ExistingPhotos();
    HideConfirmDeleteTab();
    std::vector<KelPhotoData> shown;
    for (const KelPhotoData& d : all)
        if (std::find(PreviewedCategories.begin(), PreviewedCategories.end(), d.AnimalSpecies) !=
            PreviewedCategories.end())
            shown.push_back(d);
    ClearPreviewElements();
    // maxPage counts from zero: 3 photos give 2 / 3 = 0, 4 give 1 and 7 give 2. The cast comes
    // before the subtraction because size() is unsigned and 0 - 1 would wrap to a huge number.
    maxPage = std::max(0, static_cast<int>(shown.size()) - 1) / 3;
    pagePhotos.clear();
    engine::Ref<KelUIGalleryScreen> self(this);
    for (int i = 0; i < 3; ++i) {
        KelUIPhotoPreviewElement* element = menuElementss[static_cast<std::size_t>(i)];
        if (!element) continue;
        const std::size_t at = static_cast<std::size_t>(page * 3 + i);
        // A photo that fails the texture test leaves its place hidden; the ones after it don't
        // move up.
        if (at < shown.size() && KelUIPhotoPreviewElement::TextureExist(shown[at].Path)) {
            element->gameObject().setActive(true);
            // The index is the place among all existing photos, not on the page or in the
            // category, and it is what the fullscreen preview receives. A photo that is third
            // overall but the first dog gets 2.
            const int total = static_cast<int>(std::find(all.begin(), all.end(), shown[at]) - all.begin());
            auto load = element->SetUp(
                total, shown[at], [self](const KelPhotoData& d) { if (self) self->ShowConfirmDeleteTab(d); },
                [self](int index) { if (self) self->ShowFullscreenPreview(index); });
            pagePhotos.push_back(shown[at]);
            textureActions.push_back([load, i] {
                if (auto picture = load(); picture && photos()) photos()->AddTextureRef(i, picture);
            });
        } else {
            element->gameObject().setActive(false);
        }
    }
    const bool arrows = maxPage != 0;
    if (leftArrow) leftArrow->setActive(arrows);
    if (rightArrow) rightArrow->setActive(arrows);
    // Stopping the old loader first keeps two routines from draining the same queue.
    stopRoutine(loader);
    loader = startRoutine(LoadPictures());
    const int count = static_cast<int>(all.size());
    if (PhotosCountLabel)
        PhotosCountLabel->setText(std::to_string(count) + " " +
                                  engine::Localization::get(count == 1 ? "UI.PHOTO" : "UI.PHOTOS"));
    if (pageText)
        pageText->setText(engine::Localization::get("UI.PAGE") + "\n" + std::to_string(page + 1) + "/" +
                          std::to_string(maxPage + 1));
}

engine::Routine KelUIGalleryScreen::LoadPictures() {
    while (!textureActions.empty()) {
        auto task = std::move(textureActions.front());
        // The task leaves the queue before it runs, so a loader stopped during the pause has no
        // finished task left to repeat.
        textureActions.pop_front();
        if (task) task();
        co_await engine::waitSeconds(LoadPause);
    }
}

void KelUIGalleryScreen::ShowConfirmDeleteTab(const KelPhotoData& record) {
    photoToDelete = record;
    if (ConfirmDeleteTab) ConfirmDeleteTab->setActive(true);
}

void KelUIGalleryScreen::OnDeleteConfirmed() {
    KelPhotoModeController* p = photos();
    if (p && photoToDelete) {
        const auto outcome = p->DeletePhoto(*photoToDelete);
        if (infoText)
            infoText->setText(outcome == KelPhotoModeController::DeleteOutcome::NotDeleted
                                  ? engine::Localization::get("UI.PHOTONOTDELETED")
                                  : std::string());
    }
    HideConfirmDeleteTab();
    // A delete can shorten the list: with 4 photos and page 1 showing, removing one leaves page 0
    // as the last.
    page = 0;
    SetUp();
}

void KelUIGalleryScreen::HideConfirmDeleteTab() {
    if (ConfirmDeleteTab) ConfirmDeleteTab->setActive(false);
}

void KelUIGalleryScreen::ShowFullscreenPreview(int index) {
    KelUIController* ui = gm() ? gm()->uiController : nullptr;
    if (ui) ui->HideTopMenu();
    if (!FullscreenPreviewScreen) return;
    FullscreenPreviewScreen->gameObject().setActive(true);
    FullscreenPreviewScreen->SetUp(index);
    if (photos()) photos()->PhotoGalleryPictureViewedEvent.emit();
}

void KelUIGalleryScreen::ClearPreviewElements() {
    // Pictures are dropped from the cache before they go, so it never holds a destroyed one.
    if (KelPhotoModeController* p = photos()) p->ClearTextureRefs();
    for (KelUIPhotoPreviewElement* e : menuElementss)
        if (e) e->ClearTexture();
}

// Loading starts again with the next SetUp.
void KelUIGalleryScreen::onDisable() { stopRoutine(loader); }
