#pragma once
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "engine/object.h"
#include "game/economy/TutorialChain.h"
#include "game/ui/UIScreen.h"

// Tutorial chains. Until the tutorial's own steps are built it shows no step;
// the chains marked complete are configurable so screens can be exercised.
class KelTutorialController : public engine::Component {
public:
    // Shows the chain's current step when it belongs to `screen`; true when a step was shown.
    bool ShowTutorial(TutorialChain chain, UIScreen screen, std::function<void()> onComplete, bool overwrite) {
        (void)onComplete;
        (void)overwrite;
        asked.push_back({chain, screen});
        return stepsDue.count({chain, screen}) != 0;
    }
    bool IsTutorialCompleted(TutorialChain chain) const { return completed.count(chain) != 0; }
    // The last step number of the main chain.
    int MainTutorialMaxLevel() const { return mainTutorialMaxLevel; }
    // Runs the action each time the chain reports completion at exactly that step.
    void AddActionOnTutorialCompleted(TutorialChain chain, std::function<void()> action, int levelTrigger) {
        completionActions.push_back({chain, levelTrigger, std::move(action)});
    }
    // The chain reports its completion at `level`.
    void OnTutorialCompleted(TutorialChain chain, int level) {
        completed.insert(chain);
        auto actions = completionActions;
        for (auto& a : actions)
            if (a.chain == chain && a.level == level && a.action) a.action();
    }

    bool IsAgilityTutorialActive = false;
    int mainTutorialMaxLevel = 20;
    struct CompletionAction {
        TutorialChain chain;
        int level;
        std::function<void()> action;
    };
    std::vector<CompletionAction> completionActions;
    std::set<TutorialChain> completed{TutorialChain::Main, TutorialChain::Map, TutorialChain::Upgrade,
                                      TutorialChain::PhotoMode, TutorialChain::Agility};
    std::set<std::pair<TutorialChain, UIScreen>> stepsDue;
    std::vector<std::pair<TutorialChain, UIScreen>> asked;
};
