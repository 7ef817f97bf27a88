#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/object.h"
#include "engine/wall_clock.h"
#include "game/economy/RewardType.h"

// The daily rewards. Stand-in: only the claim date and the collected-reward
// notification; the rewards themselves come with the feature.
class KelDailyRewardsController : public engine::Component {
public:
    // Runs the action each time a reward of one of the types is collected.
    void RegisterOnRewardCollectedEvent(std::function<void()> action, std::vector<RewardType> types) {
        onRewardCollected.push_back({std::move(types), std::move(action)});
    }
    // Today's reward has been claimed.
    bool RewardTaken() const {
        const auto now = engine::WallClock::now();
        return lastClaimedRewardYear == now.year() && lastClaimedRewardDayOfYear == now.dayOfYear();
    }
    // Claims today's reward once a day and tells the subscribers of its type.
    void CollectCurrentReward() {
        if (RewardTaken()) return;
        ++LastClaimedReward;
        const RewardType type = rewardTypes.empty()
                                    ? RewardType::Money
                                    : rewardTypes[static_cast<std::size_t>(LastClaimedReward - 1) % rewardTypes.size()];
        auto handlers = onRewardCollected;
        for (auto& [types, action] : handlers)
            if (action && std::find(types.begin(), types.end(), type) != types.end()) action();
        const auto now = engine::WallClock::now();
        lastClaimedRewardYear = now.year();
        lastClaimedRewardDayOfYear = now.dayOfYear();
    }

    int LastClaimedReward = 0;
    int lastClaimedRewardYear = 0;
    int lastClaimedRewardDayOfYear = 0;
    // The reward type of each day, repeating.
    std::vector<RewardType> rewardTypes{RewardType::Money};
    std::vector<std::pair<std::vector<RewardType>, std::function<void()>>> onRewardCollected;
};
