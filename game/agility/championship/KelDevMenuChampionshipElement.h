#pragma once
#include <array>

#include "engine/scene/object.h"

namespace engine {
class Dropdown;
}

// The developer page's championship test: a run on any track with a test entrant of any model that
// may take part, without a shelter animal, a fee or the tutorial.
class KelDevMenuChampionshipElement : public engine::Component {
public:
    // The first chooses the championship model, the second the training model.
    std::array<engine::Dropdown*, 2> animalDropdowns{};
    engine::Dropdown* mapDropdown = nullptr;

    // Fills the lists: the catalogue's championship models, and every track.
    void Setup();
    // Starts a run on the chosen track with a "TestName" entrant of the chosen model.
    void OnStartChampionshipClicked();

protected:
    void onEnable() override { Setup(); }
};
