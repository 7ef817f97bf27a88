#pragma once
#include <string>

#include "engine/scene/object.h"

namespace engine {
class TextLabel;
class InputField;
class Toggle;
class Dropdown;
}  // namespace engine

// The developers' hidden page of the options screen: shortcuts into the game's
// systems. It opens only where the settings enable it, and then only after the
// password (a setting) when the password is enabled.
class SceneTransition;

class KelDevMenu : public engine::Component {
public:
    static constexpr const char* AccessedPreference = "DEVELOPER_MENU_ACCESSED";
    static constexpr const char* DailyInfo1 = "DAILY REWARDS: CURRENT DAY ";
    static constexpr const char* DailyInfoTaken = ", REWARD TAKEN";
    static constexpr const char* DailyInfoPending = ", REWARD PENDING";
    static constexpr const char* DaySkippedMessage = "REWARD SYSTEM: 1 DAY ADDED";
    static constexpr const char* SkippedToRareRewardMessage = "REWARD SYSTEM:  JUMP TO RARE REWARD = DAY ";
    static constexpr const char* AnimalSpawnedMessage1 = "ANIMAL \"";
    static constexpr const char* AnimalSpawnedMessage2 = "\" SPAWNED TO LOCATION 1";
    static constexpr std::uint32_t BalanceStep = 5000;

    // Set in the scene.
    engine::GameObject* Content = nullptr;
    engine::GameObject* PasswordPage = nullptr;
    engine::InputField* PasswordInput = nullptr;
    engine::TextLabel* DailyInfoCaptionText = nullptr;
    engine::Toggle* MinigamesEnabledToogle = nullptr;
    engine::Dropdown* AnimalTypeDropdown = nullptr;
    engine::TextLabel* OperationsInfoText = nullptr;
    engine::Dropdown* carLevelDropDown = nullptr;
    // The car level picked on the page: the level, its parked car, label and button, saved.
    void OnCarLevelDropdownChanged(int level);
    // The championship and jump-runner test page.
    engine::GameObject* championshipElement = nullptr;
    // Loads and unloads the test scene, to show the covering of the additive scenes.
    SceneTransition* sceneTransition = nullptr;

    // Whether the developer menu may open at all (the settings' switch).
    static bool Enabled();
    // Opens the options screen on the developer page (the tutorial's hidden gesture);
    // false, with nothing opened, while the menu is not enabled.
    static bool Open();

    void SetUp();
    void OnPasswordConfirmed();
    void OnExitButtonClicked();
    void DisplayOperationInfo(const std::string& message);

    void OnAdd1DayClicked();
    void OnJumpToRareRewardClicked();
    void OnMinigamesEnabledToogle();
    void OnSpawnButtonClicked();
    void OnRemoveAllAnimalsButtonClicked();
    void OnRemoveAllLostAnimalsButtonClicked();
    void OnShowLostAnimalButtonClicked();
    void OnAddMoney();
    void OnAddCoins();
    void OnDecreaseMoney();
    void OnDecreaseCoins();
    void OnResetLocations();
    void OnCompleteTutorial();
    void OnLevelUp();
    void ShowChampionship();
    void ResetSpins();
    // Loads the transition test scene over the main scene, or unloads it when loaded.
    void OnTransitionTestClicked();

    // Which page shows: "password", "content" or "championship".
    std::string PageName() const;

private:
    void RefreshDailyCaption();
};
