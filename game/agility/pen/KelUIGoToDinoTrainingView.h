#pragma once
#include <functional>

#include "engine/scene/object.h"

namespace engine {
class TextLabel;
}

// The jump-runner training confirmation: its price, Cancel and Confirm (which passes the price it shows).
class KelUIGoToDinoTrainingView : public engine::Component {
public:
    engine::TextLabel* confirmCostText = nullptr;
    engine::GameObject* confirmButton = nullptr;
    engine::GameObject* cancelButton = nullptr;
    int confirmCost = 0;

    /// Shows the price; the buttons run only this showing's callbacks.
    void Show(int confirmCost, std::function<void()> onCancelClicked, std::function<void(int)> onConfirmClicked);
    /// The training is free until the next Show.
    void SetFreePrice();
    void OnCancelButtonClicked();
    void OnConfirmButtonClicked();

private:
    std::function<void()> onCancel;
    std::function<void(int)> onConfirm;
};
