#pragma once
#include <cstdint>

namespace engine {
class GameObject;
class Image;
class TextLabel;
}  // namespace engine

// How every training bar of the agility screens shows a level: "{0}%", a fill reaching level / 100
// of the bar (held within 0..1) and the colour of the animal's readiness.
struct KelTrainingLevelBar {
    /// The fill's rectangle: its right anchor is the filled share.
    engine::GameObject* fill = nullptr;
    engine::Image* fillImage = nullptr;
    engine::TextLabel* levelText = nullptr;

    void Render(bool firstNutrimentChecked, bool firstTrainingChecked, std::int32_t trainingLevel) const;
    /// The share of the bar a level fills.
    static float FillOf(std::int32_t trainingLevel);
};
