#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/messenger.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/care/KelTool.h"
#include "game/core/MinigameType.h"

namespace engine {
class RectTransform;
class TextLabel;
}  // namespace engine
class FPPInteractions;
class FPPToggle;
class KelAnimal;
class KelUINewToolSelectElement;
class KelUIToolDetailsMenu;

// The tool carousel ("UI_ToolSelectMenu") before a clean, wash or ball care
// action: one card per tool, the selected card glides to a fixed place, and
// the select button starts the minigame with an unlocked tool or buys a
// locked one. A card in focus opens the tool details.
class KelUIToolSelectMenu : public engine::Component {
public:
    using CardTemplate = std::function<engine::GameObject*(engine::GameObject* parent)>;

    static constexpr float DefaultOffsetMultiplier = 504.f;

    engine::GameObject* ToolHolder = nullptr;
    CardTemplate ToolUIElementPrefab;
    engine::GameObject* GoldCoinIcon = nullptr;
    engine::GameObject* MoneyIcon = nullptr;
    engine::TextLabel* SelectButtonText = nullptr;
    engine::TextLabel* TitleText = nullptr;
    engine::GameObject* ClickBlocker = nullptr;
    KelUIToolDetailsMenu* DetailsMenu = nullptr;
    FPPToggle* FPP = nullptr;
    ::FPPInteractions* FppInteractions = nullptr;

    // The premium shop's offer beside the cards: a tools pack of the shown kind that the player owns less
    // than half of, else the shop's special pack; hidden when there is neither.
    engine::GameObject* PackOfferSlot = nullptr;
    engine::TextLabel* PackOfferTitle = nullptr;
    engine::TextLabel* PackOfferPrice = nullptr;
    // The area of the cards, moved aside while an offer shows.
    engine::RectTransform* ToolsArea = nullptr;
    // The store id of the product on offer ("" when none).
    std::string offeredPackId;

    KelUINewToolSelectElement* selectedElement = nullptr;
    int currentlySelectedToolIndex = 0;
    std::vector<KelTool*> currentTools;
    engine::Vector2 startPositionOfToolHolder{0, 0};
    engine::Vector2 targetToolHolderPosition{0, 0};
    float offsetMultiplier = DefaultOffsetMultiplier;
    engine::Vector2 velocity{0, 0};
    float smoothTime = 0.1f;
    bool allowAutoScroll = true;
    bool allowChangeFocus = false;
    engine::Ref<KelAnimal> currentAnimal;
    MinigameType currentMinigame = MinigameType::Null;
    bool toolSelected = false;

    // Starts a fresh choice among `tools` (catalogue order) with the tool at `defaultTool` selected.
    void SetUp(std::vector<KelTool*> tools, int defaultTool, KelAnimal* animal, MinigameType type);

    void OnLeftButtonClicked();
    void OnRightButtonClicked();
    void OnSelectButtonClicked();
    void OnBackButtonClicked();
    // Buys the product on offer through the premium shop (defined with the shop, in game/economy/KelToolsPackOffer.cpp).
    void OnPackOfferClicked();

    void SetSelectedTool(int index);
    void UpdateSelectButton();
    void SetUpToolPreview();
    void ClearToolPreview();
    void SetUpToolElement(int index);
    void SetUpTargetPosition();
    void PurchaseTool(KelTool& tool);
    void UnlockTool(KelTool& tool);
    void ShowToolDetails(const KelTool& tool);
    void ShowToolDetails(const KelTool& tool, int index);

    KelTool* SelectedTool() const;
    // The card of carousel index i, or nullptr.
    KelUINewToolSelectElement* Card(int index) const;
    engine::RectTransform* toolHolderRectTransform() const;

protected:
    void update() override;
    void onEnable() override;
    void onDisable() override;

private:
    // Chooses and shows the offer; a grant of what it offers builds the carousel again (defined with the shop).
    void ShowPackOffer();
    engine::Routine SetUpAgainAtEndOfFrame();
    engine::Subscription packChanged;

    engine::ScopedConnection languageListener;
    // Title, button and card names in the current language.
    void Localize();
    void FillCard(KelUINewToolSelectElement* card, int index, bool withPurchase);
};
