#pragma once
#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace engine {
class TextLabel;
}
class KelUIBar;
class KelMission;

// One row of the missions screen: name, progress, reward and the completed mark.
class KelUIMissionElement : public engine::Component {
public:
    // Drawn fully opaque: an alpha above 1 counts as 1.
    static constexpr engine::Color CompletedColor{158.f / 255.f, 251.f / 255.f, 0.f, 78.f};

    // Set in the scene.
    engine::TextLabel* missionNameText = nullptr;
    engine::TextLabel* rewardAmountText = nullptr;
    KelUIBar* progressBar = nullptr;
    engine::GameObject* missionCompletedLabel = nullptr;
    engine::TextLabel* amountText = nullptr;

    KelMission* currentMission = nullptr;

    // Shows the mission (or an empty row for none).
    void SetUp(KelMission* mission);
    // Screen point of the row's coin icon ("Content/CoinIcon"), cached once known.
    engine::Vector2 CoinSpawnPosition();

private:
    engine::Vector2 _coinSpawnPosition{};
};
