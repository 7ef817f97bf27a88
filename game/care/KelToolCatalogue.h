#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/care/KelBroom.h"
#include "game/care/KelHose.h"
#include "game/care/KelToy.h"

// The authored care tools (resource "tools"): the brooms, hoses and toys in
// catalogue order, with the tool each kind's carousel shows first.
//
// Rules: a tool needs a non-empty id that no earlier tool of its kind has, a
// cost of 0 or more, a currency "Money" or "GoldCoins" and only known flags
// ("AntiFlea", "Fragrant", "Organic", "AntiAllergic", "Water", "Magic"); an
// entry that breaks one is left out with an error. A start default that names
// no tool of its kind falls back to the first tool. A kind left empty gets
// one free basic tool, so that its care action can always be played.
struct KelToolCatalogue {
    static constexpr const char* Resource = "tools";

    std::vector<KelBroom> brooms;
    std::vector<KelHose> hoses;
    std::vector<KelToy> toys;
    std::string startDefaultBroom;
    std::string startDefaultHose;
    std::string startDefaultBall;
    // The colour of each tool's model, by id.
    std::vector<std::pair<std::string, engine::Color>> colors;

    // Reads the catalogue from JSON text; errors are logged and the rules above applied.
    static KelToolCatalogue Parse(const std::string& text);
    // Reads the resource "tools".
    static KelToolCatalogue Load();
    engine::Color ColorOf(const std::string& id) const;
};
