/*
 * Numbers the animal species and pairs each with its text name, by specialising a template that is
 * only declared here.
 */
#pragma once
#include <utility>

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

namespace ItNamespace {
template <class E>
struct EnumNames;
}
// The names `It::ParseEnum` reads.
template <>
struct ItNamespace::EnumNames<Species> {
    // Holds one row per species, so a value added to the enumeration needs its row here to have a
    // name.
    static constexpr std::pair<Species, const char*> values[] = {
        {Species::Cat, "Cat"},         {Species::Dog, "Dog"},         {Species::Rabbit, "Rabbit"},
        {Species::Other, "Other"},     {Species::Unknown, "Unknown"}, {Species::Australian, "Australian"},
        {Species::WildCat, "WildCat"}, {Species::Kangaroo, "Kangaroo"}, {Species::Atypical, "Atypical"},
        {Species::Lion, "Lion"},       {Species::SpecialOther, "SpecialOther"}};
};
