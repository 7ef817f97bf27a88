#pragma once
#include <vector>

#include "engine/core/messenger.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace engine {
class TextLabel;
}
struct CatchMinigameLeftThrowsChanged;

// The throws display: "Throws n/3" and one icon per throw left.
class CatchMinigameUILeftSnackPanel : public engine::Component {
public:
    engine::TextLabel* text = nullptr;
    /// Each slot's first child is one snack icon.
    std::vector<engine::GameObject*> snackSlots;

    void Render(const CatchMinigameLeftThrowsChanged& e);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    /// "Throws n/max" in the current language.
    void SetText();

    engine::Subscription changed;
    engine::ScopedConnection languageListener;
    int shownCount = 0, shownMax = 0;
    bool shown = false;
};
