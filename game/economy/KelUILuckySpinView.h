#pragma once
#include <vector>

#include "engine/scene/object.h"

namespace engine {
class TextLabel;
class RectTransform;
}
class KelLuckySpin;
struct KelLuckySpinItem;

// The wheel: 30 prize slots, the spin button, the turn to the drawn prize and the
// prize view with its claim and double-by-video buttons.
class KelUILuckySpinView : public engine::Component {
public:
    std::vector<engine::TextLabel*> itemSlots;
    engine::RectTransform* wheelTransform = nullptr;
    engine::GameObject* spinButtonGroup = nullptr;
    engine::GameObject* prizeView = nullptr;
    engine::TextLabel* prizeNameText = nullptr;
    engine::TextLabel* prizeAmountText = nullptr;
    engine::GameObject* x2Button = nullptr;
    float drawAnimationDuration = 3.f;
    int drawAnimationCirclesRotate = 4;

    const KelLuckySpin* luckySpin = nullptr;
    bool isFreeSpin = true;
    int spinNumber = 0;
    bool doubled = false;
    bool rotating = false;
    const KelLuckySpinItem* drawnItem = nullptr;

    void Show(const KelLuckySpin* wheel, bool isFreeSpin, int spinNumber);
    void Hide();
    // Draws the prize, counts the spin (the prize is saved with it) and turns the wheel.
    void OnSpinButtonClicked();
    void OnClaimItem();
    void OnDoubleItemClicked();

private:
    engine::Routine Turn(int targetSlot);
    void ShowPrize();
};
