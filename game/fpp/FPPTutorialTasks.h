#pragma once
#include "engine/scene/object.h"

class FPPTaskList;
class FPPInteractions;
class FPPToggle;
class KelDatabaseController;

// The poop tutorial: pick up the first poop and throw it into the dumpster, once.
class FPPTutorialTasks : public engine::Component {
public:
    FPPTaskList* TaskList = nullptr;
    FPPInteractions* FppInteractions = nullptr;
    FPPToggle* FPP = nullptr;
    KelDatabaseController* Data = nullptr;
    bool ThrowPoopComplete = false;
    static constexpr const char* tableID = "FPP";
    static constexpr const char* entryID = "Tutorial";
    static constexpr const char* ThrowAwayPoopDataKey = "ThrowAwayPoop";
    static constexpr int Reward = 5;

    // Adds the tutorial's rows; true while the tutorial still runs.
    bool AddTasks();
    void HandlePoopTutorial();
    void CompletePoopTutorial();

private:
    void Load();
    void PickUpStep();
    void ThrowStep();
};
