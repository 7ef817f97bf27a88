/*
 * Presents one animal out of a kept list and routes its buttons to the other screens through the
 * UI controller. ShowMenu stores the list and the index, and everything else reads the animal
 * through CurrentAnimal, which can turn null while the menu is open. A full refresh sets name,
 * icon, bars and buttons, while RefreshStatDependentUIElements redoes only what follows from the
 * stats. Pulsing buttons mark what an animal with all needs green can do next.
 */
#include "game/animals/KelUIAnimalDetailsMenu.h"

#include <exception>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/messenger.h"
#include "engine/scene/input.h"
#include "engine/scene/tween.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/pen/KelAgilityPenController.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelPhotoModeController.h"
#include "game/animals/KelSpeciesController.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLogger.h"
#include "game/fpp/FPPToggle.h"
#include "game/shelter/KelBuildingController.h"
#include "game/core/IKelTutorialProgress.h"
#include "game/ui/KelUIBar.h"
#include "game/ui/KelUIController.h"

using engine::GameObject;

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
// Null when either the manager or its UI controller is absent, so the click handlers test the
// result before use.
KelUIController* ui() { return gm() ? gm()->uiController : nullptr; }
void setActive(GameObject* o, bool active) {
    if (o) o->setActive(active);
}
}  // namespace

KelAnimal* KelUIAnimalDetailsMenu::CurrentAnimal() const {
    if (currentlyDisplayedAnimal < 0 || currentlyDisplayedAnimal >= static_cast<int>(animalsToDisplay.size()))
        return nullptr;
    // The entry is a Ref, so this also gives null for an index in range whose animal is gone.
    return animalsToDisplay[static_cast<std::size_t>(currentlyDisplayedAnimal)];
}

void KelUIAnimalDetailsMenu::ShowMenu(const std::vector<KelAnimal*>& animals, int index) {
    gameObject().setActive(true);
    setActive(AnimalStatusTray, true);
    // The raw pointers become Refs here, which lets later calls notice animals that have left
    // since.
    animalsToDisplay.assign(animals.begin(), animals.end());
    currentlyDisplayedAnimal = index;
    UpdateGUI();
}

// Reopens on the list and index kept from the last ShowMenu, with the values read anew.
void KelUIAnimalDetailsMenu::ShowLastMenu() {
    gameObject().setActive(true);
    setActive(AnimalStatusTray, true);
    UpdateGUI();
}

void KelUIAnimalDetailsMenu::HideMenu() { gameObject().setActive(false); }

void KelUIAnimalDetailsMenu::RefreshStatDependentUIElements() {
    UpdateBars();
    UpdateAdoptionButton();
    UpdateTrainingButton();
}

void KelUIAnimalDetailsMenu::UpdateGUI() {
    UpdateNameAndIcon();
    KelAnimal* animal = CurrentAnimal();
    if (animal) {
        const KelAnimalStatus& s = animal->Status();
        // The flashing limits come from the animal's own status, so they are set again on each
        // full refresh, when another animal may be on show.
        if (HealthBar) HealthBar->SetUpFlashing(s.minHealth, 0.5f);
        if (FoodBar) FoodBar->SetUpFlashing(s.minFood, 0.5f);
        if (HygieneBar) HygieneBar->SetUpFlashing(s.minHygiene, 0.5f);
        if (FunBar) FunBar->SetUpFlashing(s.minFun, 0.5f);
    }
    UpdateBars();
    UpdateAdoptionButton();
    KelGameManager* g = gm();
    setActive(UpgradeButton, g && g->buildingController && g->buildingController->CageCustomisationSystemEnabled());
    if (PhotoModeButton) {
        const unsigned level = g ? g->Level() : 0;
        // Two levels apply: from the first the button is visible but grey, from the second it has
        // its normal look. The grey button still takes clicks and then leads to the blocked popup.
        PhotoModeButton->setActive(KelGameManager::PhotoModeEnabled() &&
                                   level >= KelPhotoModeController::ShowPhotoButtonMinLevel);
        SetGrey(PhotoModeButton->getComponent<engine::Image>(), level < KelPhotoModeController::ShowPhotoUnlockedLevel);
    }
    UpdateTrainingButton();
    setActive(PickUpButton, false);
}

void KelUIAnimalDetailsMenu::UpdateNameAndIcon() {
    engine::TextLabel* label = NameLabel ? NameLabel->getComponentInChildren<engine::TextLabel>(true) : nullptr;
    engine::Image* icon = nullptr;
    if (NameLabel) {
        auto images = NameLabel->getComponentsInChildren<engine::Image>(true);
        // The icon is taken as the second image found under the label, so the order of images in
        // the scene matters here.
        if (images.size() > 1) icon = images[1];
    }
    KelAnimal* animal = CurrentAnimal();
    KelGameManager* g = gm();
    if (animal && label && icon && g && g->SpeciesController) {
        label->setText(animal->Name());
        icon->setSpriteName(g->SpeciesController->GetSpeciesProperties(animal->Species()).Icon);
        // Full alpha has to be restored, because an earlier refresh without an animal may have
        // made the icon transparent.
        icon->setColor(engine::Color(1, 1, 1, 1));
        return;
    }
    if (label) label->setText("");
    if (icon) icon->setColor(engine::Color(1, 1, 1, 0));
}

void KelUIAnimalDetailsMenu::UpdateBars() {
    KelAnimal* animal = CurrentAnimal();
    // Without an animal the bars and indicators keep what they last showed.
    if (!animal) return;
    const KelAnimalStatus& s = animal->Status();
    if (HealthBar) HealthBar->SetProperBarLengthAndColor(s.Health, s.maxHealth, 0);
    if (FoodBar) FoodBar->SetProperBarLengthAndColor(s.Food, s.maxFood, 0);
    if (HygieneBar) HygieneBar->SetProperBarLengthAndColor(s.Hygiene, s.maxHygiene, 0);
    if (FunBar) FunBar->SetProperBarLengthAndColor(s.Fun, s.maxFun, 0);
    setActive(HealthWarningIndicator, s.HealthWarningStatus);
    setActive(HealthGreenIndicator, s.HealthGreenStatus);
    setActive(FoodWarningIndicator, s.FoodWarningStatus);
    setActive(FoodGreenIndicator, s.FoodGreenStatus);
    setActive(HygieneWarningIndicator, s.HygieneWarningStatus);
    setActive(HygieneGreenIndicator, s.HygieneGreenStatus);
    setActive(FunWarningIndicator, s.FunWarningStatus);
    setActive(FunGreenIndicator, s.FunGreenStatus);
}

void KelUIAnimalDetailsMenu::UpdateAdoptionButton() {
    KelAnimal* animal = CurrentAnimal();
    // Only the pulse and the indicator depend on the stats. The button itself stays active, and a
    // click opens the adoption menu for an animal that isn't green too.
    if (animal && animal->Status().GreenStatus()) {
        StartPulse(AdoptionButton);
        setActive(AdoptionGreenIndicator, true);
    } else {
        setActive(AdoptionGreenIndicator, false);
        StopPulse(AdoptionButton);
    }
}

// The button is hidden unless the animal may enter championships and the agility tutorial is
// completed or running. A shown button is grey and still while a need is open, and pulses once all
// are green.
void KelUIAnimalDetailsMenu::UpdateTrainingButton() {
    if (!trainingButton) return;
    // The pulse is stopped first so that the button has its normal scale when it is shown again.
    auto hide = [this] {
        StopPulse(trainingButton);
        trainingButton->setActive(false);
    };
    try {
        KelAnimal* animal = CurrentAnimal();
        KelGameManager* g = gm();
        // The throw shares the catch below with a failed lookup of the model name: the error is
        // logged and the button hidden, so the rest of the menu goes on working.
        if (!animal || !g || !g->animalFactory) throw std::runtime_error("no animal to train");
        const KelAnimalSo& entry = g->animalFactory->Animals.at(animal->ModelName);
        IKelTutorialProgress* t = g->TutorialProgress();
        const bool tutorialAllows = t && (t->IsTutorialCompleted(TutorialChain::Agility) || t->AgilityTutorialActive());
        if (!entry.CanParticipateInChampionship || !tutorialAllows) {
            hide();
            return;
        }
        trainingButton->setActive(true);
        if (animal->Status().GreenStatus()) {
            SetGrey(trainingButtonImage, false);
            StartPulse(trainingButton);
            setActive(trainingButtonGreenIndicator, true);
        } else {
            SetGrey(trainingButtonImage, true);
            StopPulse(trainingButton);
            setActive(trainingButtonGreenIndicator, false);
        }
    } catch (const std::exception& e) {
        KelLogger::LogError(e.what());
        hide();
    }
}

void KelUIAnimalDetailsMenu::SetGrey(engine::Image* image, bool grey) const {
    if (image) image->setMaterialFloat(grayUIMaterial, grey ? 1.f : 0.f);
}

void KelUIAnimalDetailsMenu::StartPulse(GameObject* button) {
    if (!button) return;
    // Refreshes call this repeatedly. Ending the old tween and resetting the scale first keeps
    // pulses from piling up or starting at a size in mid-swing.
    StopPulse(button);
    // The scale runs from 1 to 1.1 in half a second and back in the next, without end.
    engine::Tweens::scale(*button, 1.1f, 0.5f).setLoops(-1, engine::LoopType::Yoyo);
}

void KelUIAnimalDetailsMenu::StopPulse(GameObject* button) {
    if (!button) return;
    engine::Tweens::kill(button);
    // Killing the tween leaves the scale wherever it was, so it is set back to 1 by hand.
    button->transform().setLocalScale({1, 1, 1});
}

bool KelUIAnimalDetailsMenu::IsPulsing(GameObject* button) { return button && engine::Tweens::isTweening(button); }

// ---- buttons ----

void KelUIAnimalDetailsMenu::OnCloseButtonClicked() {
    KelUIController* c = ui();
    if (!c) return;
    c->HideAnimalDetailsMenu();
    if (FPP && FPP->IsFFPEnabled())
        c->ShowShelterMenu();
    else
        c->ReturnToLastMenuFromAnimalDetails();
}

void KelUIAnimalDetailsMenu::OnNextAnimalClicked() { ShowNeighbour(+1); }

void KelUIAnimalDetailsMenu::OnPreviousAnimalClicked() { ShowNeighbour(-1); }

void KelUIAnimalDetailsMenu::ShowNeighbour(int step) {
    // Animals that left meanwhile (adopted, reset) drop out of the walk.
    std::vector<KelAnimal*> live;
    // Position in the live list of the last live animal at or before the current index; it stays
    // -1 if there is none.
    int at = -1;
    for (std::size_t i = 0; i < animalsToDisplay.size(); ++i)
        if (KelAnimal* a = animalsToDisplay[i].get()) {
            if (static_cast<int>(i) <= currentlyDisplayedAnimal) at = static_cast<int>(live.size());
            live.push_back(a);
        }
    if (live.empty()) return;
    const int count = static_cast<int>(live.size());
    // From a gone animal, "previous" is the live one before it.
    const bool currentGone = !CurrentAnimal();
    // Example: with A, a gone animal, C and D, and the index on the gone one, live is A, C, D and
    // at is 0. Next starts from 0 and reaches C; previous starts from 1 and reaches A. If no live
    // animal precedes the index, next starts from -1 to reach the first, and previous starts from
    // 0 to wrap to the last.
    const int from = at < 0 ? (step > 0 ? -1 : 0) : (currentGone && step < 0 ? at + 1 : at);
    // Adding count keeps the dividend from going negative: with three animals, previous from 0
    // gives (0 - 1 + 3) % 3 = 2. A single animal leads back to itself.
    const int to = (from + step + count) % count;
    // The index counts in the compacted list, so the two must be passed on together.
    if (KelUIController* c = ui()) c->ShowAnimalDetailsMenu(live, to);
}

void KelUIAnimalDetailsMenu::OnHealthStatButtonClicked() {
    if (KelUIController* c = ui()) c->ShowStatsMenu(StatType::Health, CurrentAnimal());
}
void KelUIAnimalDetailsMenu::OnFoodStatButtonClicked() {
    if (KelUIController* c = ui()) c->ShowStatsMenu(StatType::Food, CurrentAnimal());
}
void KelUIAnimalDetailsMenu::OnHygieneStatButtonClicked() {
    if (KelUIController* c = ui()) c->ShowStatsMenu(StatType::Hygiene, CurrentAnimal());
}
void KelUIAnimalDetailsMenu::OnFunStatButtonClicked() {
    if (KelUIController* c = ui()) c->ShowStatsMenu(StatType::Fun, CurrentAnimal());
}

void KelUIAnimalDetailsMenu::OnAdoptionButtonClicked() {
    if (KelUIController* c = ui()) c->ShowAdoptionMenu(CurrentAnimal(), nullptr);
}

void KelUIAnimalDetailsMenu::OnUpgradeButtonClicked() {
    if (KelUIController* c = ui()) c->ShowCageUpgradeMenu(CurrentAnimal());
}

void KelUIAnimalDetailsMenu::OnPhotoModeButtonClicked() {
    KelUIController* c = ui();
    if (!c) return;
    // The level is tested again because the greyed button remains clickable.
    if (gm() && gm()->Level() >= KelPhotoModeController::ShowPhotoUnlockedLevel)
        c->ShowPhotoModeMenu(CurrentAnimal());
    else
        c->ShowPhotoModeBlockedPopup();
}

void KelUIAnimalDetailsMenu::OnTrainingButtonClicked() {
    KelUIController* c = ui();
    KelAnimal* animal = CurrentAnimal();
    if (!c || !animal) return;
    const KelAnimalStatus& s = animal->Status();
    // A click on the grey button answers by punching the stat buttons that still need care,
    // instead of opening a view.
    if (!s.GreenStatus()) {
        const std::pair<GameObject*, bool> buttons[] = {
            {healthButton, s.HealthGreenStatus},
            {foodButton, s.FoodGreenStatus},
            {hygieneButton, s.HygieneGreenStatus},
            {funButton, s.FunGreenStatus},
        };
        for (const auto& [button, green] : buttons) {
            if (green || !button) continue;
            // A quick second tap may find a punch still running, so it is ended and the scale
            // reset before the next one starts.
            engine::Tweens::kill(button);
            button->transform().setLocalScale({1, 1, 1});
            engine::Tweens::punchScale(*button, {0.1f, 0.1f, 0.1f}, 0.3f, 2, 1.f);
        }
        return;
    }
    KelGameManager* g = gm();
    // A missing pen controller is treated like a full pen.
    if (g && g->AgilityPenController && g->AgilityPenController->HasAnyEmptySlot())
        c->ShowTrainForAgilityChampionshipView(animal);
    else
        c->ShowNoEmptyAgilitySlotView();
}

void KelUIAnimalDetailsMenu::OnNameLabelClicked() {
    KelAnimal* animal = CurrentAnimal();
    // The shortcut publishes the event and skips renaming; its Animal is null when none is shown.
    if (engine::Input::getKey("LeftControl")) {
        engine::Messenger::global().publish(GoToChampionshipShortcutEvent{animal});
        return;
    }
    if (KelUIController* c = ui()) c->ShowChangeNameScreen(animal);
}

void KelUIAnimalDetailsMenu::OnPickUpButtonClicked() {
    KelUIController* c = ui();
    if (!c) return;
    c->HideAnimalDetailsMenu();
    KelAnimal* animal = CurrentAnimal();
    if (!FPP || !FPP->IsFFPEnabled() || !animal) return;
    const Species s = animal->Species();
    if (s == Species::Dog || s == Species::Cat || s == Species::Rabbit || s == Species::Australian) {
        c->ShowShelterMenu();
        // The first-person carry comes with the first-person interactions.
    }
}
