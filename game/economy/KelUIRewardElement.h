#pragma once
#include <string>

#include "engine/scene/object.h"
#include "game/economy/DailyReward.h"

namespace engine {
class TextLabel;
}

// One day of the daily reward screen: its day number, picture and amount or name.
class KelUIRewardElement : public engine::Component {
public:
    // How the day is drawn.
    enum class State { Claimed, Current, Pending };

    engine::TextLabel* TitleText = nullptr;
    engine::TextLabel* RewardAmountText = nullptr;
    engine::TextLabel* StateText = nullptr;
    DailyReward currentReward;
    int currentDay = 0;
    bool hasItemToUnlock = false;
    std::string itemToUnlock;

    void SetUp(const DailyReward& reward, int day, State state);
};
