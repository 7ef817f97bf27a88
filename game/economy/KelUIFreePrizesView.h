#pragma once
#include <map>
#include <vector>

#include "engine/scene/object.h"
#include "game/economy/KelLuckySpinItem.h"

namespace engine {
class TextLabel;
}

// The free-prizes panel: the chance of each prize kind and the day's spin (free during
// the main tutorial, for a video after it), with the time left until the next free spin.
class KelUIFreePrizesView : public engine::Component {
public:
    static constexpr KelLuckySpinItemType itemTypes[] = {KelLuckySpinItemType::Upgrade, KelLuckySpinItemType::Animal,
                                                         KelLuckySpinItemType::Gold, KelLuckySpinItemType::Money};
    std::vector<engine::TextLabel*> chancesTexts;
    engine::GameObject* resetInContainer = nullptr;
    engine::TextLabel* resetInText = nullptr;
    engine::GameObject* freeButtonText = nullptr;
    engine::GameObject* adButtonIcon = nullptr;
    engine::GameObject* goldCoinsButtonGroup = nullptr;
    engine::TextLabel* goldCoinsButtonText = nullptr;

    bool isFreeSpinAvailable = true;
    std::map<KelLuckySpinItemType, int> chanceByType;
    bool canExit = true;
    bool isTutorial = false;

    // Draws the panel for the spin's real state (the day's free spin used or not).
    void Render(const std::map<KelLuckySpinItemType, int>& chances);
    void SetCanExit(bool value) { canExit = value; }
    void OnBackgroundClicked();
    void OnButtonClicked();
    void Rerender();

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void DrawCountdown();
};
