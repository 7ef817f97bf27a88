#pragma once

// The four places an animal wears an outfit item.
enum class OutfitSlot {
    Hat = 0,
    Glasses = 1,
    Shoes = 2,
    Costume = 3,
};
