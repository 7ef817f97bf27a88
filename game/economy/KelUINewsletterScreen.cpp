/*
 * Runs a tabbed screen whose buttons are built once and whose panels are filled when their tab is
 * opened. Show wires the back button, builds the tabs and sends tab 0 down the same path as a
 * press: OnTabClicked records and highlights it, then ShowSubview swaps the panels. Signals from
 * the lost-pets controller refresh the panel on display. Closing goes through the UI controller,
 * and the end of the canvas's exit animation switches the object off.
 */
#include "game/economy/KelUINewsletterScreen.h"

#include <utility>

#include "engine/scene/tween.h"
#include "engine/ui/canvas.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelUINewsletterTab.h"
#include "game/economy/KelUITabContent.h"
#include "game/rescue/catch/CatchMinigameController.h"
#include "game/rescue/lostpets/KelLostAnimalsController.h"
#include "game/rescue/lostpets/KelUILostsTabContent.h"
#include "game/services/ads/KelAdsController.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UIButton.h"
#include "game/ui/UICanvas.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }

void playClick() {
    if (KelGameManager* g = gm(); g && g->audioController) g->audioController->PlayUIClick();
}

constexpr float kFadeSeconds = 0.3f;
}  // namespace

// ---- tabs ----

void KelUINewsletterScreen::TabController::Initialize(std::function<void(int, bool)> onTabClicked) {
    // Show calls this on each opening, so the guard keeps a second set of buttons from being
    // added; the callback given first stays in use.
    if (initialized) return;
    initialized = true;
    tabClicked = std::move(onTabClicked);
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        const Tab& tab = tabs[static_cast<std::size_t>(i)];
        // A disabled tab gets no button but keeps its place in `tabs`, so the index a button
        // reports is the authored one. With the middle one of three tabs disabled, the buttons
        // made carry indices 0 and 2.
        if (!tab.Enabled || !tabPrefab) continue;
        KelUINewsletterTab* button = tabPrefab(container);
        if (!button) continue;
        button->Initialize(i, tab.TextLocalizationKey, tab.IconSprite, tab.ShowText, [this](int index) {
            if (tabClicked) tabClicked(index, true);
        });
        runtimeTabs.push_back(button);
    }
}

// ---- showing ----

void KelUINewsletterScreen::awake() {
    if (wired_) return;
    wired_ = true;
    if (uiCanvas) {
        // The canvas handlers test this Ref before touching the screen, which may be gone by the
        // time they run.
        engine::Ref<KelUINewsletterScreen> self(this);
        const auto fade = [self](float from, float to) {
            if (!self || !self->background) return;
            engine::Ref<engine::CanvasGroup> group(self->background);
            // A negative start means "from the present alpha": the entrance restarts at 0, while
            // the exit carries on from wherever the entrance had got to.
            if (from >= 0) group->setAlpha(from);
            engine::Tweens::to([group] { return group ? group->alpha() : 0.f; },
                               [group](float a) {
                                   if (group) group->setAlpha(a);
                               },
                               to, kFadeSeconds)
                .setTarget(group.get(), group->lifeToken());
        };
        uiCanvas->OnInAnimationStart.connect([fade] { fade(0.f, 1.f); });
        uiCanvas->OnOutAnimationStart.connect([fade] { fade(-1.f, 0.f); });
        uiCanvas->OnOutAnimationEnd.connect([self] {
            if (self) self->gameObject().setActive(false);
        });
    }
    KelGameManager* g = gm();
    if (KelLostAnimalsController* lost = g ? g->lostAnimalsController : nullptr) {
        posterExpired_ = lost->LostAnimalPosterExpired.connect([this] { UpdateSubview(); });
        postersUpdated_ = lost->LostAnimalsPostersUpdated.connect([this] { UpdateSubview(); });
    }
    for (const Tab& tab : tabController.tabs)
        if (auto* losts = dynamic_cast<KelUILostsTabContent*>(tab.TabContent)) {
            losts->LostAnimalClicked.connect([this](const KelLostAnimal& a) { OnLostAnimalClicked(a); });
            break;
        }
}

void KelUINewsletterScreen::Show() {
    if (backButton) {
        // Cleared first, so repeated openings leave a single handler and one press closes once.
        backButton->OnClick.disconnectAll();
        backButton->OnClick.connect([this] { OnCloseClicked(); });
    }
    tabController.Initialize([this](int index, bool withSfx) { OnTabClicked(index, withSfx); });
    gameObject().setActive(true);
    OnTabClicked(0, false);
    if (uiCanvas) startRoutine(uiCanvas->Show());
}

void KelUINewsletterScreen::Hide() {
    if (!uiCanvas) {
        gameObject().setActive(false);
        return;
    }
    // Run by the screen controller, so that switching this screen off does not cut it short.
    KelGameManager* g = gm();
    engine::Component* host = g && g->uiController ? static_cast<engine::Component*>(g->uiController) : this;
    host->startRoutine(uiCanvas->Hide());
}

const std::vector<KelLostAnimal>& KelUINewsletterScreen::GetLostAnimals() const {
    static const std::vector<KelLostAnimal> none;
    KelGameManager* g = gm();
    return g && g->lostAnimalsController ? g->lostAnimalsController->LostAnimals() : none;
}

void KelUINewsletterScreen::OnCloseClicked() {
    // Disconnected at the first press, so pressing again during the exit does nothing until Show
    // connects the button anew.
    if (backButton) backButton->OnClick.disconnectAll();
    playClick();
    if (KelGameManager* g = gm(); g && g->uiController) g->uiController->HideNewsletterView();
}

void KelUINewsletterScreen::OnTabClicked(int index, bool withSfx) {
    auto& tc = tabController;
    // An index out of range is dropped before any state changes, and ShowSubview relies on this
    // when it indexes `tabs` unchecked.
    if (index < 0 || index >= static_cast<int>(tc.tabs.size())) return;
    for (KelUINewsletterTab* t : tc.runtimeTabs) t->SetHighlighted(false);
    tc.ActiveTab = index;
    const int created = static_cast<int>(tc.runtimeTabs.size());
    if (created > 0) tc.runtimeTabs[static_cast<std::size_t>(index >= 1 && index <= created - 1 ? index : 0)]->SetHighlighted(true);
    if (withSfx) playClick();
    ShowSubview(index);
}

void KelUINewsletterScreen::ShowSubview(int index) {
    auto& tc = tabController;
    const Tab& tab = tc.tabs[static_cast<std::size_t>(index)];
    // Set even when null, so UpdateSubview has nothing to refresh on a tab without a panel.
    _activeKelUITabContent = tab.TabContent;
    for (KelUINewsletterTab* t : tc.runtimeTabs) {
        KelUITabContent* other = tc.tabs[static_cast<std::size_t>(t->tabParameters)].TabContent;
        // Tabs may share one panel; a shared panel is left on rather than switched off and on
        // again.
        if (t->tabParameters != index && other && other != tab.TabContent) other->gameObject().setActive(false);
    }
    if (!tab.TabContent) return;
    // The panel is switched on and given this screen before it creates and then updates its
    // content. The whole sequence runs on every opening, also when the same tab is pressed again.
    tab.TabContent->gameObject().setActive(true);
    tab.TabContent->Initialize(this);
    tab.TabContent->CreateContent();
    tab.TabContent->UpdateContent();
}

void KelUINewsletterScreen::UpdateSubview() {
    // Poster signals can arrive while the screen is closed. They are dropped then, since opening a
    // tab updates its panel anyway.
    if (gameObject().activeInHierarchy() && _activeKelUITabContent) _activeKelUITabContent->UpdateContent();
}

void KelUINewsletterScreen::OnLostAnimalClicked(const KelLostAnimal& lostAnimal) {
    playClick();
    KelGameManager* g = gm();
    if (!g) return;
    engine::Ref<CatchMinigameController> catchGame(catchMinigameController ? catchMinigameController
                                                                           : g->catchMinigameController);
    switch (lostAnimal.PosterType) {
        case KelLostAnimal::PosterTypes::Free:
            if (catchGame) catchGame->ShowAnimalPoster(lostAnimal, KelLostAnimal::PosterTypes::Free);
            break;
        case KelLostAnimal::PosterTypes::Ad:
            if (g->adsController)
                g->adsController->PlayRewardVideoAd(
                    [catchGame, lostAnimal] {
                        // The poster opens from the reward callback, not when the video is
                        // requested. The animal is captured by value because the caller's
                        // reference may no longer be valid by then, and the minigame is tested
                        // again for the same reason.
                        if (catchGame) catchGame->ShowAnimalPoster(lostAnimal, KelLostAnimal::PosterTypes::Free);
                    },
                    UIScreen::NewsletterLostAnimals);
            break;
        case KelLostAnimal::PosterTypes::Premium: {
            // A failed payment leaves before the poster's type is changed or the poster is opened.
            if (!KelGameManager::PayGoldCoins(PremiumPosterPrice, true)) return;
            if (g->lostAnimalsController)
                g->lostAnimalsController->SetAnimalPosterType(lostAnimal.ID, KelLostAnimal::PosterTypes::Free);
            // The argument is const, so a copy is marked Free for display; the controller updates
            // its own entry by ID.
            KelLostAnimal shown = lostAnimal;
            shown.SetPosterType(KelLostAnimal::PosterTypes::Free);
            if (catchGame) catchGame->ShowAnimalPoster(shown, shown.PosterType);
            break;
        }
    }
}
