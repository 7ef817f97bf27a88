#pragma once
#include <map>
#include <string>

#include "engine/object.h"
#include "game/animals/KelAnimalSo.h"

// Creates the animals and owns the model catalogue. Stand-in: the factory feature fills it in.
class KelAnimalFactory : public engine::Component {
public:
    // Catalogue: model name -> entry.
    std::map<std::string, KelAnimalSo> Animals;
};
