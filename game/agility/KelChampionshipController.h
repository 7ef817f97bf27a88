#pragma once
// The championship manager lives with the championship (game/agility/championship/); rooms that
// reached it here keep their include.
#include "game/agility/championship/KelChampionshipController.h"
