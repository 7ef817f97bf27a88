#pragma once
#include <cstdint>
#include <string>

#include "engine/object.h"

// The top menu's balance, level and debug labels.
class KelUITopMenu : public engine::Component {
public:
    void UpdateMoneyLabel(std::uint32_t money) { moneyLabel = std::to_string(money); }
    void UpdateGoldCoinsLabel(std::uint32_t coins) { goldCoinsLabel = std::to_string(coins); }
    void UpdateLevelAndMissionLabel(std::uint32_t level, std::uint32_t completed, int needed) {
        levelLabel = std::to_string(level);
        missionsLabel = std::to_string(completed) + "/" + std::to_string(needed);
    }
    void SwitchDebugIndicator(bool on) { debugIndicatorActive = on; }

    std::string moneyLabel;
    std::string goldCoinsLabel;
    std::string levelLabel;
    std::string missionsLabel;
    bool debugIndicatorActive = false;
};
