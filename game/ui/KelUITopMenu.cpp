/*
 * Writes the balances, level, badges and emoji into the bar's scene objects and passes clicks on
 * to the UI controller or, in the catch minigame, to CatchUI. start() picks one of two set-ups by
 * CatchMinigameMode: the minigame follows RefreshMoneyEvent messages, while the main view fills
 * the level label and listens for language changes. Balance changes go through UpdateLabel(),
 * which either writes the text at once or starts AddCurrencyAnimation(). CatchMinigameMode has to
 * keep its value from start() to onDestroy(), because both branch on it to pair a subscription
 * with its release.
 */
#include "game/ui/KelUITopMenu.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/core/messenger.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/KelGameManager.h"
#include "game/core/RefreshMoneyEvent.h"
#include "game/core/ShopScreenType.h"
#include "game/economy/KelMissionsController.h"
#include "game/economy/KelShelterRatingController.h"
#include "game/rescue/catch/CatchMinigameUIGame.h"
#include "game/ui/KelUIController.h"

namespace {

constexpr float kInstantLabelsUntil = 5.f;  // real seconds after start-up
// Length of the growing phase and again of the shrinking phase, counted in
// KelGameManager::DeltaTime.
constexpr float kHalfTime = 0.2f;
constexpr float kPeakScale = 1.3f;
constexpr float kLowScale = 0.9f;

engine::TextLabel* firstText(engine::GameObject* label) {
    return label ? label->getComponentInChildren<engine::TextLabel>(true) : nullptr;
}

void setFirstText(engine::GameObject* label, const std::string& text) {
    if (engine::TextLabel* t = firstText(label)) t->setText(text);
}

void setActive(engine::GameObject* object, bool active) {
    if (object) object->setActive(active);
}

// Gives null when there is no game manager, so the click handlers test the result before using it.
KelUIController* uiController() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->uiController : nullptr;
}

float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

}  // namespace

// ---- showing ----

void KelUITopMenu::Show(bool forceShowAllSegments) {
    gameObject().setActive(true);
    // Past this point the segments are forced on; otherwise they keep whatever active state they
    // had before the bar was shown.
    if (CatchMinigameMode || !forceShowAllSegments) return;
    SetOptionsButtonActive(true);
    SetMissionsButtonActive(true);
    SetLevelLabelActive(true);
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->missionsController) {
        UpdateNumberOfPendingMissionsLabel(gm->missionsController->GetNumberOfPendingMissions());
        UpdateNumberOfCompletedMissionsLabel(gm->missionsController->GetNumberOfCompletedMissions());
    }
    UpdateRatingEmoji();
}

void KelUITopMenu::Hide() { gameObject().setActive(false); }

void KelUITopMenu::SetOptionsButtonActive(bool toogle) { setActive(optionsButton, toogle); }

void KelUITopMenu::SetMissionsButtonActive(bool toogle) { setActive(missionsButton, toogle); }

void KelUITopMenu::SetLevelLabelActive(bool toogle) {
    if (levelLabel) setActive(levelLabel->parent(), toogle);
}

bool KelUITopMenu::OptionsButtonIsActive() const { return optionsButton && optionsButton->activeSelf(); }

bool KelUITopMenu::MissionsButtonIsActive() const { return missionsButton && missionsButton->activeSelf(); }

bool KelUITopMenu::LevelLabelIsActive() const {
    return levelLabel && levelLabel->parent() && levelLabel->parent()->activeSelf();
}

// ---- labels ----

void KelUITopMenu::UpdateLevelAndMissionLabel(std::uint32_t level, std::uint32_t completetMissions,
                                              std::uint32_t totalMissions) {
    // Kept so that LocalizeLevel() can rebuild the text in a new language without asking the game
    // manager.
    Level = level;
    setFirstText(levelLabel, engine::Localization::get("UI.LEVEL") + " " + std::to_string(level));
    setFirstText(missionsLabel, std::to_string(completetMissions) + "/" + std::to_string(totalMissions));
}

void KelUITopMenu::UpdateMoneyLabel(std::uint32_t value) { UpdateLabel(moneyLabel, value); }

void KelUITopMenu::UpdateGoldCoinsLabel(std::uint32_t value) { UpdateLabel(goldCoinsLabel, value); }

// The text is written for any value, but the parent object is what gets switched: 3 shows a badge
// reading "3", while 0 hides the badge with its text.
void KelUITopMenu::UpdateBadge(engine::TextLabel* text, int value) {
    if (!text) return;
    text->setText(std::to_string(value));
    setActive(text->gameObject().parent(), value > 0);
}

void KelUITopMenu::UpdateNumberOfPendingMissionsLabel(int value) { UpdateBadge(NumberOfPendingMissionsText, value); }

void KelUITopMenu::UpdateNumberOfCompletedMissionsLabel(int value) {
    UpdateBadge(NumberOfCompletedMissionsText, value);
}

void KelUITopMenu::SwitchDebugIndicator(bool s) { setActive(DEBUG_INDICTOR, s); }

void KelUITopMenu::UpdateRatingEmoji() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (!HapinnessEmoji || !gm || !gm->ratingController) return;
    HapinnessEmoji->setSpriteName(gm->ratingController->GetAppropriateHappinessEmoji());
}

// Falls back step by step: the zero vector without an icon rectangle, the unshifted centre without
// an enclosing canvas, and a shift by half the root canvas when the canvas has no rectangle of its
// own.
engine::Vector3 KelUITopMenu::GetCoinIconPosition() const {
    engine::GameObject* icon = goldCoinsLabel ? goldCoinsLabel->find("icon") : nullptr;
    auto* iconRect = icon ? icon->getComponent<engine::RectTransform>() : nullptr;
    if (!iconRect) return engine::Vector3::zero;
    const engine::Vector2 centre = iconRect->canvasRect().center();  // from the root canvas's lower-left corner
    auto* canvas = getComponentInParent<engine::Canvas>(true);
    if (!canvas) return {centre.x, centre.y, 0.f};
    if (auto* canvasRect = canvas->getComponent<engine::RectTransform>()) {
        // The centre is in canvas units and the conversion takes screen pixels, hence the
        // multiplication: at a scale factor of 2, (300, 500) becomes pixel (600, 1000).
        const engine::Vector2 local = canvasRect->screenToLocalPoint(centre * iconRect->scaleFactor());
        return {local.x, local.y, 0.f};
    }
    // Moves the origin from the root canvas's corner to its middle: on a 1920x1080 canvas, (1000,
    // 1000) becomes (40, 460).
    const engine::Vector2 half = canvas->rootCanvas()->size() * 0.5f;
    return {centre.x - half.x, centre.y - half.y, 0.f};
}

void KelUITopMenu::UpdateLabel(engine::GameObject* label, std::uint32_t value) {
    const std::string text = std::to_string(value);
    // Balances filled in by start() during this time appear without a pop.
    if (engine::Time::realtimeSinceStartup() < kInstantLabelsUntil) {
        setFirstText(label, text);
        return;
    }
    // The game manager hosts the pop so that it outlives a hidden bar; it also
    // stays loaded under the catch-minigame scene.
    engine::Component* host = KelGameManager::instance.get();
    if (!host || !host->isActiveAndEnabled()) host = this;
    // With neither the manager nor this bar active there is nothing to run the routine on, so the
    // text is written directly and the new balance is not lost.
    if (!host->isActiveAndEnabled()) {
        setFirstText(label, text);
        return;
    }
    host->startRoutine(AddCurrencyAnimation(engine::Ref<engine::GameObject>(label), text));
}

// The parameters are taken by value because the routine goes on over many frames after
// UpdateLabel() has returned; the Ref lets it notice a label destroyed in the meantime.
engine::Routine KelUITopMenu::AddCurrencyAnimation(engine::Ref<engine::GameObject> label, std::string text) {
    engine::Ref<engine::GameObject> icon(label ? label->find("icon") : nullptr);
    // The icon is tested on each call since it can disappear between frames. Capturing it by
    // reference works because both the lambda and the icon live in the routine's own frame.
    auto setScale = [&icon](float s) {
        if (icon) icon->transform().setLocalScale({s, s, s});
    };
    const float h = kHalfTime;
    float t = 0;
    while (t < h) {
        // Linear growth from 1 to 1.3: at t = 0.1 the fraction is 0.5 and the scale 1.15. While
        // DeltaTime is 0 the pop stands still.
        setScale(1.f + (kPeakScale - 1.f) * clamp01(t / h));
        t += KelGameManager::DeltaTime;
        co_await engine::nextFrame();
    }
    // The number changes at the peak of the pop, so the old balance stays visible while the icon
    // grows.
    if (label) setFirstText(label.get(), text);
    t = 0;
    while (t < h) {
        // Shrinks past the normal size, from 1.3 to 0.9; halfway through the scale is 1.1.
        setScale(kPeakScale + (kLowScale - kPeakScale) * clamp01(t / h));
        t += KelGameManager::DeltaTime;
        co_await engine::nextFrame();
    }
    // Settle: straight back from 0.9 to exactly 1 over a fifth of the half time.
    t = 0;
    const float settle = h / 5.f;
    while (t < settle) {
        setScale(kLowScale + (1.f - kLowScale) * clamp01(t / settle));
        t += KelGameManager::DeltaTime;
        co_await engine::nextFrame();
    }
    // The loop ends before its fraction reaches 1, so the exact scale has to be set here or the
    // icon would stay slightly small.
    setScale(1.f);
}

void KelUITopMenu::RefreshMoney() { UpdateLabel(moneyLabel, KelGameManager::Money); }

void KelUITopMenu::RefreshCoins() { UpdateLabel(goldCoinsLabel, KelGameManager::GoldCoins); }

// The two flags are independent, so one event can refresh both balances, one or neither.
void KelUITopMenu::RefreshOnEvent(const RefreshMoneyEvent& moneyEvent) {
    if (moneyEvent.RefreshCoins) RefreshCoins();
    if (moneyEvent.RefreshMoney) RefreshMoney();
}

void KelUITopMenu::LocalizeLevel() {
    // This runs as a language callback, so a failed lookup is logged here instead of reaching the
    // code that raised the change; the label then keeps its old text.
    try {
        if (engine::TextLabel* text = firstText(levelLabel))
            text->setText(engine::Localization::get("UI.LEVEL") + " " + std::to_string(Level));
    } catch (const std::exception& e) {
        engine::Log::warning(std::string("Cannot Update Level And Mission Label: ") + e.what());
    }
}

// ---- buttons ----

void KelUITopMenu::OnGoldCoinsLabelClicked() {
    if (CatchMinigameMode) {
        // Without a CatchUI the click does nothing; it does not fall through to the main view's
        // controller.
        if (CatchUI) CatchUI->ShowPremiumShop();
    } else if (KelUIController* ui = uiController()) {
        ui->ShowPremiumShop(ShopScreenType::PremiumShop);
    }
}

void KelUITopMenu::OnMoneyLabelClicked() {
    if (CatchMinigameMode) {
        if (CatchUI) CatchUI->ShowMoneyExchange();
    } else if (KelUIController* ui = uiController()) {
        ui->ShowPremiumShop(ShopScreenType::MoneyExchange);
    }
}

void KelUITopMenu::OnMissionsButtonClicked() {
    if (KelUIController* ui = uiController()) ui->ShowMissionsMenu();
}

void KelUITopMenu::OnLevelLabelClicked() {
    if (KelUIController* ui = uiController()) ui->ShowShelterRatingScreen();
}

void KelUITopMenu::ClickOnOptionsButton() {
    if (KelUIController* ui = uiController()) ui->ShowOptionsMenu();
}

// ---- lifecycle ----

void KelUITopMenu::start() {
    if (CatchMinigameMode) {
        RefreshMoney();
        RefreshCoins();
        // The callback captures this, so the subscription must be dropped in onDestroy() before
        // the bar is gone.
        engine::Messenger::global().subscribe<RefreshMoneyEvent>(
            this, [this](const RefreshMoneyEvent& e) { RefreshOnEvent(e); });
        return;
    }
    if (KelGameManager* gm = KelGameManager::instance.get())
        UpdateLevelAndMissionLabel(gm->Level(), gm->MissionsCompleted(),
                                   static_cast<std::uint32_t>(gm->MissionsToComplete()));
    RefreshMoney();
    RefreshCoins();
    // Zero makes the first update() refresh the emoji at once; later refreshes follow every
    // EmojiRefreshDelay seconds.
    toEmojiRefresh = 0;
    languageListener_ = engine::Localization::onLanguageChanged([this] { LocalizeLevel(); });
}

void KelUITopMenu::update() {
    if (CatchMinigameMode) return;
    toEmojiRefresh -= KelGameManager::DeltaTime;
    if (toEmojiRefresh <= 0) {
        toEmojiRefresh = EmojiRefreshDelay;
        UpdateRatingEmoji();
    }
}

void KelUITopMenu::onDestroy() {
    // Releases whichever subscription start() made for this mode.
    if (CatchMinigameMode) {
        engine::Messenger::global().unsubscribe<RefreshMoneyEvent>(this);
    } else {
        languageListener_.reset();
    }
}
