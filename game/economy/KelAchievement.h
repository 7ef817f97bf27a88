#pragma once
#include <string>

// One authored achievement and its progress toward its target.
class KelAchievement {
public:
    virtual ~KelAchievement() = default;

    // Id on the game service; also its save entry name.
    std::string googlePlayId;
    // Id on another platform's service; carried, not used.
    std::string gamecenterId;
    int currentProgress = 0;
    int maxProgress = 1;

    bool IsCompleted() const { return currentProgress >= maxProgress; }
    bool IsIncremental() const { return maxProgress > 1; }
    // Progress grows by `p`, capped at the target.
    void IncreaseAchievementProgress(int p);
    // Progress becomes `p`, capped at the target.
    void SetAchievementProgress(int p);
};
