#pragma once
#include <cstdint>
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace engine {
class TextLabel;
}
class KelDevMenu;

// The options screen: language and graphics level, music and sound switches,
// the version label (20 taps open the developer page where it is enabled), the
// privacy page, restoring purchases and the progress reset with its confirmation.
class KelUIOptionsMenu : public engine::Component {
public:
    // The premium shop's purchase flags among the preferences.
    static constexpr const char* PurchaseFlags[] = {"com.lorvale.removead", "com.lorvale.classicpack",
                                                    "com.lorvale.decoratorspack", "com.lorvale.gogreenpack",
                                                    "com.lorvale.sweethomepack"};
    // The first-person tutorial's preferences, deleted by a reset.
    static constexpr const char* FirstPersonTutorialKeys[] = {"TutorialOpenFPP", "FPPTutorial"};
    // Taps on the version label before the developer page opens.
    static constexpr int DevMenuTaps = 20;

    // Set in the scene.
    engine::GameObject* OptionsTab = nullptr;
    engine::GameObject* ResetConfirmationTab = nullptr;
    KelDevMenu* DevMenuTab = nullptr;
    engine::TextLabel* LanguageSelectedOption = nullptr;
    engine::TextLabel* QualitySelectedOption = nullptr;
    engine::GameObject* MusicButton = nullptr;
    engine::GameObject* SFXButton = nullptr;
    engine::TextLabel* VersionNumberText = nullptr;
    engine::GameObject* DebugModeButton = nullptr;
    // Settings: the privacy page's address and the version shown.
    std::string PrivacyPolicyUrl;
    std::string AppVersion;

    bool saveRequired = false;
    int devMenuTapCounter = 0;

    void ShowMenu();
    void HideMenu();
    void OnLanguageOptionChanged(int direction);
    void OnQualityOptionChanged(int direction);
    void OnMusicButtonClicked();
    void OnSfxButtonClicked();
    void OnResetButtonClicked() { ShowResetConfirmationTab(); }
    void OnCancelResetButtonClicked() { ShowOptionsTab(); }
    void OnConfirmResetButtonClicked();
    void OnPrivacyPolicyButtonClicked();
    void OnRestorePurchasesButtonClicked();
    void OnVersionNumberClicked();
    void OnCloseButtonClicked();
    void ShowOptionsTab();
    void ShowResetConfirmationTab();
    // Opens the developer page; nothing while the developer menu is not enabled.
    void ShowDevMenuTab();
    void EnableDebugModeButton(bool status);
    void UpdateMusicButtonUI();
    void UpdateSFXButtonUI();
    void UpdateQualityOptionUI();

    // Whether the screen is shown.
    bool IsShown() const;

protected:
    void start() override;
    void onDestroy() override;

private:
    engine::ScopedConnection languageListener_;
};
