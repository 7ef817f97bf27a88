/*
 * Runs the map menu: it switches between the markers, the search and a single location, and keeps
 * one marker per open slot. The slot data lives in parallel arrays that ResetSlots sizes together
 * and UpdateSlot fills from the map controller. Once a second Tick refreshes the times and asks
 * the controller again about slots whose time has run out. The agility marker follows its own
 * path, staying hidden until a routine started by Show has passed the end of the frame.
 */
#include "game/rescue/map/KelUIMapMenu.h"

#include <algorithm>

#include "engine/core/date_time.h"
#include "game/agility/championship/KelChampionshipController.h"
#include "game/agility/pen/KelAgilityPenController.h"
#include "game/agility/pen/KelAgilityPenSlot.h"
#include "game/agility/pen/KelUIAgilityMarker.h"
#include "game/core/KelGameManager.h"
#include "game/rescue/map/KelMapController.h"
#include "game/rescue/map/KelMapLocation.h"
#include "game/rescue/map/KelUILocationMarker.h"
#include "game/rescue/map/KelUILocationScreen.h"
#include "game/rescue/map/KelUIMapSearchScreen.h"
#include "game/shelter/KelCageManager.h"
#include "game/ui/KelUIBottomMenu.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUIRightMenu.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
KelUIController* ui() { return gm() ? gm()->uiController : nullptr; }
KelMapController* map() { return gm() ? gm()->mapController : nullptr; }
// The configured limit can't exceed the slots that exist: a limit of 8 with 5 slots gives 5, and a
// negative limit gives 0. Without a map controller there are none.
int slotCount() {
    const KelMapController* m = map();
    return m ? std::clamp(m->Settings.LocationsLimit, 0, static_cast<int>(m->locationSlots.size())) : 0;
}
void setBottomButtons(bool upgradeCar, bool freePrize) {
    if (KelUIController* c = ui(); c && c->bottomMenu) {
        c->bottomMenu->SetUpgradeCarButtonActive(upgradeCar);
        c->bottomMenu->SetFreePrizeButtonActive(freePrize);
    }
}
}  // namespace

// The order matters: ShowMapUI closes any location screen, so a kept draw can be opened just after
// it. ShowFound comes last because opening the screen resets it to Choosing.
void KelUIMapMenu::Show() {
    gameObject().setActive(true);
    ShowMapUI();
    if (keptLocation) {
        // Back from the build-cage screen: the draw waits without sending the player there again.
        ShowLocationScreen(keptLocation, false);
        if (locationScreen) locationScreen->ShowFound(true);
    }
    // Until the agility part has run the marker keeps out of sight (and out of reach).
    agilityPartShown = false;
    // With the flag cleared, later requests to show the marker are ignored until ShowAgilityPart
    // sets it.
    SetAgilityMarkerShown(false);
    startRoutine(ShowAgilityPart());
}

// Hiding takes effect at once, but showing waits for the agility part and then still depends on
// the rules in UpdateAgilityMarker.
void KelUIMapMenu::SetAgilityMarkerShown(bool shown) {
    if (shown && agilityPartShown) UpdateAgilityMarker();
    else if (!shown && agilityMarker) agilityMarker->gameObject().setActive(false);
}

engine::Routine KelUIMapMenu::ShowAgilityPart() {
    co_await engine::endOfFrame();
    agilityPartShown = true;
    // A location or the search opened in the meantime keeps the marker hidden until it closes.
    const bool markersShown = !MapMarkers || MapMarkers->activeSelf();
    // The activity of MapMarkers, read above, doubles as the sign that neither a location nor the
    // search is open. Closing either one later shows the agility marker through
    // HideLocationScreen.
    KelChampionshipController* championship = gm() ? gm()->championshipController : nullptr;
    if (championship && championship->ShouldShowAgilityPreview()) {
        if (KelUIController* c = ui()) c->ShowTrainForAgilityChampionshipViewPreview();
        championship->RegisterShowedChampionshipPreview();
    }
    if (markersShown) UpdateAgilityMarker();
    // Optional hook, run last so that it finds the agility marker already in its final state.
    if (handleFirstPersonState) handleFirstPersonState();
}

void KelUIMapMenu::UpdateAgilityMarker() {
    if (!agilityMarker) return;
    engine::GameObject& marker = agilityMarker->gameObject();
    const KelGameManager* g = gm();
    // The level limit is inclusive, so the marker first appears one level above HiddenUpToLevel.
    if (!g || g->Level() <= static_cast<std::uint32_t>(KelUIAgilityMarker::HiddenUpToLevel)) {
        marker.setActive(false);
        return;
    }
    if (AgilityTutorialCompleted()) {
        // After the tutorial a tap leads to the animal in the pen, so the marker is hidden while
        // no slot holds one. Before it, the gray marker needs no animal because a tap just opens
        // the preview.
        const bool penAnimal = g->AgilityPenController && g->AgilityPenController->HasAnyAnimalInSlot();
        marker.setActive(penAnimal);
        if (penAnimal) agilityMarker->SetDefault();
    } else {
        marker.setActive(true);
        agilityMarker->SetGray();
    }
}

void KelUIMapMenu::OnAgilityMarkerClicked() {
    KelUIController* c = ui();
    if (!c) return;
    if (!AgilityTutorialCompleted()) {
        c->ShowTrainForAgilityChampionshipViewPreview();
        return;
    }
    KelAgilityPenController* pen = gm() ? gm()->AgilityPenController : nullptr;
    KelAgilityPenSlot* slot = pen ? pen->GetFirstNotEmptySlot() : nullptr;
    KelAnimal* animal = slot ? slot->Animal() : nullptr;
    // Tested before any menu is touched, so a pen that has emptied in the meantime leaves the map
    // open.
    if (!animal) return;
    c->HideMapMenu();
    if (c->rightMenu) c->rightMenu->SelectButton(RightMenuOption::Shelter);
    c->ShowChampionshipAnimalDetails(animal);
    c->HideShelterMenu();
}

void KelUIMapMenu::ShowMapUI() {
    if (MapMarkers) MapMarkers->setActive(true);
    if (SearchButton) SearchButton->setActive(true);
    UpdateGUI();
}

// Rebuilds the map from nothing. The reset has to precede the update because SetAvailableSlot
// leaves existing markers alone, and old ones would otherwise survive with outdated content.
void KelUIMapMenu::UpdateGUI() {
    HideLocationScreen();
    ResetSlots();
    UpdateSlots();
}

void KelUIMapMenu::Hide() {
    // Makes the next Show wait for its own agility routine before the marker can appear.
    agilityPartShown = false;
    gameObject().setActive(false);
}

void KelUIMapMenu::OnBackButtonClicked() {
    if (KelUIController* c = ui()) {
        c->HideMapMenu();
        c->ShowShelterMenu();
    }
}

void KelUIMapMenu::OnSearchButtonClicked() {
    KelUIController* c = ui();
    if (c) c->ShowMapSearchMenu();
    setBottomButtons(true, false);
    if (SearchScreen) SearchScreen->Show();
    if (MapMarkers) MapMarkers->setActive(false);
    if (SearchButton) SearchButton->setActive(false);
    SetAgilityMarkerShown(false);
}

void KelUIMapMenu::ShowLocationScreen(std::shared_ptr<KelMapLocation> location, bool checkCages) {
    // Returns before anything is hidden, so a null location can't leave the map without its
    // markers.
    if (!location) return;
    KelUIController* c = ui();
    // The cage test is skipped for a kept draw: the player has just been to the build-cage screen,
    // and being sent there at each opening would hide the waiting animal.
    if (checkCages && gm() && gm()->cageManager && gm()->cageManager->NumberOfActiveAndFreeCages() == 0) {
        if (c) c->ShowBuildCageScreen();
    }
    setBottomButtons(false, false);
    if (c) c->HideRightMenu();
    if (MapMarkers) MapMarkers->setActive(false);
    if (SearchButton) SearchButton->setActive(false);
    SetAgilityMarkerShown(false);
    if (locationScreen) locationScreen->Show(std::move(location));
}

// Restores the whole map state, not just the closed screen. UpdateGUI therefore calls it even when
// no location is open.
void KelUIMapMenu::HideLocationScreen() {
    setBottomButtons(true, false);
    if (KelUIController* c = ui()) c->ShowRightMenu();
    if (MapMarkers) MapMarkers->setActive(true);
    if (SearchButton) SearchButton->setActive(true);
    SetAgilityMarkerShown(true);
    if (locationScreen) locationScreen->Hide();
}

engine::Connection KelUIMapMenu::RegisteAnimalSearchOkEvent(std::function<void(Species)> action) {
    // Without a search screen the caller gets an empty connection and the action is dropped.
    return SearchScreen ? SearchScreen->RegisteAnimalSearchOkEvent(std::move(action)) : engine::Connection{};
}

engine::Connection KelUIMapMenu::RegisterAnimalSearchFailedEvent(std::function<void(Species)> action) {
    return SearchScreen ? SearchScreen->RegisterAnimalSearchFailedEvent(std::move(action)) : engine::Connection{};
}

// Markers are destroyed before their handles are overwritten, since afterwards nothing here could
// reach them. The arrays get the same length so that a single index is valid in each.
void KelUIMapMenu::ResetSlots() {
    for (auto& marker : locationMarkers)
        if (KelUILocationMarker* m = marker.get()) engine::GameObject::destroy(&m->gameObject());
    const auto n = static_cast<std::size_t>(slotCount());
    locations.assign(n, nullptr);
    slotsAvailable.assign(n, false);
    slotsCooldown.assign(n, 0);
    slotsRemainingTime.assign(n, 0);
    locationMarkers.assign(n, nullptr);
}

void KelUIMapMenu::UpdateSlots() {
    // A changed slot count, such as a raised limit, invalidates the arrays and forces a full
    // reset.
    if (locations.size() != static_cast<std::size_t>(slotCount())) ResetSlots();
    for (int i = 0; i < static_cast<int>(locations.size()); ++i) UpdateSlot(i);
}

void KelUIMapMenu::UpdateSlot(int i) {
    KelMapController* m = map();
    if (!m || i < 0 || i >= static_cast<int>(locations.size())) return;
    std::shared_ptr<KelMapLocation> location;
    slotsAvailable[i] = m->TryGetMapLocation(i, location);
    locations[i] = location;
    if (slotsAvailable[i]) SetAvailableSlot(i);
    else SetUnavailableSlot(i);
}

void KelUIMapMenu::SetAvailableSlot(int i) {
    // One marker per slot: a repeated update must not stack a second one on top.
    if (locationMarkers[i]) return;
    // A slot can stay available without a marker, which is why Tick tests the marker before using
    // it.
    if (!locations[i] || !locationMarkerTemplate || !MapMarkers) return;
    slotsRemainingTime[i] = locations[i]->RemaingTime();
    KelUILocationMarker* marker = locationMarkerTemplate(MapMarkers);
    if (!marker) return;
    marker->gameObject().setName("Locaction " + std::to_string(i));
    marker->mapMenu = this;
    marker->SetUp(locations[i]);
    locationMarkers[i] = marker;
}

void KelUIMapMenu::SetUnavailableSlot(int i) {
    if (KelMapController* m = map()) slotsCooldown[i] = m->SlotRemaingCooldownTime(i);
    if (KelUILocationMarker* marker = locationMarkers[i].get()) engine::GameObject::destroy(&marker->gameObject());
    // Clearing the handle lets SetAvailableSlot build a new marker when the slot opens again.
    locationMarkers[i] = nullptr;
}

void KelUIMapMenu::update() {
    if (locations.empty() && slotCount() > 0) ResetSlots();
    secondsCounter += KelGameManager::DeltaTime;
    if (secondsCounter < 1.f) return;
    // Subtracting keeps the remainder, so 1.05 seconds leave 0.05 for the next round. A frame of
    // 2.5 seconds ticks once and leaves 1.5, which ticks again on the next frame.
    secondsCounter -= 1.f;
    Tick();
}

void KelUIMapMenu::Tick() {
    // The times left are read from the wall clock, so a clock that jumps moves the countdowns too.
    KelMapController* m = map();
    if (!m) return;
    for (int i = 0; i < static_cast<int>(locations.size()); ++i) {
        if (slotsAvailable[i]) {
            // A missing location counts as expired, so the slot is asked for again.
            slotsRemainingTime[i] = locations[i] ? locations[i]->RemaingTime() : 0;
            // The controller is asked just when a time reaches zero. An expired location normally
            // turns the slot to its cooldown, and the end of that cooldown leads back here for a
            // new marker; if the controller still has nothing, the question is repeated every
            // second.
            if (slotsRemainingTime[i] <= 0) UpdateSlot(i);
            else if (KelUILocationMarker* marker = locationMarkers[i].get()) marker->UpdateRemainingTime(slotsRemainingTime[i]);
        } else {
            slotsCooldown[i] = m->SlotRemaingCooldownTime(i);
            if (slotsCooldown[i] <= 0) UpdateSlot(i);
        }
    }
}
