#pragma once
#include <vector>

#include "engine/scene/object.h"
#include "game/agility/pen/KelChampionshipAnimalElement.h"

// The pen's animals to choose from for the current championship (opened by the newsletter's card).
class KelChampionshipAnimalsView : public engine::Component {
public:
    std::vector<KelChampionshipAnimalElement*> championshipAnimalElements;

    /// Element i shows the pen's animal i; the elements beyond them are hidden.
    void Render();
    void OnElementClicked(KelChampionshipAnimalElement::States state, KelAnimal* animal);
    void OnBackButtonClicked();
};
