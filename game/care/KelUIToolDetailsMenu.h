/*
 * Declares the panel that presents one tool at a time. The carousel hands it a broom, toy or hose
 * through the matching SetUp overload, together with a callback that carries out a purchase. The
 * tool is referred to by a plain pointer and the preview texture by a shared one, so only the
 * texture is kept alive from here.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "game/care/KelBroom.h"
#include "game/care/KelHose.h"
#include "game/care/KelToy.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

// The panel over the tool carousel that shows one tool in full: name,
// preview, stars, price or start button and one row per ability. It closes
// half a second after a minigame has started with a tool.
class KelUIToolDetailsMenu : public engine::Component {
public:
    using RowTemplate = std::function<engine::GameObject*(engine::GameObject* parent)>;

    engine::TextLabel* ToolNameText = nullptr;
    engine::Image* RewardPreview = nullptr;
    engine::GameObject* CashIcon = nullptr;
    engine::GameObject* GoldCoinsIcon = nullptr;
    engine::TextLabel* CostText = nullptr;
    engine::GameObject* RatingHolder = nullptr;
    engine::GameObject* ModifiersHolder = nullptr;
    RowTemplate ToolModifierUIElement;
    engine::GameObject* NoAbilitiesLabel = nullptr;
    engine::GameObject* StartButton = nullptr;
    // Can be empty: the carousel passes nullptr for a card it has refilled after a purchase.
    // Calling an empty std::function throws, so test it first.
    std::function<void()> onPurchase;
    const KelTool* displayedTool = nullptr;
    static constexpr float CloseDelay = 0.5f;

    void CommonSetUp(const KelTool& tool, std::function<void()> onPurchase);
    void SetUpBroomModifierElements(const KelBroom& broom);
    void SetUpHoseModifierElements(const KelHose& hose);
    void SetUpToyModifierElements(const KelToy& toy);
    // The overloads need the concrete tool type; a plain KelTool reference matches none of them,
    // so callers cast first.
    void SetUp(const KelBroom& broom, std::function<void()> onPurchase);
    void SetUp(const KelToy& toy, std::function<void()> onPurchase);
    void SetUp(const KelHose& hose, std::function<void()> onPurchase);
    void OnBackButtonClicked();
    void OnPurchaseButtonClicked();
    void CloseAfterDelay();

    void SetUpNameLabel(const std::string& nameKey);
    void SetUpRewardPreview(std::shared_ptr<engine::Texture2D> texture);
    void SetUpToolRating(std::uint32_t rating);
    void SetUpToolCost(bool unlocked, int cost, ::Currency currency);
    void SetUpBroomModifierElement(const std::string& sprite, const std::string& text);

    // Returns a reference to the member; copy the pointer to keep the texture beyond the next
    // change.
    const std::shared_ptr<engine::Texture2D>& Preview() const { return preview; }

protected:
    void start() override;

private:
    void SetUpModifierElements(const KelTool& tool);
    std::shared_ptr<engine::Texture2D> preview;
    engine::ScopedConnection toolSelected_;
};
