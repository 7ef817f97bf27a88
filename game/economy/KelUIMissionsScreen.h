#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/scene/object.h"

namespace engine {
class DateTime;
class TextLabel;
}
namespace BUI {
class UIButton;
}
class KelMission;
class KelUIMissionElement;

// Lists the daily and weekly missions, counts down to their next draw and pays
// the waiting missions as gold coins flying to the top menu's coin icon.
class KelUIMissionsScreen : public engine::Component {
public:
    static constexpr int coinPoolSize = 10;
    static constexpr float coinMovementTime = 0.2f;
    static constexpr float precision = 5.f;

    // Set in the scene.
    std::function<engine::GameObject*(engine::GameObject* parent)> CoinSpritePrefab;
    std::vector<KelUIMissionElement*> dailyMissionsUIElements;
    std::vector<KelUIMissionElement*> weeklyMissionsUIElements;
    engine::TextLabel* DailyTime = nullptr;
    engine::TextLabel* WeeklyTime = nullptr;
    BUI::UIButton* BackButton = nullptr;
    // The layer the coins fly in (fills the screen).
    engine::GameObject* coinLayer = nullptr;

    engine::Vector2 coinFinalPosition{619.5f, 479.9f};
    // The gold shown by the top menu during the flight.
    std::uint32_t coins = 0;
    std::vector<engine::GameObject*> coinInstances;
    std::vector<float> coinInstancesTimes;
    int totalCoins = 0;
    int activeCoins = 0;
    float timeToNextCoin = 0;
    float timeBetweenCoins = 0;

    void Show();
    void SetUp();
    void OnBackButtonClicked();
    // Whether coins of a collection are still on their way.
    bool IsCollecting() const { return collecting; }

    // The countdown texts at `now`: hours left today, and days and hours to Monday.
    static std::string DailyTimeText(const engine::DateTime& now);
    static std::string WeeklyTimeText(const engine::DateTime& now);
    // The value each of the n coins of a reward carries: equal shares, the last takes the rest.
    static std::vector<int> CoinShares(int reward);

protected:
    void start() override;
    void update() override;

private:
    void SetUpRows();
    void SetUpTimeLabels();
    void CheckForCompletedMissions();
    bool IsInSlots(const KelMission* mission);
    void CreateCoinPool();
    engine::Vector2 LayerPoint(engine::Vector2 screenPoint) const;
    engine::Routine CollectMissions(std::vector<KelMission*> missions);
    void SetBackButtonActive(bool active);

    bool collecting = false;
};
