/*
 * Gives the species fixed numbers, running from 0 to 10 without gaps.
 */
#pragma once

// Animal species.
enum class Species {
    Cat = 0,
    Dog = 1,
    Rabbit = 2,
    Other = 3,
    Unknown = 4,
    Australian = 5,
    WildCat = 6,
    Kangaroo = 7,
    Atypical = 8,
    Lion = 9,
    SpecialOther = 10,
};
