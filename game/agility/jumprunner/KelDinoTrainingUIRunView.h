#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace engine {
class RectTransform;
class TextLabel;
}  // namespace engine

// The run's progress bar, distance and time.
class KelDinoTrainingUIRunView : public engine::Component {
public:
    /// The bar's fill: its right anchor is the progress.
    engine::Ref<engine::RectTransform> sliderRect;
    engine::Ref<engine::TextLabel> distanceText;
    engine::Ref<engine::TextLabel> timeText;

    void Show();
    void Hide();
    /// Renders progress 0, time 0.
    void Prepare(int maxDistance);
    /// The bar at `progress` (0..1), the distance floor(maxDistance x progress) "M", the time as minutes, seconds, hundredths.
    void Render(float progress, float time, int maxDistance);

    /// "{0:00}:{1:00}:{2:00}": minutes, seconds and hundredths of `seconds` (the hundredths
    /// rounded to two places, ties to even, carried into the seconds when they round up to 100).
    static std::string TimeText(float seconds);
    /// "{0}M" with the whole metres of `maxDistance` x `progress`.
    static std::string DistanceText(float progress, int maxDistance);
};
