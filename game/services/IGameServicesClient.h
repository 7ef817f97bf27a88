#pragma once
#include <functional>
#include <string>
#include <vector>

// The store's game service: sign-in, achievement progress, a leaderboard and
// the service's own views. Results the game ignores are not reported back.
class IGameServicesClient {
public:
    // One achievement as the service knows it.
    struct ServiceAchievement {
        std::string id;
        bool completed = false;
        // Completion as the service reports it: 0 to 1.
        double completion = 0;
    };

    virtual ~IGameServicesClient() = default;
    // Signs the local user in; `done` gets true on success, else false and the reason.
    virtual void SignIn(std::function<void(bool success, const std::string& reason)> done) = 0;
    // Reports an achievement as `percent` complete.
    virtual void ReportProgress(const std::string& id, double percent) = 0;
    // Adds `steps` to an incremental achievement.
    virtual void IncrementAchievement(const std::string& id, int steps) = 0;
    virtual void ReportScore(long long score, const std::string& leaderboardId) = 0;
    // Lists the player's achievements on the service.
    virtual void LoadAchievements(std::function<void(const std::vector<ServiceAchievement>&)> done) = 0;
    virtual void ShowAchievementsView() = 0;
    virtual void ShowLeaderboardsView() = 0;
};
