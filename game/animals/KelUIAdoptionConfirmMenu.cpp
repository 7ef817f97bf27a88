/*
 * Asks the player to confirm an adoption and carries it out. Show stores the animal, the adopter
 * and the slot, and the three buttons work from these. Confirming changes all the game data at
 * once, while the animal is still on screen, and then starts a routine that only plays the
 * farewell and opens the level-up screen. The routine holds the animal itself, because by then the
 * menus have let go of it.
 */
#include "game/animals/KelUIAdoptionConfirmMenu.h"

#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/pen/KelAgilityPenController.h"
#include "game/animals/KelAdoptionController.h"
#include "game/animals/KelAdoptionHistoryController.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelSpeciesController.h"
#include "game/animals/KelUIAdoptionMenu.h"
#include "game/animals/KelUIRemoveCandidateMenu.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelCage.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUILevelUpScreen.h"
#include "game/ui/UIMasterCanvas.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }

// Looks the animal's model up in the factory; an animal whose model is not listed counts as open
// to ordinary adopters.
bool NationalParkOnly(const KelAnimal& animal) {
    if (!gm() || !gm()->animalFactory) return false;
    const auto so = gm()->animalFactory->Animals.find(animal.ModelName);
    return so != gm()->animalFactory->Animals.end() && so->second.CanBeOnlyAdoptedByNationalPark;
}
}  // namespace

std::string KelUIAdoptionConfirmMenu::FillMessage(const std::string& text, const std::string& species,
                                                  const std::string& animal, const std::string& candidate) {
    std::string out;
    // The index moves on by three after a placeholder and by one after other text. Near the end
    // the comparison sees fewer characters, so an unfinished "{S" is copied as it is. "Give {A} to
    // {C}?" with Rex and Ann gives "Give Rex to Ann?".
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 3, "{S}") == 0) {
            out += species;
        } else if (text.compare(i, 3, "{A}") == 0) {
            out += animal;
        } else if (text.compare(i, 3, "{C}") == 0) {
            out += candidate;
        } else {
            out += text[i++];
            continue;
        }
        i += 3;
    }
    return out;
}

void KelUIAdoptionConfirmMenu::Show(KelAnimal* animal, const KelAdoptionCandidate& candidate, int slot) {
    currentAnimal = animal;
    currentCandidate = candidate;
    currentIndex = slot;
    KelUIRemoveCandidateMenu::FillCandidate(candidate, AdoptionCandidatePortrait, NameLabel, AgeLabel, FavouriteIcon,
                                            FavouriteLabel);
    if (MessageLabel && animal) {
        std::string species;
        // Without a species controller the question is still shown, with nothing in place of the
        // species.
        if (gm() && gm()->SpeciesController)
            species = gm()->SpeciesController->GetSpeciesProperties(animal->Species()).LocalizedNameGenitivus();
        MessageLabel->setText(FillMessage(engine::Localization::get("UI.DOYOUCONFIRM"), species, animal->Name(),
                                          candidate.DisplayName()));
    }
}

void KelUIAdoptionConfirmMenu::OnCancelButtonClicked() {
    // The hide action is built anew from the current animal, so the reopened menu still resets the
    // pen if the animal stands there.
    if (gm() && gm()->uiController)
        gm()->uiController->ShowAdoptionMenu(currentAnimal, KelUIAdoptionMenu::PenReset(currentAnimal));
}

void KelUIAdoptionConfirmMenu::OnFindAnotherCandidateButtonClicked() {
    KelUIController* ui = gm() ? gm()->uiController : nullptr;
    if (!ui || !currentCandidate) return;
    if (ui->masterCanvas) ui->masterCanvas->Hide("UI_AdoptionConfirm");
    ui->ShowRemoveCandidateMenu(*currentCandidate);
}

void KelUIAdoptionConfirmMenu::OnConfirmButtonClicked() {
    KelGameManager* g = gm();
    KelAnimal* animal = currentAnimal;
    if (!g || !animal || !currentCandidate || !g->animalController) return;
    // A copy, so the steps below do not depend on the menu's own field staying unchanged.
    const KelAdoptionCandidate candidate = *currentCandidate;
    // Read before the animal is taken out of the shelter, because the routine and the pen callback
    // below need to know where it was.
    const bool fromPen = animal->IsInAgilityPen();
    // An adopter who gets their favourite species brings one gold coin more, so 3 + 1 = 4 coins
    // are paid instead of 3.
    const std::uint32_t bonus = animal->Species() == candidate.FavouriteSpecies() ? 1 : 0;

    // Everything the save holds changes in this frame, so the next write has
    // either the animal in the shelter or the whole adoption with its reward.
    if (g->adoptionHistoryController) g->adoptionHistoryController->AddAdoptionHistoryElement(candidate, *animal);
    if (g->adoptionController) {
        // For such an animal KelUIAdoptionMenu::ForAnimal may have replaced the slot's candidate
        // with a national park one. The slot is therefore named by its index and not by the
        // candidate shown.
        if (NationalParkOnly(*animal))
            g->adoptionController->ConfirmRemoveCandidate(currentIndex, true, animal);
        else
            g->adoptionController->ConfirmRemoveCandidate(candidate, true, animal);
    }
    // This pointer keeps the animal alive once it is out of the shelter; it is moved into the
    // routine below.
    std::shared_ptr<KelAnimal> leaving(g->animalController->TakeAnimalForAdoption(animal));
    g->LevelUP();
    KelGameManager::AddMoney(RewardMoney);
    KelGameManager::AddGoldCoins(RewardGoldCoins + bonus, true, true);

    // The menus forget the animal: it is never unfrozen, it leaves the shelter.
    currentAnimal = nullptr;
    if (g->uiController && g->uiController->adoptionMenu) {
        KelUIAdoptionMenu* menu = g->uiController->adoptionMenu;
        // With these three cleared, the menu's countdown stops, and a later HideMenu neither runs
        // the old action nor unfreezes this animal.
        menu->menuOpen = false;
        menu->currentAnimal = nullptr;
        menu->onHide = nullptr;
    }
    if (g->uiController) g->uiController->ShowGUI(false);
    if (leaving) g->startRoutine(AdoptionSequence(std::move(leaving), bonus, fromPen));
    if (fromPen && g->AgilityPenController && g->AgilityPenController->AdoptedAnimalInAgilityPen)
        g->AgilityPenController->AdoptedAnimalInAgilityPen();
}

// Static and with its parameters held by value, so it does not need the menu while it waits. The
// animal starts to run one second after the effect, and the level-up screen opens 2.5 seconds
// after that.
engine::Routine KelUIAdoptionConfirmMenu::AdoptionSequence(std::shared_ptr<KelAnimal> animal, std::uint32_t bonus,
                                                           bool fromPen) {
    KelAnimalModel* body = animal->MyModel.get();
    engine::Vector3 target{0, 0, 0};
    if (fromPen && gm() && gm()->AgilityPenController && gm()->AgilityPenController->onAdoptionAnimalMovePoint) {
        target = gm()->AgilityPenController->onAdoptionAnimalMovePoint->transform().position();
    } else if (KelCage* cage = animal->MyCage.get()) {
        engine::GameObject* anchor = cage->CameraAnchor ? cage->CameraAnchor.get() : &cage->gameObject();
        const engine::Vector3 a = anchor->transform().position();
        const engine::Vector3 s = cage->SpawnPosition;
        // The target lies on the floor, five percent of the way from the anchor back to the spawn
        // position along z. With the anchor at z 10 and the spawn at z 4 it is 10 - 0.05 * 6 =
        // 9.7.
        target = {a.x, 0, a.z - 0.05f * (a.z - s.z)};
    }
    if (body && gm() && gm()->adoptionController && gm()->adoptionController->adoptionEffectTemplate) {
        engine::GameObject* effect = gm()->adoptionController->adoptionEffectTemplate(&body->gameObject());
        const float height = body->MyAnimalController() ? body->MyAnimalController()->height() : 0.f;
        effect->transform().setPosition(body->transform().position() + engine::Vector3{0, height, 0});
    }
    co_await engine::waitSeconds(1.f);
    // Fetched again because the body may have gone during the wait; the pointer from before it
    // must not be used.
    if ((body = animal->MyModel.get())) {
        body->AllowAnimalLocomotionAnimation();
        body->MoveAnimalToTarget(target);
        body->AllowRunning(true);
    }
    co_await engine::waitSeconds(2.5f);
    KelUIController* ui = gm() ? gm()->uiController : nullptr;
    if (ui) {
        ui->ShowGUI(true);
        // The callback captures only the flag, so it can run after this routine has ended and the
        // animal is gone.
        ui->ShowNextLevelScreen(false, bonus, nullptr, [fromPen] {
            if (fromPen && gm() && gm()->AgilityPenController) gm()->AgilityPenController->ResetAnimalsPositions();
        });
        // Money and coins were already added in OnConfirmButtonClicked, hence the mark on the
        // screen.
        if (ui->levelUpScreen) ui->levelUpScreen->MarkPrepaid();
    }
    // Comes last so that the body stays visible during the run, and happens even when there is no
    // UI.
    KelAnimalController::DestroyAdoptedAnimalBody(animal.get());
}
