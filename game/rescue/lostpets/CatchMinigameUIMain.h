#pragma once
#include <functional>

#include "engine/scene/object.h"
#include "game/rescue/lostpets/CatchMinigameUIPosterView.h"
#include "game/rescue/lostpets/KelLostAnimal.h"

namespace engine {
class TextLabel;
}

// The poster and the two outcomes of a catch over the shelter: the success summary with its
// reward (doubled after a video) and the failure summary.
class CatchMinigameUIMain : public engine::Component {
public:
    using PosterViewType = CatchMinigameUIPosterView::ViewType;
    // The canvas the three views lie on.
    static constexpr const char* CanvasName = "UI_CatchMinigameMain";

    CatchMinigameUIPosterView* posterView = nullptr;
    engine::GameObject* SummaryFailure = nullptr;
    engine::GameObject* SummarySuccess = nullptr;
    engine::TextLabel* CoinRewardOnSummary = nullptr;
    engine::TextLabel* MoneyRewardOnSummary = nullptr;
    // The reward being offered.
    int coinRewardOnSuccess = 0;
    int moneyRewardOnSuccess = 0;
    std::function<void(const KelLostAnimal&, KelLostAnimal::PosterTypes)> accepted;
    std::function<void()> refused;
    // Run once the reward is paid.
    std::function<void()> onGetReward;

    bool IsPosterViewActive() const;
    bool IsSuccessViewActive() const;
    bool IsFailViewActive() const;
    void ShowPoster(const KelLostAnimal& poster, KelLostAnimal::PosterTypes type, PosterViewType viewType,
                    std::function<void(const KelLostAnimal&, KelLostAnimal::PosterTypes)> onAccepted,
                    std::function<void()> onRefused);
    void HidePoster();
    void ShowSummarySuccess(int money, int coins, std::function<void()> onClaimed);
    // Pays the reward once and closes the summary.
    void ClaimSummarySuccess();
    // A rewarded video, then twice the reward.
    void TryClaimDoubleAd();
    void ClaimDoubleAd();
    void HideSummarySuccess();
    void ShowSummaryFailure();
    void HideSummaryFailure();
    void TryAgain();

private:
    void Pay(int factor);
    // Shows the canvas while one of the views is up, hides it when none is.
    void UpdateCanvas();
};
