#pragma once

// How an adopter is described; kept with the adopter only.
enum class CandidateGender {
    Female = 0,
    Male = 1,
    NonBinary = 2,
};
