#pragma once
#include <vector>

#include "engine/scene/object.h"
#include "game/economy/KelDailyRewardsController.h"

class KelUIRewardElement;

// The calendar in blocks of six days (the sixth highlighted): claims today's reward,
// or doubles it first with a video, then leads to what was won.
class KelUIDailyRewardScreen : public engine::Component {
public:
    // The six days of the block, left to right.
    std::vector<KelUIRewardElement*> RewardHolders;
    engine::GameObject* claimButton = nullptr;
    engine::GameObject* TwoXButton = nullptr;
    float celebrationSeconds = 3.f;

    void Show();
    void Hide();
    void OnOkButtonClicked();
    void On2XButtonClicked();
    void SetUpRewardElements(int firstDay);

private:
    engine::Routine AfterClaim(KelDailyRewardsController::ClaimDailyRewardBehaviour behaviour);
    bool claiming = false;
};
