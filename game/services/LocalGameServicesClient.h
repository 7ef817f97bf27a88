#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/services/IGameServicesClient.h"

// The game service on this machine: it keeps the reported achievements itself,
// and whether a sign-in succeeds is set by tests and the script driver.
class LocalGameServicesClient : public IGameServicesClient {
public:
    // Whether the next sign-ins succeed.
    bool signInSucceeds = true;
    // Each achievement's completion (0 to 1) and whether it is done.
    std::map<std::string, ServiceAchievement> achievements;
    std::vector<std::string> scores;
    int achievementsViewsOpened = 0;
    int leaderboardsViewsOpened = 0;

    void SignIn(std::function<void(bool, const std::string&)> done) override;
    void ReportProgress(const std::string& id, double percent) override;
    // Counts the steps in `increments`; the local service knows no targets, so completion stays.
    void IncrementAchievement(const std::string& id, int steps) override;
    void ReportScore(long long score, const std::string& leaderboardId) override;
    void LoadAchievements(std::function<void(const std::vector<ServiceAchievement>&)> done) override;
    void ShowAchievementsView() override { ++achievementsViewsOpened; }
    void ShowLeaderboardsView() override { ++leaderboardsViewsOpened; }

    // Steps added per achievement by IncrementAchievement.
    std::map<std::string, int> increments;
};
