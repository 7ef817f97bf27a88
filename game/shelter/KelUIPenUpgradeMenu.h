#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/object.h"

namespace engine {
class TextLabel;
}
class FPPToggle;

// The outdoor pen through the shelter camera with six labels over the slot markers.
class KelUIPenUpgradeMenu : public engine::Component {
public:
    engine::TextLabel* TitleText = nullptr;
    std::vector<engine::GameObject*> Labels;
    engine::Ref<FPPToggle> FPP;
    bool IsVisible = false;

    void SetUp();
    void SetUpLabels();
    // Refuses, with a logged message, a slot number outside the pen's six.
    void OnSlotLabelClicked(int slot);
    void OnBackButtonClicked();

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    static engine::Routine PlaceLabelsLater(engine::Ref<KelUIPenUpgradeMenu> menu);
};
