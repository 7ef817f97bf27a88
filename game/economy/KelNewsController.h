#pragma once
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/object.h"

class KelNewsControllerDatabaseLinking;

// After an update, a returning player who has finished the main tutorial sees the
// what's-new screen once: the version recorded in the save is compared with the
// running app's version on the first frame after the save has loaded.
class KelNewsController : public engine::Component {
public:
    // The authored switch of the whole feature.
    bool displayNews = true;
    KelNewsControllerDatabaseLinking* databaseLinking = nullptr;
    // The version the player last saw news for.
    std::string currentVersion;
    // The running app's version text.
    std::string appVersion;
    // True once the first-frame check has run.
    bool checked = false;
    // True once the news has waited for a daily reward and been shown after it.
    bool shownAfterDailyReward = false;

    // Takes the saved version; an empty one stands for the running version.
    void LoadData(const std::string& version);
    // Shows the news screen and records the running version when the versions differ.
    void ShowNews();
    // The first-frame check: nothing unless the feature is on and the main tutorial done;
    // on the daily reward screen the news waits for a money, gold or rare-animal reward.
    void CheckNews();

protected:
    void start() override;

private:
    engine::Routine CheckOnceLoaded();
    engine::Routine ShowWhenBackOnShelter();
    engine::ScopedConnection rewardCollected_;
};
