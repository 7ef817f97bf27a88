#pragma once
#include <cstdint>
#include <string>

#include "game/animals/CandidateGender.h"
#include "game/core/Species.h"

// One authored adopter: a person or a national park.
struct KelAdoptionCandidate {
    std::int32_t _index = 0;
    std::string _name;
    // Sprite name of the adopter's picture.
    std::string _portrait;
    std::int32_t _age = 0;
    CandidateGender _gender = CandidateGender::Female;
    bool _withFamily = false;
    ::Species _favouriteSpecies = ::Species::Cat;
    bool _isNationalPark = false;

    std::int32_t Index() const { return _index; }
    const std::string& Name() const { return _name; }
    const std::string& Portrait() const { return _portrait; }
    std::int32_t Age() const { return _age; }
    CandidateGender Gender() const { return _gender; }
    bool WithFamily() const { return _withFamily; }
    ::Species FavouriteSpecies() const { return _favouriteSpecies; }
    bool IsNationalPark() const { return _isNationalPark; }
    // The adopter as a sentence names it: a park's name as it is, a person's
    // localized "UI." + the upper-case name.
    std::string DisplayName() const;
};
