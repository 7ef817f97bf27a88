#pragma once
#include <functional>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/tween.h"
#include "game/agility/championship/KelChampionshipParticipantRunData.h"

namespace engine {
class TextLabel;
}
class KelUIChampionshipAfterRunTableView;
class KelUIChampionshipBeforeRunTableView;
class KelUIChampionshipPauseView;
class KelUIChampionshipRunView;

// The championship scene's screens, driven by the scene controller.
class KelChampionshipUIController : public engine::Component {
public:
    KelUIChampionshipRunView* runView = nullptr;
    KelUIChampionshipBeforeRunTableView* beforeRunTableView = nullptr;
    KelUIChampionshipAfterRunTableView* afterRunTableView = nullptr;
    KelUIChampionshipPauseView* pauseView = nullptr;
    engine::TextLabel* countingDownText = nullptr;

    KelUIChampionshipRunView* RunView() const { return runView; }
    // Hides both tables and the pause view and sets the run view up.
    void Setup(int obstaclesCount, std::function<void()> onBack);
    // "3", "2", "1" (for three counts), then "GO!" in the current language, each step eachDuration long.
    void StartCountingDown(int counts, float eachDuration);
    // The countdown step on screen, or empty.
    std::string CountdownText() const;
    // success: the player's time is the smallest of all.
    void ShowAfterRunTable(const std::vector<KelChampionshipParticipantRunData>& participants, int tryAgainCost, int reward,
                           std::function<void()> leaveClicked, std::function<void(int)> tryAgainClicked,
                           std::function<void(int)> claimClicked);
    void ShowBeforeRunTable(const std::vector<KelChampionshipParticipantRunData>& participants, std::function<void()> start);
    void HideBeforeRunTable();
    void ShowRunView();
    void HideRunView();
    void ShowPauseView(std::function<void()> resume, std::function<void()> restart, std::function<void()> quit);
    void HidePauseView();
    void HideAfterRunTable();
    void UpdateTimeText(float time);
    void UpdateObstaclesText(int checked, int total);

private:
    engine::Sequence countdown;
};
