/*
 * Turns a run's progress and time into a bar anchor and two texts. Render does all the drawing and
 * keeps no state, so it can be called each frame, while the static formatters need no instance;
 * the summary view uses TimeText too.
 */
#include "game/agility/jumprunner/KelDinoTrainingUIRunView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"

std::string KelDinoTrainingUIRunView::TimeText(float seconds) {
    const double t = std::max(0.0, static_cast<double>(seconds));
    long long minutes = static_cast<long long>(std::floor(t / 60.0));
    const double rest = t - 60.0 * static_cast<double>(minutes);
    long long whole = static_cast<long long>(std::floor(rest));
    // Two decimal places, ties to even (nearbyint rounds that way in the default mode).
    const double fraction = std::nearbyint((rest - static_cast<double>(whole)) * 100.0) / 100.0;
    // The small addition guards the floor: 0.29 times 100 gives 28.999999999999996, which would
    // otherwise show as 28.
    long long hundredths = static_cast<long long>(std::floor(100.0 * fraction + 1e-9));
    // Carries run from the smallest unit up. For 59.996 s the hundredths round to 100, so whole
    // becomes 60, then minutes becomes 1, and the text is "01:00:00".
    if (hundredths >= 100) {
        hundredths -= 100;
        ++whole;
    }
    if (whole >= 60) {
        whole -= 60;
        ++minutes;
    }
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", minutes, whole, hundredths);
    return buffer;
}

std::string KelDinoTrainingUIRunView::DistanceText(float progress, int maxDistance) {
    // Rounds down, so 300 at 0.999 still reads "299M".
    return std::to_string(static_cast<long long>(std::floor(static_cast<double>(maxDistance) * progress))) + "M";
}

void KelDinoTrainingUIRunView::Show() { gameObject().setActive(true); }
void KelDinoTrainingUIRunView::Hide() { gameObject().setActive(false); }
void KelDinoTrainingUIRunView::Prepare(int maxDistance) { Render(0, 0, maxDistance); }

void KelDinoTrainingUIRunView::Render(float progress, float time, int maxDistance) {
    if (sliderRect) sliderRect->setAnchorMax({progress, sliderRect->anchorMax().y});
    if (distanceText) distanceText->setText(DistanceText(progress, maxDistance));
    if (timeText) timeText->setText(TimeText(time));
}
