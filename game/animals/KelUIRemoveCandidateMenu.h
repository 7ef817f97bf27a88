#pragma once
#include <optional>

#include "engine/scene/object.h"
#include "game/animals/KelAdoptionCandidate.h"

namespace engine {
class Image;
class TextLabel;
}

// Asks whether the adopter shown on the confirmation is sent away.
class KelUIRemoveCandidateMenu : public engine::Component {
public:
    engine::Image* AdoptionCandidatePortrait = nullptr;
    engine::TextLabel* NameLabel = nullptr;
    engine::TextLabel* AgeLabel = nullptr;
    engine::Image* FavouriteIcon = nullptr;
    engine::TextLabel* FavouriteLabel = nullptr;
    std::optional<KelAdoptionCandidate> currentCandidate;

    void SetUp(const KelAdoptionCandidate& candidate);
    void OnNoButtonClicked();
    void OnYesButtonClicked();

    // Fills the adopter's portrait, name, age and favourite species (shared with the confirmation).
    static void FillCandidate(const KelAdoptionCandidate& candidate, engine::Image* portrait, engine::TextLabel* name,
                              engine::TextLabel* age, engine::Image* favouriteIcon, engine::TextLabel* favouriteLabel);
};
