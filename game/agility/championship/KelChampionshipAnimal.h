#pragma once
#include <cstdint>
#include <string>

// A competitor's animal.
class KelChampionshipAnimal {
public:
    std::string Name;
    std::int32_t TrainingLevel = 0;
    // The catalogue key of its model.
    std::string AnimalSo;

    // TrainingLevel = min + step x r, r drawn uniformly from 0 to floor((max - min) / step).
    void SetRandomTrainingLevel(std::int32_t step, std::int32_t min, std::int32_t max);
};
