#pragma once
#include <functional>
#include <vector>

#include "engine/scene/object.h"

namespace engine {
class TextLabel;
}

// The run's view: clock, obstacle counter with one segment per obstacle, back button and tap hint.
class KelUIChampionshipRunView : public engine::Component {
public:
    engine::TextLabel* obstaclesStatusText = nullptr;
    engine::TextLabel* timeText = nullptr;
    engine::GameObject* partsGroup = nullptr;
    // Makes one segment under the group; its first child is the fill, anchored at the left.
    std::function<engine::GameObject*(engine::GameObject* group)> segmentTemplate;
    engine::GameObject* backButton = nullptr;
    engine::GameObject* tapToRunInfo = nullptr;
    std::vector<engine::GameObject*> parts;

    void Setup(int obstaclesCount, std::function<void()> onBack);
    void UpdateTimeText(float time);
    void UpdateObstaclesText(int checked, int total);
    void SetPartFilled(engine::GameObject* segment, bool filled);
    void SetBackButtonActive(bool active);
    void ShowTapToRunInfo();
    void HideTapToRunInfo();
    void OnBackClicked();

private:
    std::function<void()> onBack;
};
