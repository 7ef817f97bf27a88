#pragma once

// The sex used for sex-specific names; also the column of the name list.
enum class AnimalSex {
    Female = 0,
    Male = 1,
};
