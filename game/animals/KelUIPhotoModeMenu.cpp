/*
 * Runs the photo screen of one animal: it switches between the tabs and the gallery, turns drags
 * into a camera orbit, and plays the hide, capture and flash steps of a photo. SetUp sends the
 * animal home through the place tab, whose place flags later decide the upgrade button and what it
 * opens. The main tab comes back through ShowPhotoModeTab, so that button is worked out afresh
 * after a tab closes. Work that spans frames runs as routines, some of them started on the game
 * manager or the UI controller instead of this menu. Manager, controllers and widgets may be null,
 * and the steps that need them are then skipped.
 */
#include "game/animals/KelUIPhotoModeMenu.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelPhotoModeController.h"
#include "game/animals/KelPhotoModeDragSurface.h"
#include "game/animals/KelUIGalleryScreen.h"
#include "game/animals/KelUIPhotoModeOutfitScreen.h"
#include "game/animals/KelUIPhotoModePlaceScreen.h"
#include "game/animals/KelUIPhotoModePoseScreen.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelAnimalPenCustomisationController.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUITopMenu.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
KelPhotoModeController* photos() { return gm() ? gm()->photoModeController : nullptr; }
KelCameraController* cameras() { return gm() ? gm()->cameraController : nullptr; }
// Gives 0 when the animal, its model or its locomotion is missing, so the camera calls below still
// get a usable height.
float LocomotionHeight(const KelAnimal* animal) {
    if (!animal || !animal->MyModel) return 0;
    engine::AnimalLocomotion* l = animal->MyModel->MyAnimalController();
    return l ? l->height() : 0;
}
void SetInfo(engine::GameObject* box, const char* key) {
    if (!box) return;
    if (auto* label = box->getComponentInChildren<engine::TextLabel>(true)) label->setText(engine::Localization::get(key));
}
}  // namespace

// Opens the place tab for its side effect: its SetUp moves the animal to its housing and sets the
// flags that ShowPhotoModeTab reads. Refresh then hides that tab again and leaves the main tab
// showing, so the two calls must stay in this order.
void KelUIPhotoModeMenu::SetUp(KelAnimal* animal) {
    // Resets the remembered fade target; if it were still 0, the FadeUIElements(0) of the first
    // drag would be dropped as a repeat.
    previousFadeAlpha = 1;
    currentAnimal = animal;
    ShowPlaceTab();
    Refresh();
    if (photos()) photos()->AskForPermissions();
    engine::Ref<KelUIPhotoModeMenu> self(this);
    // Installed once, however often the menu is set up. The handler holds a Ref, so a drag that
    // arrives after the menu is gone does nothing.
    if (DragSurface && !DragSurface->onDragged)
        DragSurface->onDragged = [self](const engine::PointerEvent& e) {
            if (self) self->OnDrag(e);
        };
    if (KelCameraController* c = cameras(); c && animal && animal->MyModel)
        c->SetUpCameraOrbitParameters(animal->MyModel->transform().position(), 20, 8, 1, LocomotionHeight(animal));
    // Drags are ignored until the routine started below reaches the end of the frame, so one made
    // while the screen opens cannot turn the camera.
    cameraSpinAllowed = false;
    dragPosition = {0.5f, 0};
    if (gm()) gm()->startRoutine(AllowSpinAtEndOfFrame());
}

// Runs on the game manager, so the menu may be destroyed during the wait; the Ref taken before it
// is tested before any member is touched.
engine::Routine KelUIPhotoModeMenu::AllowSpinAtEndOfFrame() {
    engine::Ref<KelUIPhotoModeMenu> self(this);
    co_await engine::endOfFrame();
    if (!self) co_return;
    if (KelCameraController* c = cameras()) c->AllowAnimalDetailsCameraZoom(true);
    self->cameraSpinAllowed = true;
}

void KelUIPhotoModeMenu::Refresh() {
    if (PhotoSavedInfoBox) PhotoSavedInfoBox->setActive(false);
    HidePoseTab();
    HidePlaceTab();
    HideOutfitTab();
    HideGallery();
    ShowPhotoModeTab();
    if (KelCameraController* c = cameras(); c && currentAnimal) c->MoveAnimalDetailsCameraToAnimal(currentAnimal, 1);
}

// The upgrade button needs both tests. The place tab sets AnimalInCage for an animal on the
// adoption point too, so the flags alone would show the button for one that is not in a normal
// cage. At the clinic or the baths both flags are false and the button is hidden.
void KelUIPhotoModeMenu::ShowPhotoModeTab() {
    const bool atHome = PlaceTab && (PlaceTab->AnimalInCage || PlaceTab->AnimalInPen);
    if (UpgradeButton) UpgradeButton->setActive(currentAnimal && currentAnimal->IsInNormalCage() && atHome);
    if (PhotoModeTab) PhotoModeTab->setActive(true);
}

// The place tab gets a way back that hides it. Its SetUp also moves the animal home, so opening
// this tab undoes an earlier choice of place.
void KelUIPhotoModeMenu::ShowPlaceTab() {
    if (PhotoModeTab) PhotoModeTab->setActive(false);
    engine::Ref<KelUIPhotoModeMenu> self(this);
    if (PlaceTab) {
        PlaceTab->gameObject().setActive(true);
        PlaceTab->SetUp([self] { if (self) self->HidePlaceTab(); }, currentAnimal);
    }
    if (photos()) photos()->PhotoPlaceMenuOpenedEvent.emit();
}

void KelUIPhotoModeMenu::ShowPoseTab() {
    if (PhotoModeTab) PhotoModeTab->setActive(false);
    engine::Ref<KelUIPhotoModeMenu> self(this);
    if (PoseTab) {
        PoseTab->gameObject().setActive(true);
        PoseTab->SetUp([self] { if (self) self->HidePoseTab(); }, currentAnimal);
    }
    if (photos()) photos()->PhotoPoseMenuOpenedEvent.emit();
}

void KelUIPhotoModeMenu::ShowOutfitTab() {
    if (PhotoModeTab) PhotoModeTab->setActive(false);
    engine::Ref<KelUIPhotoModeMenu> self(this);
    if (OutfitTab) {
        OutfitTab->gameObject().setActive(true);
        OutfitTab->SetUp([self] { if (self) self->HideOutfitTab(); }, currentAnimal);
    }
    if (photos()) photos()->PhotoOutfitMenuOpenedEvent.emit();
}

void KelUIPhotoModeMenu::HidePlaceTab() {
    ShowPhotoModeTab();
    if (PlaceTab) PlaceTab->gameObject().setActive(false);
}

void KelUIPhotoModeMenu::HidePoseTab() {
    ShowPhotoModeTab();
    if (PoseTab) PoseTab->gameObject().setActive(false);
}

void KelUIPhotoModeMenu::HideOutfitTab() {
    ShowPhotoModeTab();
    if (OutfitTab) OutfitTab->gameObject().setActive(false);
}

// Opens on the first page with the current animal's species; category and page are set before
// SetUp, which comes last.
void KelUIPhotoModeMenu::ShowGallery() {
    if (!PhotoGallery || !currentAnimal) return;
    PhotoGallery->gameObject().setActive(true);
    PhotoGallery->SetCategoryNotNotify(currentAnimal->Species());
    PhotoGallery->page = 0;
    PhotoGallery->SetUp();
    if (photos()) photos()->PhotoGalleryOpenedEvent.emit();
}

void KelUIPhotoModeMenu::HideGallery() {
    if (PhotoGallery) PhotoGallery->gameObject().setActive(false);
}

// Clicks are ignored while an earlier sequence runs, including the second in which the saved
// message stays up. Without write permission this click just asks for it, and the player has to
// click again to take the photo.
void KelUIPhotoModeMenu::OnTakePhotoClicked() {
    KelPhotoModeController* p = photos();
    if (!p || TakingPhoto()) return;
    // The check asked for is the one made: the album can be written.
    if (!p->HasWritePermission()) {
        engine::Log::info("No permission! Trying again.");
        p->AskForWritePermission();
        return;
    }
    engine::Log::info("Permission granted! Taking photo!");
    photoRoutine = startRoutine(PhotoSequence());
}

// Hides the controls, takes the photo, then raises the flash for half a second, shows the result
// and lowers the flash for another half. Its handle is what TakingPhoto tests, so the sequence
// counts as running until the message is hidden.
engine::Routine KelUIPhotoModeMenu::PhotoSequence() {
    KelUIController* ui = gm() ? gm()->uiController : nullptr;
    if (PhotoModeTab) PhotoModeTab->setActive(false);
    if (ui) ui->HideTopMenu();
    KelPhotoModeController* p = photos();
    if (Logo) Logo->setActive(p && p->AddGameLogoToPhotos());
    // Lets a frame finish with the tab and top menu hidden and the logo set as wanted before
    // TakePhoto runs.
    co_await engine::endOfFrame();
    if (Logo) Logo->setActive(false);
    const bool saved = p && p->TakePhoto(currentAnimal);
    float t = 0;
    const engine::Color c = Background ? Background->color() : engine::Color::white;
    // Replaces just the alpha and keeps the colour the background had when the sequence began.
    const auto flash = [this, c](float alpha) {
        if (!Background) return;
        engine::Color now = c;
        now.a = alpha;
        Background->setColor(now);
    };
    bool sounded = false;
    while (t < 0.5f) {
        // Alpha climbs from 0 to 0.8: at t = 0.25 it is 0.8 * 0.5 = 0.4.
        flash(0.8f * std::min(2 * t, 1.f));
        t += KelGameManager::DeltaTime;
        // Tested after t has grown and before the loop can end, so the sound plays once even if
        // one long frame takes t from 0 past 0.5.
        if (t >= 0.2f && !sounded) {
            sounded = true;
            if (gm() && gm()->audioController) gm()->audioController->PlaySFX("PhotoTaken");
        }
        co_await engine::nextFrame();
    }
    SetInfo(PhotoSavedInfoBox, saved ? "UI.PHOTOSAVED" : "UI.PHOTONOTSAVED");
    if (PhotoSavedInfoBox) PhotoSavedInfoBox->setActive(true);
    t = 0;
    while (t < 0.5f) {
        flash(0.8f - 0.8f * std::min(2 * t, 1.f));
        t += KelGameManager::DeltaTime;
        co_await engine::nextFrame();
    }
    // The loop ends before it draws alpha 0; a last step at t = 0.48, for example, leaves about
    // 0.03, which this clears.
    flash(0);
    ShowPhotoModeTab();
    if (ui) ui->ShowTopMenu(false);
    co_await engine::waitSeconds(1);
    if (PhotoSavedInfoBox) PhotoSavedInfoBox->setActive(false);
}

void KelUIPhotoModeMenu::OnGalleryButtonClicked() {
    KelPhotoModeController* p = photos();
    if (!p) return;
    if (p->HasReadPermission())
        ShowGallery();
    else
        p->AskForReadPermission();
}

void KelUIPhotoModeMenu::OnUpgradeButtonClicked() {
    KelUIController* ui = gm() ? gm()->uiController : nullptr;
    if (!ui || !PlaceTab) return;
    // The cage flag is tested first; with the animal at the clinic or the baths neither branch
    // runs.
    if (PlaceTab->AnimalInCage)
        ui->ShowCageUpgradeMenu(currentAnimal);
    else if (PlaceTab->AnimalInPen && gm()->penCustomizationController)
        gm()->penCustomizationController->UpgradeAnimalPenClicked();
}

// Goes back one level per press: an open gallery closes and the menu stays. Otherwise the camera's
// field of view and zoom are put back before the UI is looked up, so that happens even without a
// UI controller.
void KelUIPhotoModeMenu::OnBackButtonClicked() {
    if (PhotoGallery && PhotoGallery->gameObject().activeSelf()) {
        PhotoGallery->ClearPreviewElements();
        HideGallery();
        return;
    }
    if (KelCameraController* c = cameras()) {
        c->SetCameraDefaultFov();
        c->AllowAnimalDetailsCameraZoom(false);
    }
    KelUIController* ui = gm() ? gm()->uiController : nullptr;
    if (!ui) return;
    if (!currentAnimal)
        ui->ShowShelterMenu();
    else if (currentAnimal->IsInNormalCage())
        ui->ReturnToAnimalDetailsMenu(currentAnimal);
    else
        ui->ShowChampionshipAnimalDetailsWithLastAnimal(BUI::ShowCanvasMode::SingleSync);
}

// Scales the movement by the screen size, so the same share of the screen turns the camera equally
// at any resolution. Dragging 1000 pixels right on a screen 2000 wide adds 0.2 * 0.5 = 0.1, taking
// x from 0.5 to 0.6. Both axes are held within 0 to 1.
void KelUIPhotoModeMenu::OnDrag(const engine::PointerEvent& e) {
    if (!cameraSpinAllowed) return;
    dragPosition.x += Xsensitivity * e.delta.x / static_cast<float>(engine::Screen::width());
    dragPosition.y += Ysensitivity * e.delta.y / static_cast<float>(engine::Screen::height());
    FadeUIElements(0);
    dragPosition.x = std::clamp(dragPosition.x, 0.f, 1.f);
    dragPosition.y = std::clamp(dragPosition.y, 0.f, 1.f);
    if (!currentAnimal || !currentAnimal->MyModel) return;
    const float yaw = currentAnimal->MyModel->transform().eulerAngles().y;
    // True for a model turned strictly between 160 and 340 degrees: 180 reverses, 0 and 350 do
    // not.
    const bool reverse = yaw > 160 && yaw < 340;
    if (KelCameraController* c = cameras())
        c->MoveCameraWhileInMinigame(dragPosition, {0, LocomotionHeight(currentAnimal), 0}, reverse);
}

// OnDrag calls this for each drag event it accepts; without the early return the fade would
// restart every time. The fade is started and stopped on the same UI controller, and an empty list
// starts none, because Fade reads the first entry.
void KelUIPhotoModeMenu::FadeUIElements(float alpha) {
    if (alpha == previousFadeAlpha) return;
    KelUIController* ui = gm() ? gm()->uiController : nullptr;
    if (ui) ui->stopRoutine(fadeRoutine);
    previousFadeAlpha = alpha;
    if (ui && !uiToFadeOut.empty()) fadeRoutine = ui->startRoutine(Fade(alpha));
}

// Takes 0.3 seconds and works on a copy of the list, so it uses no member of the menu after a
// wait. The first graphic's alpha is the start for all: from 1 to 0, half way through gives 0.5.
engine::Routine KelUIPhotoModeMenu::Fade(float alpha) {
    const std::vector<engine::Graphic*> graphics = uiToFadeOut;
    const float start = graphics.front() ? graphics.front()->color().a : 1.f;
    float fraction = 0;
    while (fraction < 1) {
        fraction += KelGameManager::DeltaTime / 0.3f;
        for (engine::Graphic* g : graphics)
            if (g && g->isActiveAndEnabled()) {
                engine::Color c = g->color();
                c.a = start + (alpha - start) * std::min(fraction, 1.f);
                g->setColor(c);
            }
        if (fraction >= 1) break;
        co_await engine::nextFrame();
    }
    // Graphics that were inactive were skipped above; they get the final alpha here, so they match
    // the rest when shown later.
    for (engine::Graphic* g : graphics)
        if (g) {
            engine::Color c = g->color();
            c.a = alpha;
            g->setColor(c);
        }
}
