#pragma once
#include <cstdint>

#include "engine/scene/object.h"

namespace engine {
class TextLabel;
}

// The refill screen of a waiting slot: its countdown, wait, gold coins or a video.
class KelUIFindAdoptionCandidateMenu : public engine::Component {
public:
    static constexpr int RefillPrice = 20;

    engine::TextLabel* CooldownTimeText = nullptr;
    std::uint8_t currentSlot = 0;
    std::int64_t slotCooldown = 0;
    float secondsCounter = 0;
    bool open = false;

    void SetUp(std::uint8_t slot);
    void OnWaitButtonClicked();
    void OnFindCandidateForMoneyButtonClicked();
    void OnFindCandidateForAddButtonClicked();

protected:
    void update() override;

private:
    void Close();
};
