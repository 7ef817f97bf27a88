#pragma once
// Basic interface widgets: a slider and a text label.
#include <algorithm>
#include <string>

#include "engine/object.h"

namespace engine {

/// A bar whose value lies between a minimum and a maximum.
class Slider : public Component {
public:
    /// The current value, within [minValue, maxValue].
    float value() const { return value_; }
    /// Sets the value, clamped to the range.
    void setValue(float v) { value_ = std::clamp(v, minValue_, std::max(minValue_, maxValue_)); }
    /// Lower end of the range (default 0).
    float minValue() const { return minValue_; }
    /// Upper end of the range (default 1).
    float maxValue() const { return maxValue_; }
    /// Sets the range and re-clamps the value.
    void setRange(float minValue, float maxValue) {
        minValue_ = minValue;
        maxValue_ = maxValue;
        setValue(value_);
    }

private:
    float value_ = 0;
    float minValue_ = 0;
    float maxValue_ = 1;
};

/// A line of text shown on screen.
class TextLabel : public Component {
public:
    /// The shown text.
    const std::string& text() const { return text_; }
    /// Sets the shown text.
    void setText(const std::string& text) { text_ = text; }

private:
    std::string text_;
};

}  // namespace engine
