#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/core/MinigameType.h"
#include "game/core/StatType.h"

class KelAnimal;
class KelUIStandartMinigameMenu;
class KelUIExamineMinigameMenu;
class KelUIBandageMinigameMenu;
class FPPToggle;
class FPPInteractions;

// The minigame screens: one screen per minigame kind, what the finished care
// action must do, and the finish itself (need closed, stat raised, missions
// counted, minigame stopped, then the level step and the reward).
class KelUIMinigameMenu : public engine::Component {
public:
    using StatAction = std::function<void(std::uint8_t)>;

    // Per-kind screens, set in the scene.
    KelUIStandartMinigameMenu* WalkMinigameMenu = nullptr;
    KelUIStandartMinigameMenu* PetMinigameMenu = nullptr;
    KelUIStandartMinigameMenu* BallMinigameMenu = nullptr;
    KelUIStandartMinigameMenu* CleanMinigameMenu = nullptr;
    KelUIStandartMinigameMenu* WashMinigameMenu = nullptr;
    KelUIStandartMinigameMenu* MedicineMinigameMenu = nullptr;
    KelUIStandartMinigameMenu* FoodMinigameMenu = nullptr;
    KelUIStandartMinigameMenu* WaterMinigameMenu = nullptr;
    KelUIStandartMinigameMenu* SnackMinigameMenu = nullptr;
    KelUIStandartMinigameMenu* NutrimentMinigameMenu = nullptr;
    KelUIExamineMinigameMenu* ExamineMinigameMenu = nullptr;
    KelUIBandageMinigameMenu* BandageMinigameMenu = nullptr;
    FPPToggle* FPP = nullptr;
    ::FPPInteractions* FPPInteractions = nullptr;

    // Kind -> screen, rebuilt each time the hub is enabled.
    std::map<MinigameType, KelUIStandartMinigameMenu*> MinigameMenu;
    MinigameType runningMinigame = MinigameType::Null;
    engine::Ref<KelAnimal> animal;
    StatType statType = StatType::Health;
    std::uint32_t bonusValue = 0;
    // Finish handlers, run in this order.
    engine::Signal<> MinigameCompletedPriotrity;
    engine::Signal<> MinigameCompleted;
    // Seconds (real time) the delayed pick-up waits for first person before it gives up.
    static constexpr float PickupWaitLimit = 10.f;
    // The host of the pick-up waiting now, if any.
    engine::GameObject* PickupHost() const { return pickupHost.get(); }
    // Whether the running minigame is a Wash of an animal without dirt: the minigame controller's start decides.
    static bool AnimalWasAlreadyClean();

    // Remembers the stat action and amount of the next care action; shows nothing.
    void Prepare(StatAction action, std::uint32_t amount, StatType stat);
    void ShowPrepared();
    void Show(StatAction action, std::uint32_t amount, StatType stat);
    // Shows the screen of `type` for the animal and returns it (the stat argument is not used).
    KelUIStandartMinigameMenu* StartMinigame(KelAnimal* animal, MinigameType type, StatType stat, bool bonus);
    void Hide();

    // Buttons.
    void OnFinishButtonClicked();
    void OnNextButtonClicked();
    void OnSkipButtonClicked();
    void OnSkipForGoldButtonClicked();
    void OnNutrimentSkipButtonClicked();

    // True once the running care action has been finished (a second finish does nothing).
    bool Finished() const { return finished; }

protected:
    void onEnable() override;

private:
    void RebuildMenuMap();
    // The screen field of a kind (null while unset); nullopt for a kind without a screen of its own.
    std::optional<KelUIStandartMinigameMenu*> ScreenOf(MinigameType type) const;
    void SkipAndFinish();
    bool PaySkipInGold();
    // Puts the animal back into the first-person hand once first person shows.
    void PickupAnimalLater(int frames, float seconds, KelAnimal* animal);
    void ShowReward();

    bool finished = true;
    engine::Ref<engine::GameObject> pickupHost;
    std::uint64_t careAction = 0;
};
