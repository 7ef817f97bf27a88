#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace engine {
class InputField;
}
class KelAnimal;

// The rename box: a one-line input with the animal's name. Confirming costs
// gold coins; cancelling with the hidden word typed in grants balances.
class KelUIChangeNameScreen : public engine::Component {
public:
    static constexpr int RenamePrice = 5;
    static constexpr unsigned CheatReward = 10000;
    // Longest name, in characters.
    static constexpr std::size_t MaxNameLength = 20;

    engine::InputField* nameInputField = nullptr;
    engine::Ref<KelAnimal> currentAnimal;
    // The word that, typed in and cancelled, grants the balances (from the settings; empty: none).
    std::string cheatWord;

    // Activates the box, keeps the animal and puts its name into the input.
    void ShowScreen(KelAnimal* animal);
    // Puts the HUD back, then deactivates the box.
    void HideScreen();
    void OnCancelButtonClicked();
    void OnConfirmButtonClicked();
    // The typed name trimmed of blanks and cut to MaxNameLength characters; none when nothing is left.
    static std::optional<std::string> CleanName(const std::string& typed);
    // Whether the input has the focus.
    bool InputFocused() const { return inputFocused_; }

private:
    bool inputFocused_ = false;
};
