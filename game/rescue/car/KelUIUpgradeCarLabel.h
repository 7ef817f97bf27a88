#pragma once
#include "engine/core/messenger.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_controls.h"

namespace engine {
class TextLabel;
}  // namespace engine

// The car-level label over the parked car ("level/highest"). The car controller creates it and
// hands it to the shelter menu, which places it.
class KelUIUpgradeCarLabel : public engine::Component {
public:
    engine::TextLabel* levelText = nullptr;
    engine::Button* button = nullptr;
    // Raised when the label's button is tapped.
    engine::Signal<> Clicked;

    // The level text: the car level over the highest one.
    void UpdateLevelText();
    // What the button runs.
    void OnClick();

protected:
    void onEnable() override;
    void start() override;
    void onDisable() override;

private:
    // Listens to the level and the button (again when the button was set after enabling).
    void Wire();
    engine::Subscription levelChanged_;
    engine::Connection click_;
    engine::Button* wiredButton_ = nullptr;
};

// A plain text that shows the car level over the highest one.
class KelUICarUpgradeListener : public engine::Component {
public:
    engine::TextLabel* text = nullptr;
    void UpdateCarLevelText();

protected:
    void onEnable() override;
    void start() override { UpdateCarLevelText(); }
    void onDisable() override;

private:
    engine::Subscription levelChanged_;
};

// "level/highest" of the car, "0/0" without a car controller.
std::string CarLevelFraction(int levelOffset = 0);
