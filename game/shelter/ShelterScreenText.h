#pragma once
#include <string>

#include "game/core/StatType.h"

// Texts the shelter's build and upgrade screens share.
namespace sheltertext {

// "UI.NOSPECIALEFFECTS" for 0, else "+ bonus UI.TO <need in the genitive>".
std::string BonusLine(int bonus, StatType stat);
// The localized genitive of a need ("UI.FUNGENITIVE", ...).
std::string Genitive(StatType stat);

}  // namespace sheltertext
