#pragma once
#include <functional>
#include <string>

#include "engine/scene/object.h"
#include "game/core/StatType.h"
#include "game/shelter/BuildMenuCategory.h"

namespace engine {
class TextLabel;
}
class KelBuildMenuItem;
class KelCustomisationOption;

// Reports a finished equipment stage, decoration, or pen or cage upgrade with its effect on a need.
class KelUIDecorationCompleteScreen : public engine::Component {
public:
    engine::TextLabel* TitleText = nullptr;
    engine::TextLabel* BuildingInfoText = nullptr;
    engine::TextLabel* BonusInfoText = nullptr;
    std::function<void()> onConfirm;

    // An equipment stage or decoration just bought: the bonus of what was built.
    void ShowScreen(KelBuildMenuItem* item);
    // A slot option; without a confirm action the default one.
    void ShowScreen(const KelCustomisationOption* option, std::function<void()> confirm);
    void ShowScreen(BuildMenuCategory category, const std::string& type, const std::string& subType, int bonus,
                    StatType stat, std::function<void()> confirm);
    void OnConfirmButtonClicked();
};
