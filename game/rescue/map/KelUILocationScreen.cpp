/*
 * Runs the screen of a single location as a small state machine: Choosing allows boosts and the
 * draw, Drawing plays the roulette, and Found offers a redraw or the trip to the shelter. The
 * result is fixed in the location before the roulette starts, so the animation just leads up to
 * it. Button handlers test the state and the stored location first, which makes taps at the wrong
 * moment harmless. Show returns the screen to Choosing, so a caller that wants a waiting draw
 * displayed has to call ShowFound after it.
 */
#include "game/rescue/map/KelUILocationScreen.h"

#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelGameManager.h"
#include "game/rescue/map/KelMapController.h"
#include "game/rescue/map/KelMapLocation.h"
#include "game/rescue/map/KelUIMapMenu.h"
#include "game/shelter/KelCageManager.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUITopMenu.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
KelUIController* ui() { return gm() ? gm()->uiController : nullptr; }
void sfx(const char* name) {
    if (gm() && gm()->audioController) gm()->audioController->PlaySFX(name);
}
void setTopMenuParts(bool shown) {
    if (KelUIController* c = ui(); c && c->topMenu) {
        c->topMenu->SetLevelLabelActive(shown);
        c->topMenu->SetMissionsButtonActive(shown);
    }
}
// Takes the image on the named child itself, whereas textIn searches that child's descendants.
// "NameLabel" therefore gives the label's picture here and its text there. Both return null when
// the element or child is absent, and callers skip the write.
engine::Image* imageOf(engine::GameObject* element, const char* child) {
    engine::GameObject* o = element ? element->find(child) : nullptr;
    return o ? o->getComponent<engine::Image>() : nullptr;
}
engine::TextLabel* textIn(engine::GameObject* element, const char* child) {
    engine::GameObject* o = element ? element->find(child) : nullptr;
    return o ? o->getComponentInChildren<engine::TextLabel>(true) : nullptr;
}
void setScale(engine::GameObject* o, float xy, float z) {
    if (o) o->transform().setLocalScale({xy, xy, z});
}
}  // namespace

const char* KelUILocationScreen::StateName(State s) {
    switch (s) {
        case State::Choosing: return "choosing";
        case State::Drawing: return "drawing";
        case State::Found: return "found";
    }
    // Reached just by a value outside the enum, which is reported like the starting state.
    return "choosing";
}

void KelUILocationScreen::Show(std::shared_ptr<KelMapLocation> location) {
    setTopMenuParts(false);
    gameObject().setActive(true);
    currentLocation = std::move(location);
    UpdateGUI();
    // A draw hides this button, so it has to be switched on again for the next visit.
    if (BackButton) BackButton->setActive(true);
}

void KelUILocationScreen::Hide() {
    setTopMenuParts(true);
    gameObject().setActive(false);
}

void KelUILocationScreen::onEnable() {
    // The texts follow a change of language while the screen is open.
    if (!languageListener.connected()) languageListener = engine::Localization::onLanguageChanged([this] { Relocalize(); });
}

// SetChanceText also writes to the "Chance" label that carries the found word. The chances
// therefore go first and the drawn slot's word is put back afterwards; the other way round it
// would be overwritten by a percentage.
void KelUILocationScreen::Relocalize() {
    if (!currentLocation) return;
    for (int i = 0; i < 3; ++i) SetChanceText(i);
    const int drawn = currentLocation->CurrentlyDrawnSlot;
    if (state == State::Found && drawn >= 0 && drawn <= 2)
        if (auto* t = textIn(animalElements[drawn], "Chance")) t->setText(engine::Localization::get("UI.FOUND") + "!");
}

void KelUILocationScreen::onDisable() {
    // A draw cut short (the screen closed) ends where it stands; the location keeps its draw.
    if (state == State::Drawing) state = State::Found;
}

void KelUILocationScreen::SetOnElements(const char* child, bool active) {
    for (engine::GameObject* e : animalElements)
        if (engine::GameObject* o = e ? e->find(child) : nullptr) o->setActive(active);
}

// Puts the screen back to Choosing even if a draw was showing. Without a location just the state
// is reset and the elements keep their look.
void KelUILocationScreen::UpdateGUI() {
    state = State::Choosing;
    restoredFound = false;
    if (!currentLocation) return;
    KelMapLocation& location = *currentLocation;
    if (auto* image = background ? background->getComponent<engine::Image>() : nullptr) {
        switch (location.animalsCondition) {
            case AnimalStartingCondition::Green: image->setSpriteName(greenBackground); break;
            case AnimalStartingCondition::Orange: image->setSpriteName(orangeBackground); break;
            case AnimalStartingCondition::Purple: image->setSpriteName(purpleBackground); break;
        }
    }
    for (int i = 0; i < 3; ++i) {
        // Asking for the animal makes the location's three animals on first use, so opening the
        // screen is what fills a new location.
        KelAnimal* animal = location.GetLocalAnimal(i);
        if (auto* name = textIn(animalElements[i], "NameLabel")) name->setText(animal ? animal->Name() : "");
        if (auto* portrait = imageOf(animalElements[i], "AnimalPreviewMask/Portrait"))
            portrait->setTexture(animal ? animal->MyTexture.texture() : nullptr);
        SetChanceText(i);
    }
    // Each card has two chance labels: the one over the portrait is shown while choosing, and the
    // separate "Chance" stays hidden until its animal is found.
    SetOnElements("AnimalPreviewMask/Chance", true);
    SetOnElements("BoostButton", true);
    SetOnElements("Chance", false);
    if (RescueAnimalButton) RescueAnimalButton->setActive(true);
    if (AfterFoundButtons) AfterFoundButtons->setActive(false);
    SetNormalLook();
}

// Fills both chance labels whether or not they are visible, so switching between them needs no
// further text update.
void KelUILocationScreen::SetChanceText(int slot) {
    if (!currentLocation || slot < 0 || slot > 2) return;
    const std::string text = engine::Localization::get("UI.CHANCE") + ": " +
                             std::to_string(currentLocation->GetAnimalChance(slot)) + "%";
    if (auto* t = textIn(animalElements[slot], "Chance")) t->setText(text);
    if (auto* t = textIn(animalElements[slot], "AnimalPreviewMask/Chance")) t->setText(text);
}

void KelUILocationScreen::SetNormalLook() {
    for (engine::GameObject* e : animalElements) {
        if (auto* bg = imageOf(e, "Background")) bg->setSpriteName(normalBackground);
        if (auto* label = imageOf(e, "NameLabel")) label->setSpriteName(normalLabel);
        setScale(e, 1.f, 1.f);
    }
}

void KelUILocationScreen::OnIncreaseChanceButtonClicked(int index) {
    if (!currentLocation || state != State::Choosing || index < 0 || index > 2) return;
    // Tested before the payment, so no gold is taken for a chance that is already at its ceiling.
    if (currentLocation->GetAnimalChance(index) >= 100) return;
    if (!KelGameManager::PayGoldCoins(BoostPrice, true)) return;
    currentLocation->IncreaseAnimalChance(index);
    // A boost moves points between slots, so all three texts change: raising a chance from 30 to
    // 34 takes 4 points from the other two together.
    for (int i = 0; i < 3; ++i) SetChanceText(i);
    if (gm() && gm()->mapController) gm()->mapController->OnChanceIncreased(currentLocation->GetLocalAnimal(index));
}

void KelUILocationScreen::OnRescueAnimalButtonClicked() {
    if (!currentLocation || state != State::Choosing) return;
    SetOnElements("AnimalPreviewMask/Chance", false);
    SetOnElements("BoostButton", false);
    if (BackButton) BackButton->setActive(false);
    // The slot is settled and stored in the location here, before any animation. Until the main
    // tutorial is completed the draw gives slot 2 regardless of the chances.
    StartRoulette(currentLocation->GetRandomSlot(!KelMapController::MainTutorialCompleted()));
}

void KelUILocationScreen::OnTryAgainButtonClicked() {
    if (!currentLocation || state != State::Found) return;
    SetChanceText(currentLocation->CurrentlyDrawnSlot);
    if (!KelGameManager::PayGoldCoins(RedrawPrice, true)) return;
    // Returns the previous winner's card to normal size and pictures, since the next roulette may
    // stop elsewhere.
    SetNormalLook();
    SetOnElements("Chance", false);
    // Passes false even during the tutorial, so a paid redraw goes by the chances, boosts
    // included.
    const int drawn = currentLocation->GetRandomSlot(false);
    if (gm() && gm()->mapController) gm()->mapController->OnDrawAgain();
    StartRoulette(drawn);
}

// Shared by the first draw and the paid redraw. Entering Drawing at once blocks the boost, rescue,
// redraw, take and back handlers until ShowFound runs.
void KelUILocationScreen::StartRoulette(int drawn) {
    state = State::Drawing;
    if (RescueAnimalButton) RescueAnimalButton->setActive(false);
    if (AfterFoundButtons) AfterFoundButtons->setActive(false);
    roulette.Start(drawn, animalDrawAnimaitonDuration, highlightedScale);
    // An earlier RunRoulette must not go on, because two of them would step the same roulette and
    // double its speed.
    stopAllRoutines();
    startRoutine(RunRoulette());
}

engine::Routine KelUILocationScreen::RunRoulette() {
    int pops = 0;
    // One step per frame, until the roulette reports that it has ended.
    while (roulette.Step(KelGameManager::DeltaTime)) {
        for (int i = 0; i < 3; ++i) {
            // The drawn card alone gets a z scale of 1, and just in the Highlight phase; the
            // others are written with 0 until SetNormalLook restores them to 1.
            const bool highlighting = roulette.CurrentPhase() == KelLocationRoulette::Phase::Highlight &&
                                      i == roulette.Final();
            setScale(animalElements[i], roulette.Scales()[i], highlighting ? 1.f : 0.f);
        }
        // Catches up with the roulette's counter rather than assuming one pop per frame: if a long
        // frame moves it from 3 to 5, two sounds play.
        for (; pops < roulette.Pops(); ++pops) sfx("UIPop");
        co_await engine::nextFrame();
    }
    if (roulette.JustFound()) ShowFound();
}

// Reached from the end of the roulette and from the map menu when a kept draw returns. It relies
// on CurrentlyDrawnSlot alone, so both routes show the same animal. SetNormalLook must come before
// the highlight, as it clears the scales left by the roulette and would also undo the winner's
// enlargement.
void KelUILocationScreen::ShowFound(bool restored) {
    if (!currentLocation) return;
    state = State::Found;
    restoredFound = restored;
    SetNormalLook();
    SetOnElements("AnimalPreviewMask/Chance", false);
    SetOnElements("BoostButton", false);
    // After a fresh draw there is no way back; after a restored one there is, matching the test in
    // OnBackButtonClicked.
    if (BackButton) BackButton->setActive(restored);
    HighlightAnimalSlot(currentLocation->CurrentlyDrawnSlot);
    if (RescueAnimalButton) RescueAnimalButton->setActive(false);
    if (AfterFoundButtons) AfterFoundButtons->setActive(true);
}

void KelUILocationScreen::HighlightAnimalSlot(int slot) {
    if (slot < 0 || slot > 2) return;
    sfx("ActionComplete01");
    engine::GameObject* e = animalElements[slot];
    if (auto* bg = imageOf(e, "Background")) bg->setSpriteName(highlightedBackground);
    if (auto* label = imageOf(e, "NameLabel")) label->setSpriteName(highlightedLabel);
    setScale(e, highlightedScale, highlightedScale);
    if (engine::GameObject* chance = e ? e->find("Chance") : nullptr) chance->setActive(true);
    if (auto* t = textIn(e, "Chance")) t->setText(engine::Localization::get("UI.FOUND") + "!");
}

void KelUILocationScreen::OnTakeToShelterButtonClicked() {
    if (!currentLocation || state != State::Found) return;
    KelGameManager* g = gm();
    KelUIController* c = ui();
    if (!g || !g->mapController) return;
    // A missing cage manager counts as having no free cage.
    if (!g->cageManager || g->cageManager->NumberOfActiveAndFreeCages() <= 0) {
        // The drawn animal waits here for a cage: the map brings this draw back when it opens again.
        if (mapMenu) mapMenu->KeepLocationForLater(currentLocation);
        if (c) c->ShowBuildCageScreen();
        return;
    }
    // This extra reference keeps the location alive during the transfer, even if the other owners
    // let go of it.
    const std::shared_ptr<KelMapLocation> location = currentLocation;
    KelAnimal* admitted = g->mapController->TakeDrawnAnimalToShelter(*location);
    // On failure nothing has been cleared yet, so the screen stays in Found and the player can try
    // again.
    if (!admitted) return;
    // The kept draw is dropped before the menu closes, otherwise the next opening of the map would
    // bring back a location whose animal has already left.
    if (mapMenu) mapMenu->KeepLocationForLater(nullptr);
    currentLocation.reset();
    state = State::Choosing;
    if (c) {
        c->HideMapMenu();
        c->ShowRightMenu();
        c->ShowAnimalDetailsMenu(admitted->AnimalID);
    }
}

void KelUILocationScreen::OnBackButtonClicked() {
    // Leaving is refused during a draw and after a fresh result, even if the button happens to be
    // visible.
    if (state != State::Choosing && !(state == State::Found && restoredFound)) return;
    if (mapMenu) mapMenu->HideLocationScreen();
}
