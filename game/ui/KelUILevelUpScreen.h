#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/core/ComponentReference.h"
#include "game/ui/RewardPayout.h"

namespace engine {
class TextLabel;
class Image;
}
class KelAnimal;

// The level-up popup: pays money and gold coins, doubled after a rewarded video.
class KelUILevelUpScreen : public engine::Component {
public:
    engine::GameObject* cashAmountLabel = nullptr;
    engine::GameObject* coinsAmountLabel = nullptr;
    engine::GameObject* rewardTitleLabel = nullptr;
    engine::TextLabel* levelLabel = nullptr;
    engine::TextLabel* missionsLabel = nullptr;
    engine::Image* hapinnessEmoji = nullptr;

    std::uint32_t currentCashReward = 0;
    std::uint32_t currentCoinsReward = 0;
    bool fromMinigame = false;
    engine::Ref<KelAnimal> animal;
    std::function<void()> onExit;

    void Show(std::uint32_t cashReward, std::uint32_t coinsReward, std::uint32_t currentLevel, bool fromMinigame,
              KelAnimal* animal, std::function<void()> onExit);
    void UpdateLevelAndMissionLabel(std::uint32_t level, std::uint32_t completetMissions, std::uint32_t totalMissions);
    void UpdateRatingEmoji();
    void OnOkButtonClicked();
    void On2XButtonClicked();
    void OnExit(std::uint32_t multiplier);
    bool Paid() const { return payout.Paid(); }
    // The reward of this showing was already paid once (an adoption pays it with
    // the adoption's own save): OK pays nothing more, the video pays it once more.
    void MarkPrepaid() { prepaid = true; }

protected:
    void awake() override;

private:
    ComponentReference<engine::TextLabel> cashAmountLabelText;
    ComponentReference<engine::TextLabel> coinsAmountLabelText;
    RewardPayout payout;
    bool prepaid = false;
};
