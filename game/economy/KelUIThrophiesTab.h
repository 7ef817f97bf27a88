#pragma once
#include <cstdint>

#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace engine {
class TextLabel;
}

// The office's trophies: level, achievements done of all, and the game service's views.
class KelUIThrophiesTab : public engine::Component {
public:
    engine::TextLabel* LevelText = nullptr;
    engine::TextLabel* AchievementsText = nullptr;

    void Show();
    void FillLabels();
    void OnLeaderboardsButtonClicked();
    void OnAchievementsButtonClicked();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::ScopedConnection languageListener;
};
