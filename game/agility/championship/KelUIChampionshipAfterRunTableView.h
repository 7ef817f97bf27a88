#pragma once
#include <functional>
#include <vector>

#include "engine/scene/object.h"
#include "game/agility/championship/KelChampionshipParticipantRunData.h"

namespace engine {
class TextLabel;
}
class KelUIChampionshipAfterRunTableParticipantElement;

// The result table: the entrants by time, the ribbons, and leave, try again or claim.
class KelUIChampionshipAfterRunTableView : public engine::Component {
public:
    engine::GameObject* winRibbon = nullptr;
    engine::GameObject* failRibbon = nullptr;
    engine::GameObject* winButtonsGroup = nullptr;
    engine::GameObject* failButtonsGroup = nullptr;
    engine::TextLabel* tryAgainCostText = nullptr;
    engine::TextLabel* claimRewardText = nullptr;
    // The coin burst of a claim (shown while it emits).
    engine::GameObject* goldParticleSystem = nullptr;
    std::vector<KelUIChampionshipAfterRunTableParticipantElement*> participantElements;
    bool success = false;
    std::vector<KelChampionshipParticipantRunData> participants;
    int tryAgainGoldCoinCost = 0;
    int reward = 0;
    // How long after a claim the prize is handed over.
    static constexpr float claimDelay = 3.f;

    void Show(bool success, std::vector<KelChampionshipParticipantRunData> entrants, int tryAgainGoldCoinCost, int reward,
              std::function<void()> leaveButtonClicked, std::function<void(int)> tryAgainButtonClicked,
              std::function<void(int)> claimButtonClicked);
    void Render();
    void Hide() { gameObject().setActive(false); }
    void OnLeaveButtonClicked();
    void OnTryAgainButtonClicked();
    void OnClaimButtonClicked();

private:
    std::function<void()> leaveButtonClicked;
    std::function<void(int)> tryAgainButtonClicked;
    std::function<void(int)> claimButtonClicked;
};
