#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/object.h"
#include "game/animals/KelAdoptionCandidate.h"

namespace engine {
class Image;
class TextLabel;
}
class KelAnimal;

// The confirmation of an adoption: the adopter, the question and the buttons
// that adopt, cancel or look for another adopter.
class KelUIAdoptionConfirmMenu : public engine::Component {
public:
    static constexpr std::uint32_t RewardMoney = 250;
    static constexpr std::uint32_t RewardGoldCoins = 3;

    engine::Image* AdoptionCandidatePortrait = nullptr;
    engine::TextLabel* NameLabel = nullptr;
    engine::TextLabel* AgeLabel = nullptr;
    engine::Image* FavouriteIcon = nullptr;
    engine::TextLabel* FavouriteLabel = nullptr;
    engine::TextLabel* MessageLabel = nullptr;
    std::optional<KelAdoptionCandidate> currentCandidate;
    engine::Ref<KelAnimal> currentAnimal;
    int currentIndex = 0;

    void Show(KelAnimal* animal, const KelAdoptionCandidate& candidate, int slot);
    void OnCancelButtonClicked();
    void OnFindAnotherCandidateButtonClicked();
    // Records the adoption, empties the slot, takes the animal out of the shelter,
    // raises the level and pays the reward, all in one save; then the animal runs
    // off and the level-up screen shows.
    void OnConfirmButtonClicked();

    // `text` with each "{S}", "{A}" and "{C}" replaced once, left to right; the
    // inserted texts are never searched again.
    static std::string FillMessage(const std::string& text, const std::string& species, const std::string& animal,
                                   const std::string& candidate);

private:
    static engine::Routine AdoptionSequence(std::shared_ptr<KelAnimal> animal, std::uint32_t bonus, bool fromPen);
};
