#pragma once
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_controls.h"
#include "game/economy/KelUITabContent.h"
#include "game/rescue/lostpets/KelLostAnimal.h"

namespace engine {
class TextLabel;
}
class KelUINewsletterChampionshipElement;
class KelUINewsletterLostAnimalElement;

// The newsletter's lost-pets panel: one element per poster, or, with none, the
// time until the next advertisement poster.
class KelUILostsTabContent : public KelUITabContent {
public:
    static constexpr const char* WaitingLocalizationKey = "UI.LOSTPETMINIGAMEAVAILABILITY";

    // Builds one element under the given parent.
    std::function<KelUINewsletterLostAnimalElement*(engine::GameObject* parent)> elementTemplate;
    engine::GameObject* lostAnimalElementsContainer = nullptr;
    engine::GameObject* waitingForLostAnimalContainer = nullptr;
    engine::TextLabel* waitingForLostAnimalText = nullptr;
    // The championship's card: shown while a championship is current and the agility pen holds an animal.
    KelUINewsletterChampionshipElement* championshipElement = nullptr;
    // The elements made, active and inactive, in creation order.
    std::vector<engine::Ref<KelUINewsletterLostAnimalElement>> runtimeLostAnimalElements;
    // Raised with the poster when an element's claim button is tapped.
    engine::Signal<const KelLostAnimal&> LostAnimalClicked;

    // Destroys every element and makes one per poster.
    void CreateContent() override;
    // One active element per poster, filled in list order; the waiting block while there is none and no
    // championship; the championship's card.
    void UpdateContent() override;
    // The active elements, in list order.
    std::vector<KelUINewsletterLostAnimalElement*> ActiveElements() const;

private:
    KelUINewsletterLostAnimalElement* MakeElement();
    void UpdateChampionshipElement();
};
