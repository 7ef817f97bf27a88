#pragma once
#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine
class CatchMinigameUIGame;
struct RefreshMoneyEvent;

// The bar across the top of the main view: level, counted care actions,
// balances with a pop of their icons, the happiness emoji, the options and
// missions buttons with their badges and the debug indicator. The catch
// minigame's instance (CatchMinigameMode) shows only the balances.
class KelUITopMenu : public engine::Component {
public:
    // Scene objects. A label's text is the first text on it or below it.
    engine::GameObject* levelLabel = nullptr;     // its parent is the level group
    engine::Image* HapinnessEmoji = nullptr;
    engine::GameObject* missionsLabel = nullptr;  // "completed/total"
    engine::GameObject* moneyLabel = nullptr;     // a text and a child "icon"
    engine::GameObject* goldCoinsLabel = nullptr; // a text and a child "icon"
    engine::GameObject* optionsButton = nullptr;
    engine::GameObject* missionsButton = nullptr;
    engine::TextLabel* NumberOfPendingMissionsText = nullptr;    // its parent is the badge
    engine::TextLabel* NumberOfCompletedMissionsText = nullptr;  // its parent is the badge
    engine::GameObject* DEBUG_INDICTOR = nullptr;

    bool CatchMinigameMode = false;
    CatchMinigameUIGame* CatchUI = nullptr;

    // The level last shown, kept to re-localize the label.
    std::uint32_t Level = 0;
    static constexpr float EmojiRefreshDelay = 5.f;
    float toEmojiRefresh = 0;

    // Activates the bar; with forceShowAllSegments (main view only) also the
    // buttons and the level group, and refreshes the badges and the emoji.
    void Show(bool forceShowAllSegments);
    void Hide();
    void SetOptionsButtonActive(bool toogle);
    void SetMissionsButtonActive(bool toogle);
    void SetLevelLabelActive(bool toogle);
    bool OptionsButtonIsActive() const;
    bool MissionsButtonIsActive() const;
    bool LevelLabelIsActive() const;

    void UpdateLevelAndMissionLabel(std::uint32_t level, std::uint32_t completetMissions, std::uint32_t totalMissions);
    void UpdateMoneyLabel(std::uint32_t value);
    void UpdateGoldCoinsLabel(std::uint32_t value);
    // Writes the number and shows the badge only above 0.
    void UpdateNumberOfPendingMissionsLabel(int value);
    void UpdateNumberOfCompletedMissionsLabel(int value);
    void SwitchDebugIndicator(bool s);
    void UpdateRatingEmoji();
    // Centre of the gold-coin icon in the local units of the nearest enclosing canvas (from its pivot).
    engine::Vector3 GetCoinIconPosition() const;

    // Button handlers.
    void OnGoldCoinsLabelClicked();
    void OnMoneyLabelClicked();
    void OnMissionsButtonClicked();
    void OnLevelLabelClicked();
    void ClickOnOptionsButton();

    // The icon pop: grows for 0.2 s, sets the text, shrinks for 0.2 s, settles back to 1.
    static engine::Routine AddCurrencyAnimation(engine::Ref<engine::GameObject> label, std::string text);

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void RefreshMoney();
    void RefreshCoins();
    void RefreshOnEvent(const RefreshMoneyEvent& moneyEvent);
    void LocalizeLevel();
    void UpdateLabel(engine::GameObject* label, std::uint32_t value);
    static void UpdateBadge(engine::TextLabel* text, int value);

    engine::ScopedConnection languageListener_;
};
