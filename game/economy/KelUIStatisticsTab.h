/*
 * Declares a tab whose labels are filled on Show and again on each language change while it is
 * enabled.
 */
#pragma once
#include <cstdint>

#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace engine {
class TextLabel;
}

// The office's statistics: level, animals, cages, adoptions, missions and daily rewards.
class KelUIStatisticsTab : public engine::Component {
public:
    engine::TextLabel* LevelText = nullptr;
    engine::TextLabel* AnimalsText = nullptr;
    engine::TextLabel* BuildingsText = nullptr;
    engine::TextLabel* AdoptionsText = nullptr;
    engine::TextLabel* MissionsText = nullptr;
    engine::TextLabel* DailyRewardsText = nullptr;

    void Show();
    void FillLabels();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    // Held from onEnable to onDisable; being scoped, it also disconnects when the component is
    // destroyed.
    engine::ScopedConnection languageListener;
};
