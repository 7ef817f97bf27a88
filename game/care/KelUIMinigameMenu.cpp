/*
 * Carries one care action from its preparation to its reward. Prepare loads the finish signals
 * with the stat action, and StartMinigame adds its own handlers and opens the screen, so Prepare
 * has to come first: it disconnects whatever was there. The finish button, a skip and the
 * auto-finish all meet in OnFinishButtonClicked, which emits the signals once and then chooses
 * between first person, the nutriment view and the reward. The finished flag and the careAction
 * counter keep late clicks and late videos from completing an action again.
 */
#include "game/care/KelUIMinigameMenu.h"

#include "engine/core/time.h"

#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/messenger.h"
#include "engine/scene/scene.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalModel.h"
#include "game/animals/KelAnimalPositionController.h"
#include "game/care/KelInputController.h"
#include "game/care/KelMinigameController.h"
#include "game/care/KelUIBandageMinigameMenu.h"
#include "game/care/KelUIExamineMinigameMenu.h"
#include "game/care/KelUIStandartMinigameMenu.h"
#include "game/core/MinigameKinds.h"
#include "game/core/KelGameManager.h"
#include "game/core/MissionType.h"
#include "game/core/RoutineHost.h"
#include "game/services/ads/KelAdsController.h"
#include "game/fpp/FPPInteractions.h"
#include "game/fpp/FPPToggle.h"
#include "game/core/IKelTutorialProgress.h"
#include "game/ui/KelUIController.h"

namespace {
KelGameManager* manager() { return KelGameManager::instance.get(); }
KelUIController* screens() {
    KelGameManager* gm = manager();
    return gm ? gm->uiController : nullptr;
}
KelMinigameController* minigames() {
    KelGameManager* gm = manager();
    return gm ? gm->minigameController : nullptr;
}
// The missions, above this room, count it.
void countMission(MissionType type) { engine::Messenger::global().publish(MissionActionPerformedEvent{type}); }

// Keeps the animal and the camera at the need's viewpoint for a moment after the screen closes.
engine::Routine HoldStatLocation(StatType stat, engine::Ref<KelAnimal> animal, float duration, bool forceRotation) {
    // Runs once per frame and looks the manager up again each time, since it or the animal can
    // disappear between frames.
    for (float t = 0; t < duration; t += KelGameManager::DeltaTime) {
        KelGameManager* gm = manager();
        if (!gm || !animal) co_return;  // the animal left meanwhile (adopted, a reset)
        // The rotation is forced only during the first quarter second; the camera is guided for
        // the whole duration.
        if (forceRotation && t < 0.25f && gm->animalPositionController)
            gm->animalPositionController->ForceAnimalRotation(animal, {0, 0, 0});
        // The last argument shrinks as time passes: it is 3 at the start and 2 after one second.
        if (gm->uiController) gm->uiController->MoveCameraToProperStatLocation(stat, animal, 3 - t);
        co_await engine::nextFrame();
    }
}

// Waits for first person, then for the given frames and seconds, and only then picks the animal
// up. The references are held as Ref because the objects may go away while the routine is
// suspended. The host object exists just for this wait, so both ways out destroy it. With no
// FPPToggle the first wait is skipped.
engine::Routine DelayedPickup(_SCRIPTS::Qiv::RoutineHost* host, engine::Ref<FPPToggle> fppRef,
                              engine::Ref<FPPInteractions> interactions, int frames, float seconds,
                              engine::Ref<KelAnimal> animal) {
    // First person may never come back (the player leaves it): the wait gives up after a while.
    for (float waited = 0.f; fppRef && !fppRef->IsFPPActive(); waited += engine::Time::unscaledDeltaTime()) {
        if (waited >= KelUIMinigameMenu::PickupWaitLimit) {
            engine::Destroy(&host->gameObject());
            co_return;
        }
        co_await engine::nextFrame();
    }
    FPPToggle* fpp = fppRef.get();
    for (int i = 0; i < frames; ++i) co_await engine::nextFrame();
    if (seconds > 0) co_await engine::waitSeconds(seconds);
    if (interactions && animal) interactions->PickupAnimal(animal);
    if (fpp) fpp->HandleCurrentState();
    engine::Destroy(&host->gameObject());
}
}  // namespace

// Without a minigame controller the animal counts as not already clean.
bool KelUIMinigameMenu::AnimalWasAlreadyClean() {
    const KelMinigameController* m = minigames();
    return m && m->animalWasAlreadyClean;
}

void KelUIMinigameMenu::onEnable() { RebuildMenuMap(); }

std::optional<KelUIStandartMinigameMenu*> KelUIMinigameMenu::ScreenOf(MinigameType type) const {
    switch (type) {
        case MinigameType::Examine: return ExamineMinigameMenu;
        case MinigameType::Medicine: return MedicineMinigameMenu;
        case MinigameType::Bandage: return BandageMinigameMenu;
        case MinigameType::Food: return FoodMinigameMenu;
        case MinigameType::Water: return WaterMinigameMenu;
        case MinigameType::Snack: return SnackMinigameMenu;
        case MinigameType::Clean: return CleanMinigameMenu;
        case MinigameType::Wash: return WashMinigameMenu;
        case MinigameType::Walk: return WalkMinigameMenu;
        case MinigameType::Pet: return PetMinigameMenu;
        case MinigameType::Ball: return BallMinigameMenu;
        case MinigameType::Nutriment: return NutrimentMinigameMenu;
        case MinigameType::BandageStageTwo:  // the bandage screen's second stage, never started on its own
        case MinigameType::Null:
            break;
    }
    return std::nullopt;
}

void KelUIMinigameMenu::RebuildMenuMap() {
    MinigameMenu.clear();
    // A kind whose screen field is unset is still entered, with a null pointer, so finding a key
    // does not prove there is a screen. Kinds for which ScreenOf gives nullopt get no entry at
    // all.
    for (const MinigameKind& kind : MinigameKinds)
        if (const auto screen = ScreenOf(kind.type)) MinigameMenu[kind.type] = *screen;
}

void KelUIMinigameMenu::Prepare(StatAction action, std::uint32_t amount, StatType stat) {
    bonusValue = 0;
    statType = stat;
    // Handlers from the previous care action must go first, or finishing this one would run them
    // again and raise the earlier stat once more.
    MinigameCompleted.disconnectAll();
    MinigameCompleted.connect([action = std::move(action), amount] {
        // The amount is narrowed to eight bits, so callers must keep it within 0 to 255.
        if (action) action(static_cast<std::uint8_t>(amount));
        countMission(MissionType::Minigames);
    });
    MinigameCompletedPriotrity.disconnectAll();
    MinigameCompletedPriotrity.connect([] {});
}

void KelUIMinigameMenu::ShowPrepared() { gameObject().setActive(true); }

void KelUIMinigameMenu::Show(StatAction action, std::uint32_t amount, StatType stat) {
    Prepare(std::move(action), amount, stat);
    ShowPrepared();
}

KelUIStandartMinigameMenu* KelUIMinigameMenu::StartMinigame(KelAnimal* a, MinigameType type, StatType, bool bonus) {
    // The bonus stays 0 unless it was asked for and the table has an entry for this kind.
    bonusValue = 0;
    if (bonus) {
        const auto& bonuses = KelMinigameController::GoldCoinMinigameBonuses();
        if (auto it = bonuses.find(type); it != bonuses.end()) bonusValue = it->second;
    }
    if (type == MinigameType::Wash) {
        // Added to the handler from Prepare, so a finished wash counts as two missions: Minigames
        // and Wash.
        MinigameCompleted.connect([this] {
            if (animal && animal->MyModel) animal->MyModel->HideDirtTexture();
            countMission(MissionType::Wash);
        });
    }
    // Covers a start that comes before onEnable has filled the map.
    if (MinigameMenu.empty()) RebuildMenuMap();
    auto found = MinigameMenu.find(type);
    KelUIStandartMinigameMenu* screen = found != MinigameMenu.end() ? found->second : nullptr;

    animal = a;
    runningMinigame = type;
    // A new number for each start lets a reward video tell whether the action it was asked for is
    // still the current one.
    ++careAction;
    finished = false;
    // On the signal emitted first, so the need is closed before the stat is raised. The handler
    // reads animal, statType and runningMinigame when it runs, not when it is connected.
    MinigameCompletedPriotrity.connect([this] {
        if (animal) animal->DeactivateMinigame(statType, runningMinigame);
    });
    if (!screen) {
        engine::Log::error("Mingame not yet implemented!");
        return nullptr;
    }
    if (type == MinigameType::Examine) {
        screen->Show(a, type);
        // The reticle starts hidden and appears only when ShowTargetReticle is called.
        ExamineMinigameMenu->HideTargetReticle();
    } else if (type == MinigameType::Bandage) {
        // Called through the bandage class because that class declares its own Show, which sets
        // the cleaning texts and hides its stage buttons.
        BandageMinigameMenu->Show(a, type);
    } else {
        screen->Show(a, type);
    }
    // Set or cleared on every start, so a screen does not keep the callback from an earlier run.
    if (KelMinigameController::AutoFinishMinigames())
        screen->onMinigameFinishedAction = [this] { OnFinishButtonClicked(); };
    else
        screen->onMinigameFinishedAction = nullptr;
    return screen;
}

// Closes the screen of runningMinigame and moves the camera to the viewpoint of the need. A kind
// with a positive statViewSeconds then keeps animal and camera there for that long. The hold runs
// on the game manager, as this menu's own object has just been set inactive.
void KelUIMinigameMenu::Hide() {
    gameObject().setActive(false);
    KelUIController* ui = screens();
    if (ui) ui->MoveCameraToProperStatLocation(statType, animal, 10);
    auto found = MinigameMenu.find(runningMinigame);
    if (found == MinigameMenu.end() || !found->second) {
        engine::Log::error("Mingame not yet implemented!");
    } else if (runningMinigame == MinigameType::Bandage) {
        BandageMinigameMenu->Hide();
    } else {
        found->second->Hide();
    }
    const MinigameKind* kind = FindMinigameKind(runningMinigame);
    if (!kind || kind->statViewSeconds <= 0) return;
    if (KelGameManager* gm = manager())
        gm->startRoutine(HoldStatLocation(statType, animal, kind->statViewSeconds, kind->faceForwardAfterScreen));
}

void KelUIMinigameMenu::OnFinishButtonClicked() {
    // One care action completes once: a second click, an auto-finish after the
    // button or a late skip must not count it or pay it again.
    if (finished) return;
    // Set before the signals go out, so a handler that leads back here returns at once.
    finished = true;

    // Order matters: the priority signal deactivates the minigame on the animal, then the second
    // one raises the stat and counts the missions.
    MinigameCompletedPriotrity.emit();
    MinigameCompleted.emit();
    KelUIController* ui = screens();
    if (ui) ui->HideMinigameMenu();

    // Copied before the branches below clear the flag. They clear it so that the next care action
    // is not taken for a first-person one.
    const bool fromFirstPerson = FPPInteractions && FPPInteractions->DirectFPPInteraction;
    switch (runningMinigame) {
        case MinigameType::Wash:
            if (FPP && FPP->IsFFPEnabled() && !AnimalWasAlreadyClean() && fromFirstPerson) {
                FPPInteractions->DirectFPPInteraction = false;
                // No extra delay here, only the wait for first person. The code then goes on to
                // the reward.
                PickupAnimalLater(0, 0, animal);
            } else if (AnimalWasAlreadyClean() && fromFirstPerson) {
                FPPInteractions->DirectFPPInteraction = false;
                // An already clean animal gets no reward screen: the shelter menu opens, first
                // person is refreshed, and the pick-up follows 5 frames plus 0.4 seconds after
                // first person is active.
                if (ui) ui->ShowShelterMenu();
                if (FPPToggle* toggle = FPP ? FPP : FPPToggle::Find())
                    toggle->HandleCurrentState();
                PickupAnimalLater(5, 0.4f, animal);
                return;
            }
            break;
        case MinigameType::Nutriment:
            // Nutriment ends in its own view, so neither the level step nor the reward screen
            // follows.
            if (ui) ui->ShowFinishedNutrimentView();
            return;
        case MinigameType::Examine:
        case MinigameType::Medicine:
        case MinigameType::Bandage:
        case MinigameType::BandageStageTwo:
        case MinigameType::Food:
        case MinigameType::Water:
        case MinigameType::Snack:
        case MinigameType::Clean:
        case MinigameType::Walk:
        case MinigameType::Pet:
        case MinigameType::Ball:
        case MinigameType::Null:
            break;
    }
    ShowReward();
}

void KelUIMinigameMenu::ShowReward() {
    KelGameManager* gm = manager();
    KelUIController* ui = screens();
    if (!gm || !ui) return;
    // Checked before CompleteMission, so the level step is not attempted while this tutorial is
    // active.
    if (gm->TutorialProgress() && gm->TutorialProgress()->AgilityTutorialActive()) {
        ui->ShowRewardScreen(statType, bonusValue, animal);
        return;
    }
    // The result picks the screen: true opens the next level screen, false the plain reward. Both
    // receive the bonus.
    if (gm->CompleteMission()) {
        ui->ShowNextLevelScreen(true, bonusValue, animal, nullptr);
        return;
    }
    ui->ShowRewardScreen(statType, bonusValue, animal);
}

void KelUIMinigameMenu::PickupAnimalLater(int frames, float seconds, KelAnimal* a) {
    // One pick-up waits at a time: a newer one replaces it.
    if (engine::GameObject* old = pickupHost.get()) engine::Destroy(old);
    // The wait lives on an object of its own, so it does not depend on this menu staying active.
    // Keeping that object in pickupHost lets a later call find and replace it.
    auto* host = engine::GameObject::create("DelayedAnimalPickup")->addComponent<_SCRIPTS::Qiv::RoutineHost>();
    pickupHost = &host->gameObject();
    host->startRoutine(DelayedPickup(host, FPP, FPPInteractions, frames, seconds, a));
}

void KelUIMinigameMenu::OnNextButtonClicked() {
    KelGameManager* gm = manager();
    // Only the input controller moves to the second stage. runningMinigame stays Bandage, so Hide
    // still finds the bandage screen and the finish deactivates the right kind.
    if (gm && gm->inputController) gm->inputController->ActiveMinigame = MinigameType::BandageStageTwo;
    if (KelMinigameController* c = minigames()) c->NextBandageStage();
    if (BandageMinigameMenu) BandageMinigameMenu->NextStage();
}

void KelUIMinigameMenu::SkipAndFinish() {
    if (finished) return;
    // The minigame is skipped before the finish handlers run. Should the skip itself lead to a
    // finish, the call below returns on the finished flag.
    if (KelMinigameController* c = minigames()) c->SkipMinigame();
    OnFinishButtonClicked();
}

bool KelUIMinigameMenu::PaySkipInGold() {
    // With no gold at all the payment is not even attempted; otherwise its result decides whether
    // the skip goes ahead.
    return KelGameManager::GoldCoins != 0 &&
           KelGameManager::PayGoldCoins(static_cast<std::uint32_t>(KelMinigameController::PayGoldForSkipMinigame), false);
}

void KelUIMinigameMenu::OnSkipButtonClicked() {
    KelGameManager* gm = manager();
    if (!gm || !gm->adsController || finished) return;
    // A video that ends after this care action was finished skips nothing.
    const std::uint64_t askedFor = careAction;
    gm->adsController->PlayRewardVideoAd(
        [this, askedFor] {
            // A video asked for during action 7 does nothing once a new start has made the counter
            // 8. If action 7 was finished and nothing new started, the numbers still match and
            // SkipAndFinish stops on the finished flag.
            if (careAction == askedFor) SkipAndFinish();
        },
        UIScreen::MinigameScreen);
}

void KelUIMinigameMenu::OnSkipForGoldButtonClicked() {
    // Tested before paying, so no gold is taken for an action that is already finished.
    if (finished) return;
    if (PaySkipInGold()) SkipAndFinish();
}

void KelUIMinigameMenu::OnNutrimentSkipButtonClicked() {
    if (finished) return;
    // Gold is tried first; if it cannot be paid, the reward video is offered instead.
    if (PaySkipInGold())
        SkipAndFinish();
    else
        OnSkipButtonClicked();
}
