/*
 * Answers game-service calls from memory, running callbacks before the call returns.
 */
#include "game/services/LocalGameServicesClient.h"

#include <algorithm>

void LocalGameServicesClient::SignIn(std::function<void(bool, const std::string&)> done) {
    if (done) done(signInSucceeds, signInSucceeds ? "" : "SignInFailed");
}

void LocalGameServicesClient::ReportProgress(const std::string& id, double percent) {
    ServiceAchievement& a = achievements[id];
    a.id = id;
    // The old completion is the lower bound, so progress never falls: 40 percent after 60 stays at
    // 0.6, and 250 becomes 1.0.
    a.completion = std::clamp(percent / 100.0, a.completion, 1.0);
    a.completed = a.completion >= 1.0;
}

void LocalGameServicesClient::IncrementAchievement(const std::string& id, int steps) {
    increments[id] += steps;
    // Creates the entry if needed, so LoadAchievements lists it too.
    ServiceAchievement& a = achievements[id];
    a.id = id;
}

void LocalGameServicesClient::ReportScore(long long score, const std::string& leaderboardId) {
    scores.push_back(leaderboardId + ":" + std::to_string(score));
}

void LocalGameServicesClient::LoadAchievements(std::function<void(const std::vector<ServiceAchievement>&)> done) {
    std::vector<ServiceAchievement> out;
    for (const auto& [id, a] : achievements) out.push_back(a);
    if (done) done(out);
}
