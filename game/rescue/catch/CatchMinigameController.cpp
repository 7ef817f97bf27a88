/*
 * Carries a lost-pet poster through payment, the catch scene and the closing summary. Accepting it
 * leads to LoadMinigame, whose AdditiveSceneVisit switches the shelter off and hands the pet's
 * template and coat to the scene; a CatchMinigameFinishEvent later leads through UnloadMinigame to
 * the summary. The flag catchMinigameIsActive bars a second start and finishing_ a second finish,
 * and both are cleared once the scene is gone. A start that fails goes through GiveBack, which
 * returns what was paid.
 */
#include "game/rescue/catch/CatchMinigameController.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/messenger.h"
#include "engine/core/routine.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/core/AdditiveSceneVisit.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelUIOptionsMenu.h"
#include "game/economy/KelUINewsletterScreen.h"
#include "game/rescue/catch/CatchMinigameSceneController.h"
#include "game/rescue/catch/KelCatchAnimalSceneSo.h"
#include "game/rescue/lostpets/CatchMinigameUIMain.h"
#include "game/rescue/lostpets/KelLostAnimalsController.h"
#include "game/services/ads/KelAdsController.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUIShelterMenu.h"


namespace {
// Each accessor checks the link before it, so callers need to test only the final pointer.
KelGameManager* gm() { return KelGameManager::instance.get(); }
KelUIController* ui() { return gm() ? gm()->uiController : nullptr; }
CatchMinigameUIMain* posterUI() { return ui() ? ui()->catchMinigameUIMain : nullptr; }
KelLostAnimalsController* lostAnimals() { return gm() ? gm()->lostAnimalsController : nullptr; }
}  // namespace

CatchMinigameController::CatchMinigameController() = default;
CatchMinigameController::~CatchMinigameController() = default;

void CatchMinigameController::start() {
    // Dropping an earlier subscription first keeps a repeated start from handling one finish event
    // twice.
    engine::Messenger::global().unsubscribe<CatchMinigameFinishEvent>(this);
    engine::Messenger::global().subscribe<CatchMinigameFinishEvent>(
        this, [this](const CatchMinigameFinishEvent& e) { OnCatchMinigameFinish(e); });
}

void CatchMinigameController::onDestroy() { engine::Messenger::global().unsubscribeAll(this); }

// ---- the poster ----

void CatchMinigameController::ShowAnimalPoster(const KelLostAnimal& lostAnimal) {
    ShowAnimalPoster(lostAnimal, lostAnimal.PosterType);
}

// Must run before a poster is accepted: the coat and template looked up here are what LoadMinigame
// later passes to the scene, and OnPosterAccepted does not refresh them. Without a factory both
// are empty.
void CatchMinigameController::ShowAnimalPoster(const KelLostAnimal& lostAnimal, KelLostAnimal::PosterTypes posterType) {
    lostAnimalMinigameData = lostAnimal;
    KelAnimalFactory* factory = gm() ? gm()->animalFactory : nullptr;
    lostAnimalMaterial = factory ? factory->GetAnimalMaterial(lostAnimal.AnimalModel, lostAnimal.AnimalMaterialIndex) : nullptr;
    petModelTemplate = factory ? factory->GetAnimalTemplate(lostAnimal.AnimalModel) : KelAnimalSo::Template();
    CatchMinigameUIMain* view = posterUI();
    if (!view) return;
    // The view may call back after this component is destroyed, so the callbacks hold a Ref and
    // test it instead of capturing this.
    engine::Ref<CatchMinigameController> self(this);
    view->ShowPoster(
        lostAnimal, posterType, CatchMinigameUIMain::PosterViewType::WithPicture,
        [self](const KelLostAnimal& a, KelLostAnimal::PosterTypes t) {
            if (self) self->OnPosterAccepted(a, t);
        },
        [self] {
            if (self) self->OnPosterRefused();
        });
}

void CatchMinigameController::OnPosterRefused() {
    if (KelUIController* u = ui(); u && u->shelterMenu) u->shelterMenu->ShowMenu();
    if (CatchMinigameUIMain* view = posterUI()) view->HidePoster();
}

bool CatchMinigameController::CanLoadMinigame() const {
    switch (catchMinigameLoadType) {
        // No content bundle is shipped with this game: the scenes are built in.
        case LoadMinigameTypes::UsingBundles: return false;
        case LoadMinigameTypes::UsingSceneManager: return true;
    }
    // Reached only by a value outside the listed load types, which counts as not loadable.
    return false;
}

void CatchMinigameController::OnPosterAccepted(const KelLostAnimal& lostAnimal, KelLostAnimal::PosterTypes posterType) {
    // A second accept during a running catch is dropped here, before any ad is played or coins are
    // taken.
    if (catchMinigameIsActive) return;
    if (!CanLoadMinigame()) {
        engine::Log::warning(std::string("The catch scenes are in the content bundle \"") + BundleName +
                             "\", which this game does not have");
        return;
    }
    const bool fromBundle = catchMinigameLoadType == LoadMinigameTypes::UsingBundles;
    lostAnimalMinigameData = lostAnimal;
    engine::Ref<CatchMinigameController> self(this);
    switch (posterType) {
        case KelLostAnimal::PosterTypes::Ad:
            // The scene loads only from the ad's callback, and MinigameStarted is emitted there
            // too. Without an ads controller nothing happens and the poster stays open.
            if (KelAdsController* ads = gm() ? gm()->adsController : nullptr)
                ads->PlayRewardVideoAd(
                    [self, fromBundle] {
                        if (!self) return;
                        self->MinigameStarted.emit(KelLostAnimal::PosterTypes::Ad);
                        self->LoadMinigame(fromBundle, {});
                    },
                    UIScreen::LostAnimalPoster);
            return;
        case KelLostAnimal::PosterTypes::Premium:
            if (!KelGameManager::PayGoldCoins(PremiumPosterPrice, true)) {
                // The shop opens for the coins: the poster makes way for it and stays in the newsletter.
                if (CatchMinigameUIMain* view = posterUI()) view->HidePoster();
                return;
            }
            // Once paid for, the poster is marked Free both in the list and in the local copy, so
            // accepting it again would not charge a second time. GiveBack sets the list entry back
            // to Premium if the scene cannot be entered.
            if (KelLostAnimalsController* lost = lostAnimals())
                lost->SetAnimalPosterType(lostAnimal.ID, KelLostAnimal::PosterTypes::Free);
            lostAnimalMinigameData.SetPosterType(KelLostAnimal::PosterTypes::Free);
            MinigameStarted.emit(KelLostAnimal::PosterTypes::Premium);
            // The price travels with the load so that a failure can refund exactly this amount;
            // the Free and Ad paths pass an empty one.
            LoadMinigame(fromBundle, {PremiumPosterPrice, true});
            return;
        case KelLostAnimal::PosterTypes::Free: break;
    }
    MinigameStarted.emit(KelLostAnimal::PosterTypes::Free);
    LoadMinigame(fromBundle, {});
}

// ---- into the scene and back ----

void CatchMinigameController::CloseNewsletterAndPoster() {
    KelUIController* u = ui();
    if (u && u->NewsletterScreen && u->NewsletterScreen->gameObject().activeSelf()) u->NewsletterScreen->Hide();
    if (CatchMinigameUIMain* view = posterUI()) view->HidePoster();
}

// Calls must alternate between false and true. A second false in a row clears the list and finds
// the objects already inactive, so a later true would switch none of them back on.
void CatchMinigameController::SetActiveMainSceneObjects(bool active) {
    // Only what was on comes back on: a menu closed before the catch stays closed.
    if (!active) {
        switchedOff_.clear();
        for (engine::GameObject* o : objectsToSwitchOff)
            if (o && o->activeSelf()) {
                o->setActive(false);
                switchedOff_.emplace_back(o);
            }
    } else {
        for (const auto& o : switchedOff_)
            if (o) o->setActive(true);
        switchedOff_.clear();
    }
    // The animals' models follow the flag directly; their earlier state is not remembered as it is
    // for the objects above.
    if (KelGameManager* g = gm(); g && g->animalController) g->animalController->SetActiveAnimalsModels(active);
}

void CatchMinigameController::LoadMinigame(bool fromBundle, Price price) {
    // Checked before the active flag is set or a visit is made, so a poster without a scene costs
    // only the refund.
    const KelCatchAnimalSceneSo* scene = lostAnimalMinigameData.CatchAnimalScene.get();
    if (!scene) {
        GiveBack(price, "the poster has no catch scene");
        return;
    }
    // Set before Enter, so the guard in OnPosterAccepted already holds while the scene is loading.
    catchMinigameIsActive = true;
    catchMinigameSceneName = scene->SceneName;
    finishing_ = false;
    visit_ = std::make_unique<AdditiveSceneVisit>(catchMinigameSceneName, fromBundle);
    visit_->transition = sceneTransition;
    engine::Ref<CatchMinigameController> self(this);
    visit_->main.setObjectsActive = [self](bool active) {
        if (!self) return;
        // Closing the views comes first: one that is inactive by the time the objects are switched
        // off is not recorded, and so does not reappear after the catch.
        if (!active) self->CloseNewsletterAndPoster();
        self->SetActiveMainSceneObjects(active);
    };
    // The price is captured by value because this callback can outlive the LoadMinigame call.
    const auto failed = [self, price](const std::string& why) {
        if (self) self->GiveBack(price, why);
    };
    const bool entered = visit_->Enter<CatchMinigameSceneController>(
        [self](CatchMinigameSceneController& controller) {
            if (!self) return;
            controller.PrepareMinigame(
                self->petModelTemplate, self->lostAnimalMaterial,
                [self] {
                    if (self) self->NoCashOnMinigame.emit();
                },
                [self](const KelSnackSo& snack) {
                    if (self) self->BoughtSnack.emit(snack);
                });
        },
        failed);
    if (!entered) failed("the scene transition is busy or missing");
}

// Undoes a start that did not reach the scene. A paid premium poster gets its coins and its
// Premium type back; a price with no coins and no premium mark skips both steps. Clearing the
// active flag lets the player accept a poster again.
void CatchMinigameController::GiveBack(const Price& price, const std::string& why) {
    engine::Log::warning("The catch minigame could not start (" + why + "); the poster stays as it was");
    catchMinigameIsActive = false;
    catchMinigameSceneName.clear();
    if (price.goldCoins > 0) KelGameManager::AddGoldCoins(price.goldCoins);
    if (price.posterWasPremium)
        if (KelLostAnimalsController* lost = lostAnimals())
            lost->SetAnimalPosterType(lostAnimalMinigameData.ID, KelLostAnimal::PosterTypes::Premium);
    if (KelUIController* u = ui()) {
        u->SetMainUIRaycasterEnabled(true);
        // The menu is shown again only if it is still the active screen, so another screen is not
        // covered by it.
        if (u->ActiveScreen() == UIScreen::ShelterMenu && u->shelterMenu) u->shelterMenu->ShowMenu();
    }
}

void CatchMinigameController::OnCatchMinigameFinish(const CatchMinigameFinishEvent& event) {
    // Ignores a finish event outside a catch, and a repeated one that arrives during the success
    // delay or while the scene is unloading.
    if (!catchMinigameIsActive || finishing_) return;
    // Set before the signals are emitted, so a listener that publishes another finish event cannot
    // re-enter this path.
    finishing_ = true;
    MinigameFinished.emit(event.Result.IsSuccess);
    if (event.Result.PlayerExited) PlayerExitedMinigame.emit();
    if (!event.Result.IsSuccess) {
        UnloadMinigame(false);
        return;
    }
    // The lambda captures nothing and takes the Ref as a parameter, because a coroutine copies its
    // parameters into its own frame, while captures would die with this temporary lambda at the
    // first suspension. The Ref is tested after the wait since the component may be gone by then.
    startRoutine([](engine::Ref<CatchMinigameController> self) -> engine::Routine {
        co_await engine::waitSeconds(SuccessUnloadDelay);
        if (self) self->UnloadMinigame(true);
    }(engine::Ref<CatchMinigameController>(this)));
}

// Everything that needs the shelter back waits in the gone callback, which runs when the visit has
// been left, or directly if there is none to leave. If Leave takes the callback, visit_ is kept
// until the next LoadMinigame replaces it.
void CatchMinigameController::UnloadMinigame(bool success) {
    engine::Ref<CatchMinigameController> self(this);
    const auto gone = [self, success] {
        if (!self) return;
        // The flags are cleared before the summary appears, so a new catch can be accepted from
        // that point on.
        self->catchMinigameIsActive = false;
        self->finishing_ = false;
        self->catchMinigameSceneName.clear();
        const KelCatchAnimalSceneSo* scene = self->lostAnimalMinigameData.CatchAnimalScene.get();
        if (KelGameManager* g = gm(); g && g->audioController && scene && !scene->AmbientSoundKey.empty())
            g->audioController->StopSFX(scene->AmbientSoundKey);
        self->ShowViewOnCatchminigameFinished(success);
    };
    if (!visit_ || !visit_->Leave(gone)) {
        // Not inside a scene any more (it went away under us): put the shelter back at once.
        visit_.reset();
        gone();
    }
}

void CatchMinigameController::ShowViewOnCatchminigameFinished(bool success) {
    KelUIController* u = ui();
    // An options menu left open would otherwise still be showing along with the summary.
    if (u && u->optionsMenu && u->optionsMenu->gameObject().activeSelf()) u->optionsMenu->HideMenu();
    CatchMinigameUIMain* view = posterUI();
    if (view && view->IsPosterViewActive()) view->HidePoster();
    const KelLostAnimal& poster = lostAnimalMinigameData;
    if (success) {
        // The id is copied for the callback because lostAnimalMinigameData is overwritten when
        // another poster is shown. The pet leaves the list only when the summary view runs that
        // callback.
        const int id = poster.ID;
        if (view)
            view->ShowSummarySuccess(poster.RewardMoney, poster.RewardCoins, [id] {
                if (KelLostAnimalsController* lost = lostAnimals()) lost->RemoveLostAnimalById(id);
            });
        return;
    }
    // After a failed catch, a poster that was Free from the beginning and still is becomes an Ad
    // poster, so the next try costs a video. Other types keep their type, and so does a poster
    // with ID 0.
    if (poster.InitialPosterType == KelLostAnimal::PosterTypes::Free &&
        poster.PosterType == KelLostAnimal::PosterTypes::Free && poster.ID != 0)
        if (KelLostAnimalsController* lost = lostAnimals())
            lost->SetAnimalPosterType(poster.ID, KelLostAnimal::PosterTypes::Ad);
    if (view) view->ShowSummaryFailure();
}
