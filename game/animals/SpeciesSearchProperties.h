#pragma once
#include <string>

// How a species appears in the map's search menu.
struct SpeciesSearchProperties {
    bool ShowInSearchMenu = true;
    // Gold-coin price of a map search for the species.
    int CoinsPrice = 0;
    std::string Sprite;
};
