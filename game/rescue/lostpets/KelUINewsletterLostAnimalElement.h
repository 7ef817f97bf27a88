#pragma once
#include <functional>
#include <map>

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/rescue/lostpets/KelLostAnimal.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

// One poster in the newsletter's lost-pets panel: the pet's name and species, the
// reward, the time left and a claim button whose face shows how the poster opens.
class KelUINewsletterLostAnimalElement : public engine::Component {
public:
    static constexpr const char* EndInLocalizationKey = "UI.ENDIN";

    // The poster's photo.
    engine::Image* petImage = nullptr;
    engine::TextLabel* petName = nullptr;
    engine::Image* petSpeciesIcon = nullptr;
    engine::TextLabel* petSpecies = nullptr;
    engine::TextLabel* coinReward = nullptr;
    engine::TextLabel* moneyReward = nullptr;
    engine::TextLabel* remainTime = nullptr;
    // The claim button's face for each poster type; the Premium face's text shows the price.
    std::map<KelLostAnimal::PosterTypes, engine::GameObject*> claimFaces;
    engine::TextLabel* premiumPriceText = nullptr;
    // The poster shown (none before the first Initialize).
    bool hasPoster = false;
    KelLostAnimal lostAnimal;
    // Called with the poster when the claim button is tapped.
    std::function<void(const KelLostAnimal&)> clicked;

    // Keeps the poster and the callback.
    void Initialize(const KelLostAnimal& poster, std::function<void(const KelLostAnimal&)> onClicked);
    // Fills the element from its poster (nothing without one).
    void Render();
    // The claim button: calls back with the poster.
    void OnClick();
    // "hh:mm:ss" of a span in whole seconds, without days or sign.
    static std::string FormatSpan(double seconds);

protected:
    void onEnable() override;

private:
    engine::ScopedConnection languageListener;
};
