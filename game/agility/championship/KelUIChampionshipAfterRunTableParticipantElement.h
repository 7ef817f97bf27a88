/*
 * Declares a result row whose parts are set from outside and drawn by Render, which skips any part
 * left null.
 */
#pragma once
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
class TextLabel;
}
class KelChampionshipParticipantRunData;

// One row of the result table.
class KelUIChampionshipAfterRunTableParticipantElement : public engine::Component {
public:
    // Used for rows that are neither first nor the player's.
    static constexpr engine::Color defaultTextColor{1, 1, 1, 1};
    // Also the text colour of a winner who is not the player, since both kinds of row are
    // highlighted.
    static constexpr engine::Color playerTextColor{0.4f, 0.31f, 0.22f, 1};
    static constexpr engine::Color playerHighlightColor{0.66f, 0.96f, 0, 1};
    static constexpr engine::Color nonPlayerWinnerHighlightColor{1, 0.82f, 0, 1};

    engine::Image* animalImage = nullptr;
    engine::TextLabel* animalNameText = nullptr;
    engine::TextLabel* positionText = nullptr;
    engine::GameObject* firstPositionRibbon = nullptr;
    engine::TextLabel* ownerNameText = nullptr;
    engine::TextLabel* animalTrainingLevelText = nullptr;
    engine::TextLabel* timeText = nullptr;
    engine::Image* highlight = nullptr;
    engine::GameObject* bottomLine = nullptr;

    void Render(const KelChampionshipParticipantRunData& participant, int position, bool isLastRow);

protected:
    void onEnable() override;

private:
    // The player's row names its owner "You" in the current language.
    bool showsPlayer = false;
    // Held as a member so that onEnable can see whether it is already connected.
    engine::ScopedConnection languageListener;
};
