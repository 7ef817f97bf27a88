#pragma once
#include "engine/scene/object.h"
#include "engine/ui/ui_controls.h"

namespace engine {
class TextLabel;
}  // namespace engine

// The car-level label over the parked car. The car controller creates it and
// hands it to the shelter menu, which places it.
class KelUIUpgradeCarLabel : public engine::Component {
public:
    engine::TextLabel* levelText = nullptr;
    engine::Button* button = nullptr;
    // Raised when the label's button is tapped.
    engine::Signal<> Clicked;

    // What the button runs.
    void OnButtonClicked();

protected:
    void start() override;

private:
    engine::Button* wiredButton_ = nullptr;
};
