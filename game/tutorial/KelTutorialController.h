#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/messenger.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/tutorial/KelTutorialStep.h"
#include "game/core/IKelTutorialProgress.h"
#include "game/core/TutorialChain.h"
#include "game/ui/UIScreen.h"

class FPPToggle;
class KelAnimal;
class KelTutorialControllerDatabaseLinking;

// The five tutorial chains: which step of each comes next, whether a step
// belongs to the screen just opened, the shown and completed events other
// features hook into, and the restart rules of a chain left half done.
class KelTutorialController : public engine::Component, public IKelTutorialProgress {
public:
    static constexpr int MinLevelForAgilityPreview = 5;
    static constexpr int MinLevelForAgilityTutorial = 12;
    // The player level from which the photo-mode chain may start.
    static constexpr int MinLevelForPhotoModeTutorial = 15;
    // The step whose element is replaced by the purchase button of the build preview.
    static constexpr const char* BuildPurchaseStepKey = "TUTORIAL.INTRO_22_CONTENT";

    // Authored steps, one list a chain.
    std::vector<KelTutorialStep> mainTutorials;
    std::vector<KelTutorialStep> mapTutorials;
    std::vector<KelTutorialStep> upgradeTutorials;
    std::vector<KelTutorialStep> photoModeTutorials2;
    std::vector<KelTutorialStep> agilityTutorials;

    // Set in the scene.
    FPPToggle* FPP = nullptr;
    engine::GameObject* BuildItemsPreviewContent = nullptr;
    KelTutorialControllerDatabaseLinking* databaseLinking = nullptr;

    // The index of each chain's next step.
    int MainTutorialLevel = 0;
    int MapTutorialLevel = 0;
    int UpgradeTutorialLevel = 0;
    int PhotoModeTutorialLevel = 0;
    int AgilityTutorialLevel = 0;
    // An agility step is running (not saved).
    bool IsAgilityTutorialActive = false;
    bool AgilityTutorialActive() const override { return IsAgilityTutorialActive; }
    // The animal the agility chain brought in from the map; "" for none.
    std::string AgilityTutorialAnimalId;
    // Read from the save and written back unchanged.
    bool moneyAcquired = false;

    // The step on display.
    std::function<void()> actionOnComplete;
    TutorialChain currentChain = TutorialChain::Main;
    // True once the saved levels have been assigned.
    bool dataLoaded = false;

    // Raised with the chain and the step index when a step is completed / shown.
    engine::Signal<TutorialChain, int> onTutorialCompleted;
    engine::Signal<TutorialChain, int> onTutorialShown;

    // A chain is complete when its level is past its last step.
    bool IsTutorialCompleted(TutorialChain chain) const override;
    // The index of the chain's last step (step count - 1).
    int MainTutorialMaxLevel() const override { return StepCount(TutorialChain::Main) - 1; }
    int MapTutorialMaxLevel() const { return StepCount(TutorialChain::Map) - 1; }
    int UpgradeTutorialMaxLevel() const { return StepCount(TutorialChain::Upgrade) - 1; }
    int PhotoModeTutorialMaxLevel() const { return StepCount(TutorialChain::PhotoMode) - 1; }
    int AgilityTutorialMaxLevel() const { return StepCount(TutorialChain::Agility) - 1; }

    // The chain's steps and level; an unknown chain has no steps and level 0.
    const std::vector<KelTutorialStep>& Steps(TutorialChain chain) const;
    int StepCount(TutorialChain chain) const { return static_cast<int>(Steps(chain).size()); }
    int Level(TutorialChain chain) const override;
    void SetLevel(TutorialChain chain, int level);

    // Shows the chain's current step when its gate holds and it belongs to `uiScreen`;
    // true when a step was shown.
    bool ShowTutorial(TutorialChain chain, UIScreen uiScreen, std::function<void()> actionOnComplete, bool overwriteUI);
    // The player finished the step on display.
    void CompleteTutorial(const KelTutorialStep& step);
    // `a` runs each time the event carries exactly this chain and level, until the connection ends.
    engine::Connection AddActionOnTutorialCompleted(TutorialChain chain, std::function<void()> a,
                                                    int levelTrigger) override;
    engine::Connection AddActionOnTutorialShown(TutorialChain chain, std::function<void()> a, int levelTrigger);
    // Developer shortcut: the chain's level becomes its step count; saved.
    void SetTutorialCompleted(TutorialChain chain);
    // Remembers the animal brought in during the agility chain ("" for none); saved.
    void SetAnimalFromAgilityTutorial(KelAnimal* animal) override;
    // The load: assigns the saved values and applies the restart rules.
    void AssignValuesFromDatabase(int shelterTutorialLevel, int mapTutorialLevel, int upgradeTutorialLevel,
                                  int photoModeTutorialLevel, int agilityTutorialLevel,
                                  const std::string& agilityTutorialAnimalId, bool moneyAcquired);
    // Hands the seven saved values to the adapter.
    void SaveData();

    // The agility chain's price hooks (steps 2, 8, 10 and 12).
    void SetFindDogsOptionFreePrice();
    void SetNormalNutrimentFreePrice();
    void SetDinoTrainingFreePrice();
    void SetChampionshipStartFreePrice();

    // The number of progress resets the load asked for during this run.
    int progressResets = 0;

protected:
    void awake() override;
    void onDestroy() override;
    void onEnable() override;
    void onDisable() override;

private:
    // The chain's step at its level when its gate holds, else nullptr.
    KelTutorialStep* GatedStep(TutorialChain chain);
    engine::Routine AtEndOfFrame(void (KelTutorialController::*hook)());
    // The main tutorial was left before its last two steps: the game starts over,
    // keeping what the player bought.
    void RestartProgress();

    bool resettingProgress = false;
    engine::Subscription animalRemoved;
};
