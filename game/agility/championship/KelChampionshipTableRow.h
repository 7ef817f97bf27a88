#pragma once
#include <string>

#include "engine/core/math.h"

namespace engine {
class TextLabel;
}

// The picture a table row shows for a catalogue model: the model's rendered portrait when the
// interface has it, else its species' icon.
std::string KelChampionshipPortrait(const std::string& animalModel);

// Writes a row's text in the row's colour (nothing without a label).
void KelChampionshipRowText(engine::TextLabel* label, const std::string& text, engine::Color color);
