#pragma once
#include <string>

#include "game/agility/championship/KelChampionshipAnimal.h"

// One authored competitor and its animal.
struct KelChampionshipParticipant {
    std::string Name;
    std::string Surname;
    KelChampionshipAnimal Animal;
};
