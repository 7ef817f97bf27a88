#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "game/care/KelTool.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

// One card of the tool carousel: name, preview, price or lock, stars and ability icons.
class KelUINewToolSelectElement : public engine::Component {
public:
    engine::TextLabel* ToolNameText = nullptr;
    engine::Image* RewardPreview = nullptr;
    engine::GameObject* SelectedBackground = nullptr;
    engine::GameObject* UnselectedBackground = nullptr;
    engine::GameObject* LockedIcon = nullptr;
    engine::GameObject* UnlockedIcon = nullptr;
    engine::GameObject* CashIcon = nullptr;
    engine::GameObject* GoldCoinsIcon = nullptr;
    engine::TextLabel* CostText = nullptr;
    engine::GameObject* RatingHolder = nullptr;
    engine::GameObject* ModifiersHolder = nullptr;
    engine::GameObject* ButtonUnselected = nullptr;
    engine::GameObject* ButtonSelected = nullptr;
    engine::GameObject* ButtonOnModifiersIcons = nullptr;
    const KelTool* currentTool = nullptr;

    // Fills the card; a click while out of focus runs `outOfFocus`, one in focus (or on the icons) `inFocus`.
    void SetUpTool(const KelTool& tool, std::function<void()> outOfFocus, std::function<void(const KelTool&)> inFocus);
    // The ability icons of a broom, hose or toy (the same six flags).
    void SetUpIcons(const KelTool& tool);
    void SelectTool(bool selected);
    void SetUpUnlocked(bool unlocked);
    void SetUpToolCost(bool unlocked, int cost, ::Currency currency);
    void SetUpToolRating(std::uint32_t rating);
    void SetUpNameLabel(const std::string& nameKey);
    void SetUpRewardPreview(std::shared_ptr<engine::Texture2D> texture);

    // The preview picture the card shows.
    const std::shared_ptr<engine::Texture2D>& Preview() const { return preview; }
    bool IsSelected() const { return selected; }

private:
    std::shared_ptr<engine::Texture2D> preview;
    bool selected = false;
};
