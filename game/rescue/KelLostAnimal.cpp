/*
 * Gives poster types a readable name, for instance for log lines.
 */
#include "game/rescue/KelLostAnimal.h"

std::string KelLostAnimal::PosterTypeName(PosterTypes type) {
    switch (type) {
        case PosterTypes::Free: return "Free";
        case PosterTypes::Ad: return "Ad";
        case PosterTypes::Premium: return "Premium";
    }
    // Reached by a value cast from outside the enum: 7 gives "7".
    return std::to_string(static_cast<int>(type));
}
