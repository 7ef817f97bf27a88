#pragma once
#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/core/StatType.h"
#include "game/ui/RewardPayout.h"

namespace engine {
class TextLabel;
class LocalizedText;
}
class KelAnimal;
class FPPToggle;
class KelUIStatsMenu;

// The reward popup after a care minigame or a first-person task.
class KelUIRewardScreen : public engine::Component {
public:
    engine::GameObject* vetRewardGiver = nullptr;
    engine::GameObject* shelterLadyRewardGiver = nullptr;
    engine::GameObject* rewardAmountLabel = nullptr;
    engine::GameObject* rewardTitleLabel = nullptr;
    engine::GameObject* goodJobLabel = nullptr;
    FPPToggle* FPP = nullptr;
    KelUIStatsMenu* statsMenu = nullptr;

    std::uint32_t currentReward = 0;
    engine::Ref<KelAnimal> animal;

    void Show(std::uint32_t reward);
    void Show(std::uint32_t reward, StatType type, KelAnimal* animal);
    void OnOkButtonClicked();
    void On2XButtonClicked();
    void OnExit(std::uint32_t multiplier);

    // True once this showing has paid (OK, or 2X after the video).
    bool Paid() const { return payout.Paid(); }

private:
    void ShowAmountAndTitle(std::uint32_t reward, const char* titleKey);
    RewardPayout payout;
};
