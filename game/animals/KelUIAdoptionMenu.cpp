/*
 * Runs the adoption menu: the animal's condition, three candidate slots and the popups reached
 * from them. ShowMenu freezes the animal's stats and fills the view, update counts down the slots
 * that are waiting, and HideMenu unfreezes the stats. For each slot the menu keeps whether it is
 * available, its candidate and its remaining time, and the click handlers rely on these stored
 * values. The popups are found in the canvas tree when the menu opens, and the back button chooses
 * its target by which of them is visible.
 */
#include "game/animals/KelUIAdoptionMenu.h"

#include <algorithm>
#include <cstdio>
#include <type_traits>

#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/pen/KelAgilityPenController.h"
#include "game/animals/KelAdoptionController.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelSpeciesController.h"
#include "game/animals/KelUIAdoptionConfirmMenu.h"
#include "game/animals/KelUIAdoptionNotReadyMenu.h"
#include "game/animals/KelUICandidateFoundMenu.h"
#include "game/animals/KelUIFindAdoptionCandidateMenu.h"
#include "game/animals/KelUIRemoveCandidateMenu.h"
#include "game/core/KelGameManager.h"
#include "game/core/TimerText.h"
#include "game/fpp/FPPToggle.h"
#include "game/ui/KelUIBar.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UICanvas.h"
#include "game/ui/UIMasterCanvas.h"

namespace {

KelGameManager* gm() { return KelGameManager::instance.get(); }
KelAdoptionController* adoption() { return gm() ? gm()->adoptionController : nullptr; }
KelUIController* ui() { return gm() ? gm()->uiController : nullptr; }

// Child 0 is shown while the status is not green and child 1 while it is, so an indicator needs
// both children in this order.
void ShowIndicator(engine::GameObject* indicator, bool green) {
    if (!indicator || indicator->childCount() < 2) return;
    indicator->child(0)->setActive(!green);
    indicator->child(1)->setActive(green);
}

bool CanvasOpen(const char* name) {
    KelUIController* c = ui();
    if (!c || !c->masterCanvas) return false;
    for (BUI::UICanvas* canvas : c->masterCanvas->FindVisibleCanvases())
        if (canvas->CanvasName() == name) return true;
    return false;
}

const std::string& IconOf(Species species) {
    // Static, so the returned reference stays valid when there is no species controller.
    static const std::string none;
    return gm() && gm()->SpeciesController ? gm()->SpeciesController->GetSpeciesProperties(species).Icon : none;
}

}  // namespace

std::function<void()> KelUIAdoptionMenu::PenReset(KelAnimal* animal) {
    // Decided now and captured as a plain flag, so the action never touches the animal, which may
    // have left by the time it runs.
    const bool fromPen = animal && animal->IsInAgilityPen();
    return [fromPen] {
        if (fromPen && gm() && gm()->AgilityPenController) gm()->AgilityPenController->ResetAnimalsPositions();
    };
}

// Returns the candidate unchanged unless the animal's model can only go to a national park. In
// that case the national park candidate that belongs to the same place in the candidate list is
// returned instead.
KelAdoptionCandidate KelUIAdoptionMenu::ForAnimal(const KelAdoptionCandidate& candidate, const KelAnimal* animal) {
    KelGameManager* g = gm();
    if (!animal || !g || !g->animalFactory || !g->adoptionController) return candidate;
    const auto so = g->animalFactory->Animals.find(animal->ModelName);
    if (so == g->animalFactory->Animals.end() || !so->second.CanBeOnlyAdoptedByNationalPark) return candidate;
    const KelAdoptionController& a = *g->adoptionController;
    if (a.nationalParkCandidates.empty()) return candidate;
    const auto it = std::find_if(a.candidates.begin(), a.candidates.end(),
                                 [&](const KelAdoptionCandidate& c) { return c.Index() == candidate.Index(); });
    if (it == a.candidates.end()) {
        // A candidate that is not in the list has no counterpart, so one is drawn at random.
        // Another call may draw a different one, which is why UpdateSlot stores the result and a
        // click uses the stored one.
        const int pick = engine::Random::global().range(0, static_cast<int>(a.nationalParkCandidates.size()));
        return a.nationalParkCandidates[static_cast<std::size_t>(pick)];
    }
    // The position in the list is passed, not the candidate's own index: one found in third place
    // asks for 2.
    return *a.NationalParkFor(static_cast<std::int32_t>(it - a.candidates.begin()));
}

std::string KelUIAdoptionMenu::FormatCooldown(std::int64_t ticks) {
    // The whole-number division drops the started second, so 2.9 seconds left are shown as 2.
    return TimerText::Clock(static_cast<double>(ticks / engine::DateTime::TicksPerSecond));
}

void KelUIAdoptionMenu::FindSubScreens() {
    KelUIController* c = ui();
    if (!c || !c->masterCanvas) return;
    // The popups that must be answered lie in the master canvas's answer layer, the others under it.
    engine::GameObject* roots[] = {&c->masterCanvas->gameObject(), c->masterCanvas->AnswerLayer()};
    // Searches the roots in order and stops at the first match. A popup already found is kept, so
    // calling this at every opening does not search for it again.
    const auto find = [&roots](auto*& screen) {
        using Screen = std::remove_pointer_t<std::remove_reference_t<decltype(screen)>>;
        for (engine::GameObject* root : roots)
            if (!screen && root) screen = root->getComponentInChildren<Screen>(true);
    };
    find(NotReadyMenu);
    find(ConfirmMenu);
    find(RemoveCandidateMenu);
    find(FindCandidateMenu);
    find(CandidateFoundScreen);
}

// The animal must be stored before UpdateGUI, which does nothing without one. The freeze made here
// is undone by HideMenu.
void KelUIAdoptionMenu::ShowMenu(KelAnimal* animal, std::function<void()> onHideAction) {
    FindSubScreens();
    onHide = std::move(onHideAction);
    if (animal) animal->FreezeStats(true);
    if (AdoptionCandidatesTray) AdoptionCandidatesTray->setActive(true);
    // Starting from zero gives the first countdown step a full second.
    secondsCounter = 0;
    currentAnimal = animal;
    menuOpen = true;
    UpdateGUI();
}

void KelUIAdoptionMenu::HideMenu() {
    menuOpen = false;
    // The action is copied before it is called, so it may replace or clear onHide while it runs.
    if (auto action = onHide) action();
    if (currentAnimal) currentAnimal->FreezeStats(false);
}

// Refreshes the whole view from the animal's current status; the slots come last because their
// candidates also depend on the animal.
void KelUIAdoptionMenu::UpdateGUI() {
    if (!currentAnimal) return;
    if (NameLabelText) NameLabelText->setText(currentAnimal->Name());
    if (SpeciesIcon) SpeciesIcon->setSpriteName(IconOf(currentAnimal->Species()));
    const KelAnimalStatus& s = currentAnimal->Status();
    if (HealthBar) HealthBar->SetProperBarLengthAndColor(s.Health, s.maxHealth);
    if (FoodBar) FoodBar->SetProperBarLengthAndColor(s.Food, s.maxFood);
    if (HygieneBar) HygieneBar->SetProperBarLengthAndColor(s.Hygiene, s.maxHygiene);
    if (FunBar) FunBar->SetProperBarLengthAndColor(s.Fun, s.maxFun);
    ShowIndicator(HealthIndicator, s.HealthGreenStatus);
    ShowIndicator(FoodIndicator, s.FoodGreenStatus);
    ShowIndicator(HygieneIndicator, s.HygieneGreenStatus);
    ShowIndicator(FunIndicator, s.FunGreenStatus);
    UpdateSlots();
}

void KelUIAdoptionMenu::UpdateSlots() {
    for (int i = 0; i < 3; ++i) UpdateSlot(i);
}

// Asks the adoption controller for the slot's state and brings the stored values and the view in
// line with it. The values are updated even when the slot has no view.
void KelUIAdoptionMenu::UpdateSlot(int slot) {
    const auto i = static_cast<std::size_t>(slot);
    KelAdoptionController* a = adoption();
    if (!a) return;
    std::optional<KelAdoptionCandidate> offered;
    slotsAvailable[i] = a->TryGetSlotCandidate(slot, offered);
    // The swap is made before storing, so the portrait, the name and the candidate passed on by a
    // click are the same one.
    if (offered) offered = ForAnimal(*offered, currentAnimal);
    candidates[i] = offered;
    engine::GameObject* view = Slots[i];
    if (view && view->childCount() >= 2) {
        engine::GameObject* ready = view->child(0);
        engine::GameObject* waiting = view->child(1);
        ready->setActive(slotsAvailable[i]);
        waiting->setActive(!slotsAvailable[i]);
        if (slotsAvailable[i] && offered) {
            if (auto* portrait = ready->getComponentInChildren<engine::Image>(true))
                portrait->setSpriteName(offered->Portrait());
            if (engine::GameObject* name = ready->find("Name"))
                if (auto* label = name->getComponent<engine::TextLabel>()) label->setText(offered->Name());
            if (engine::GameObject* icon = ready->find("Name/Icon"))
                if (auto* image = icon->getComponent<engine::Image>())
                    image->setSpriteName(IconOf(offered->FavouriteSpecies()));
        }
    }
    if (!slotsAvailable[i]) {
        // Read from the controller only here; afterwards update counts this copy down, one second
        // at a time.
        slotsCooldown[i] = a->SlotRemaingTime(slot);
        ShowSlotTime(slot);
    }
    // Worked out again after every slot, so when all three are refreshed the last one settles
    // whether the message shows.
    if (NoCandidatesMessage)
        NoCandidatesMessage->setActive(std::none_of(slotsAvailable.begin(), slotsAvailable.end(), [](bool b) { return b; }));
}

void KelUIAdoptionMenu::ShowSlotTime(int slot) {
    engine::GameObject* view = Slots[static_cast<std::size_t>(slot)];
    if (!view || view->childCount() < 2) return;
    if (engine::GameObject* time = view->child(1)->find("Time"))
        if (auto* label = time->getComponent<engine::TextLabel>())
            label->setText(FormatCooldown(slotsCooldown[static_cast<std::size_t>(slot)]));
}

void KelUIAdoptionMenu::update() {
    if (!menuOpen) return;
    secondsCounter += KelGameManager::DeltaTime;
    if (secondsCounter < 1) return;
    // Taking away one second keeps the remainder, so the countdown does not drift. After a frame
    // of 2.5 seconds, 1.5 stay in the counter and the next frame takes another step.
    secondsCounter -= 1;
    for (int slot = 0; slot < 3; ++slot) {
        if (slotsAvailable[static_cast<std::size_t>(slot)]) continue;
        slotsCooldown[static_cast<std::size_t>(slot)] -= engine::DateTime::TicksPerSecond;
        UpdateUnavailableSlot(slot);
    }
}

void KelUIAdoptionMenu::UpdateUnavailableSlot(int slot) {
    // Zero still counts as waiting: a slot with one second left first shows zero, and the step
    // after that goes below it and asks the controller again.
    if (slotsCooldown[static_cast<std::size_t>(slot)] < 0)
        UpdateSlot(slot);
    else
        ShowSlotTime(slot);
}

// Brings the tray back after a popup hid it, without freezing the animal again or restarting the
// countdown.
void KelUIAdoptionMenu::ReturnToMenu() {
    if (AdoptionCandidatesTray) AdoptionCandidatesTray->setActive(true);
    UpdateGUI();
}

void KelUIAdoptionMenu::ShowCandidateFoundScreen(const KelAdoptionCandidate& candidate) {
    // Goes through the same swap as the slots, so the popup also respects an animal that only a
    // national park can adopt.
    if (CandidateFoundScreen) CandidateFoundScreen->SetUp(ForAnimal(candidate, currentAnimal));
}

void KelUIAdoptionMenu::ShowRemoveCandidateMenu(const KelAdoptionCandidate& candidate) {
    if (RemoveCandidateMenu) RemoveCandidateMenu->SetUp(candidate);
}

void KelUIAdoptionMenu::OnAdoptionCandidatePortraitClicked(int slot) {
    // Slots run from 0 to 2, and the range check has to come before the arrays are read.
    if (slot < 0 || slot > 2 || !slotsAvailable[static_cast<std::size_t>(slot)] || !currentAnimal) return;
    const auto& candidate = candidates[static_cast<std::size_t>(slot)];
    if (!candidate) return;
    KelUIController* c = ui();
    if (!c) return;
    if (AdoptionCandidatesTray) AdoptionCandidatesTray->setActive(false);
    // An animal can be adopted only when its overall status is green; otherwise the popup shown is
    // the one for an animal that is not ready.
    if (currentAnimal->Status().GreenStatus()) {
        c->ShowAdoptionConfirmMenu();
        if (ConfirmMenu) ConfirmMenu->Show(currentAnimal, *candidate, slot);
    } else {
        c->ShowAdoptionNotReadyMenu();
        if (NotReadyMenu) NotReadyMenu->Show(currentAnimal);
    }
}

void KelUIAdoptionMenu::OnFindNowButtonClicked(int slot) {
    // The reverse of the portrait click: only a slot that is still waiting can start a search.
    if (slot < 0 || slot > 2 || slotsAvailable[static_cast<std::size_t>(slot)]) return;
    KelUIController* c = ui();
    if (!c) return;
    if (AdoptionCandidatesTray) AdoptionCandidatesTray->setActive(false);
    c->ShowFindAdoptionCandidateMenu();
    if (FindCandidateMenu) FindCandidateMenu->SetUp(static_cast<std::uint8_t>(slot));
}

void KelUIAdoptionMenu::OnBackButtonClicked() {
    KelUIController* c = ui();
    if (!c) return;
    // Checked first because this popup is reached from the confirmation and goes back there, while
    // the ones below go back to the adoption menu. A visible canvas also proves that the master
    // canvas exists.
    if (CanvasOpen("UI_RemoveCandidateMenu")) {
        c->masterCanvas->Hide("UI_RemoveCandidateMenu");
        c->ShowAdoptionConfirmMenu();
        return;
    }
    if (CanvasOpen("UI_AdoptionConfirm") || CanvasOpen("UI_AdoptionNotReady") ||
        CanvasOpen("UI_FindAdoptionCandidateMenu") || CanvasOpen("UI_CandidateFoundMenu")) {
        c->ShowAdoptionMenu(currentAnimal, PenReset(currentAnimal));
        return;
    }
    // Taken before the menu is hidden, so the choice below does not depend on what hiding does to
    // currentAnimal.
    KelAnimal* animal = currentAnimal;
    c->HideAdoptionMenu();
    // An animal in the pen leads back to its championship details. Otherwise the shelter menu
    // opens in first-person mode, and the last menu in the normal view.
    if (animal && animal->IsInAgilityPen())
        c->ShowChampionshipAnimalDetailsWithLastAnimal(BUI::ShowCanvasMode::SingleSync);
    else if (FPP && FPP->IsFFPEnabled())
        c->ShowShelterMenu();
    else
        c->ReturnToLastMenu(animal);
}
