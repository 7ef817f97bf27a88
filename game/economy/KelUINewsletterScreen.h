#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace engine {
class CanvasGroup;
}
namespace BUI {
class UICanvas;
class UIButton;
}  // namespace BUI
class CatchMinigameController;
class KelLostAnimal;
class KelLostAnimalsController;
class KelUINewsletterTab;
class KelUITabContent;

// The newsletter: a row of tabs built once from authored descriptions, each
// showing one content panel; the lost-pets panel opens a tapped poster free,
// after a rewarded video or for 50 gold coins.
class KelUINewsletterScreen : public engine::Component {
public:
    static constexpr std::uint32_t PremiumPosterPrice = 50;

    // One authored tab.
    struct Tab {
        bool Enabled = true;
        std::string IconSprite;
        std::string TextLocalizationKey;
        // The panel it shows (may be none).
        KelUITabContent* TabContent = nullptr;
        bool ShowText = true;
    };

    // The tab buttons: built once, from the enabled authored tabs in order.
    struct TabController {
        // Parent of the tab buttons.
        engine::GameObject* container = nullptr;
        // Builds one tab button under the given parent.
        std::function<KelUINewsletterTab*(engine::GameObject* parent)> tabPrefab;
        // Every authored tab, enabled or not; not resized once built.
        std::vector<Tab> tabs;
        // The buttons made, for the enabled tabs only, in order.
        std::vector<KelUINewsletterTab*> runtimeTabs;
        // Called with the pressed tab's index in `tabs` and whether to play the click.
        std::function<void(int, bool)> tabClicked;
        // Index in `tabs` of the tab on display (-1 before the first).
        int ActiveTab = -1;
        bool initialized = false;

        // Builds the buttons (first call only); a press calls `onTabClicked` with sound.
        void Initialize(std::function<void(int, bool)> onTabClicked);
    };

    // Set in the scene.
    BUI::UIButton* backButton = nullptr;
    engine::CanvasGroup* background = nullptr;
    TabController tabController;
    BUI::UICanvas* uiCanvas = nullptr;
    CatchMinigameController* catchMinigameController = nullptr;
    // The panel on display.
    KelUITabContent* _activeKelUITabContent = nullptr;

    // Wires the back button, builds the tabs (once), switches the screen on, opens
    // tab 0 without sound and plays the canvas's entrance.
    void Show();
    // Plays the canvas's exit; the screen switches itself off at its end.
    void Hide();
    // The lost-pets controller's current posters.
    const std::vector<KelLostAnimal>& GetLostAnimals() const;
    // The back button: the click and the screen controller's hide.
    void OnCloseClicked();
    // Highlights the tab at `index` of the authored list and shows its panel.
    void OnTabClicked(int index, bool withSfx);
    // Shows the panel of the authored tab at `index` and switches the other tabs' panels off.
    void ShowSubview(int index);
    // Refreshes the panel on display while the screen is open.
    void UpdateSubview();
    // A tapped poster: opened by its current type.
    void OnLostAnimalClicked(const KelLostAnimal& lostAnimal);

protected:
    void awake() override;

private:
    bool wired_ = false;
    engine::ScopedConnection posterExpired_;
    engine::ScopedConnection postersUpdated_;
};
