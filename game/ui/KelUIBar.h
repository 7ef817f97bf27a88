#pragma once
#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
}

// The shared stat and progress bar. The child "BarForeground" slides left by
// the missing fraction of the width (the bar's mask clips it); an optional
// child "BarIncrease" shows a coming gain behind it. Low values can flash.
class KelUIBar : public engine::Component {
public:
    // Sprite names of the three looks; empty ones take the screen controller's defaults.
    std::string NominalBar;
    std::string WarningBar;
    std::string DangerBar;
    bool showIncreasePreview = false;
    engine::Ref<engine::GameObject> bar;                 // "BarForeground", found on first use
    engine::Ref<engine::GameObject> barIncreasePreview;  // "BarIncrease", found on first use
    float maxWidth = 0;                                  // full width, computed on first use
    bool alreadyFlashing = false;                        // the flashing routine runs
    std::uint8_t flashingThreshold = 0;
    bool flashingEnabled = false;
    float flashTime = 1;  // half period of a flash, in seconds
    bool flash = false;   // the last value was at or below the threshold
    engine::Ref<engine::Image> barImage;

    // Shows value out of max, with a preview of value + increase when the bar has one.
    void SetProperBarLengthAndColor(std::uint8_t value, std::uint8_t max, std::uint8_t increase = 0);
    // The same for wide counters: max capped at 255, value clamped to [0, max].
    void SetProperBarLengthAndColor(int value, int max);
    // Values at or below `threshold` flash from now on, `flashTime` being half a period.
    void SetUpFlashing(std::uint8_t threshold, float flashTime = 1);
    // Later values no longer start or stop a flash.
    void DisableFlashing();
    // Nominal above WarningThreshold, warning above DangerThreshold, else danger.
    std::string GetAppropriateStatusBarSprite(float fraction) const;

    // Width the bar fills: our images carry only a sprite name and no pixel
    // size, so the width of the bar's own rectangle stands in for the sprite's.
    float spriteWidth() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void SetUp();
    void StartFlashing();
    engine::Routine FlashingRoutine();

    engine::RoutineHandle flashing_;
};
