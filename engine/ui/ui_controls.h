#pragma once
// Interface controls: buttons, sliders, toggles, drop-downs, text fields and
// layout hints. Touches reach them through the EventSystem; the game may also
// drive them directly (click(), setValue(), submit()).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_graphics.h"

namespace engine {

class EventSystem;

/// A pointer (finger, or the left mouse button as -1) as a control sees it.
struct PointerEvent {
    int pointerId = 0;     ///< finger id, -1 for the mouse
    Vector2 position;      ///< screen point now
    Vector2 delta;         ///< movement since the last frame
    Vector2 pressPosition; ///< screen point where it went down
};

/// Base of the controls: the interactable flag and the pointer calls of the
/// EventSystem.
class Selectable : public Component {
public:
    /// The control's own flag (default true).
    bool interactable() const { return interactable_; }
    /// Sets the control's own flag.
    void setInteractable(bool value) { interactable_ = value; }
    /// Own flag set and no canvas group above (or on the object) is non-interactable.
    bool isInteractableInHierarchy() const;
    /// The graphic that shows the control's state, or nullptr.
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    /// Sets the graphic that shows the control's state.
    void setTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }
    /// True while a pointer that went down on it is held.
    bool isPressed() const { return pressCount_ > 0; }

protected:
    /// A pointer went down on it.
    virtual void onPointerDown(const PointerEvent&) {}
    /// A pointer held since it went down on it moved.
    virtual void onDrag(const PointerEvent&) {}
    /// A pointer that went down on it was released (anywhere).
    virtual void onPointerUp(const PointerEvent&) {}
    /// A pointer went down and was released on it.
    virtual void onPointerClick(const PointerEvent&) {}
    /// True when enabled, active and interactable in the hierarchy.
    bool usable() const { return isActiveAndEnabled() && isInteractableInHierarchy(); }

private:
    friend class EventSystem;
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    int pressCount_ = 0;
};

/// A control that runs its callbacks when clicked.
class Button : public Selectable {
public:
    /// Raised on every click; connect to it to be told.
    Signal<>& onClick() { return onClick_; }
    /// Runs the click callbacks in order, when active, enabled and interactable in the hierarchy.
    void click();

protected:
    void onPointerClick(const PointerEvent&) override { click(); }

private:
    Signal<> onClick_;
};

/// Direction in which a Slider's value grows.
enum class SliderDirection {
    LeftToRight,  ///< minimum on the left
    RightToLeft,  ///< minimum on the right
    BottomToTop,  ///< minimum at the bottom
    TopToBottom,  ///< minimum at the top
};

/// A value between a minimum and a maximum, dragged along its rectangle.
class Slider : public Selectable {
public:
    /// The current value, within [minValue, maxValue].
    float value() const { return value_; }
    /// Sets the value (clamped, rounded with whole numbers); raises the change callbacks when it changed.
    void setValue(float v) { set(v, true); }
    /// Sets the value without raising the change callbacks.
    void setValueWithoutNotify(float v) { set(v, false); }
    /// Lower end of the range (default 0).
    float minValue() const { return minValue_; }
    /// Upper end of the range (default 1).
    float maxValue() const { return maxValue_; }
    /// Sets the lower end and re-clamps the value.
    void setMinValue(float v) { setRange(v, maxValue_); }
    /// Sets the upper end and re-clamps the value.
    void setMaxValue(float v) { setRange(minValue_, v); }
    /// Sets the range and re-clamps the value.
    void setRange(float minValue, float maxValue);
    /// Whether the value is rounded to whole numbers (default false).
    bool wholeNumbers() const { return wholeNumbers_; }
    /// Sets whole-number rounding and re-rounds the value.
    void setWholeNumbers(bool value);
    /// The value as a fraction of the range (0 when the range is empty).
    float normalizedValue() const;
    /// Sets the value from a fraction of the range.
    void setNormalizedValue(float t);
    /// Direction in which the value grows (default LeftToRight).
    SliderDirection direction() const { return direction_; }
    /// Sets the direction in which the value grows.
    void setDirection(SliderDirection d) { direction_ = d; }

    /// Raised with the new value each time it changes (not by the WithoutNotify setters).
    Signal<float>& onValueChanged() { return onValueChanged_; }

    /// Sets the value from a screen point on its rectangle (what a drag does).
    void setValueFromScreenPoint(Vector2 screenPoint);

protected:
    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;

private:
    void set(float v, bool notify);
    float clampValue(float v) const;
    float value_ = 0;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Signal<float> onValueChanged_;
};

/// An on/off switch; a click flips it.
class Toggle : public Selectable {
public:
    /// Whether it is on (default false).
    bool isOn() const { return isOn_; }
    /// Switches it; raises the change callbacks when it changed.
    void setIsOn(bool on);
    /// Switches it without raising the change callbacks.
    void setIsOnWithoutNotify(bool on) { isOn_ = on; }
    /// Raised with the new state each time it changes (not by the WithoutNotify setters).
    Signal<bool>& onValueChanged() { return onValueChanged_; }
    /// Flips it, when active, enabled and interactable in the hierarchy.
    void click();

protected:
    void onPointerClick(const PointerEvent&) override { click(); }

private:
    bool isOn_ = false;
    Signal<bool> onValueChanged_;
};

/// A choice among a list of texts. A click does nothing by itself; the game
/// calls select().
class Dropdown : public Selectable {
public:
    /// The option texts.
    const std::vector<std::string>& options() const { return options_; }
    /// Replaces the options; the value is clamped to the new list (without callbacks).
    void setOptions(std::vector<std::string> options);
    /// Appends options.
    void addOptions(const std::vector<std::string>& options);
    /// Removes every option; the value becomes 0 (without callbacks).
    void clearOptions();
    /// Index of the chosen option (default 0).
    int value() const { return value_; }
    /// Chooses an option (clamped to the list); raises the change callbacks when it changed.
    void setValue(int index) { set(index, true); }
    /// Chooses an option without raising the change callbacks.
    void setValueWithoutNotify(int index) { set(index, false); }
    /// Chooses an option as a user pick would: the same as setValue.
    void select(int index) { set(index, true); }
    /// Text of the chosen option, "" when there are none.
    std::string selectedText() const;
    /// The label that shows the chosen option, or nullptr.
    TextLabel* captionLabel() const { return caption_.get(); }
    /// Sets the label that shows the chosen option and refreshes it.
    void setCaptionLabel(TextLabel* label);

    /// Raised with the new index each time it changes (not by the WithoutNotify setters).
    Signal<int>& onValueChanged() { return onValueChanged_; }

private:
    void set(int index, bool notify);
    void refreshCaption();
    std::vector<std::string> options_;
    int value_ = 0;
    Ref<TextLabel> caption_;
    Signal<int> onValueChanged_;
};

/// A text the player types. Without a keyboard, the game or a script submits
/// the whole text at once.
class InputField : public Selectable {
public:
    /// The current text.
    const std::string& text() const { return text_; }
    /// Sets the text (cut to the limit); raises the change callbacks when it changed.
    void setText(const std::string& text);
    /// Sets the text (cut to the limit) without raising callbacks.
    void setTextWithoutNotify(const std::string& text);
    /// Most characters (UTF-8 code points) the text may hold; 0 for no limit (default 0).
    int characterLimit() const { return characterLimit_; }
    /// Sets the limit; a longer text is cut, raising the change callbacks.
    void setCharacterLimit(int limit);
    /// Ends an edit with `text`: sets it (cut to the limit), then raises the change and the end-edit callbacks.
    void submit(const std::string& text);
    /// The label that shows the text, or nullptr.
    TextLabel* textLabel() const { return label_.get(); }
    /// Sets the label that shows the text and refreshes it.
    void setTextLabel(TextLabel* label);

    /// Raised with the new text each time it changes (not by setTextWithoutNotify).
    Signal<const std::string&>& onValueChanged() { return onValueChanged_; }
    /// Raised with the final text when an edit ends (submit).
    Signal<const std::string&>& onEndEdit() { return onEndEdit_; }

private:
    std::string limited(const std::string& text) const;
    void store(const std::string& text);
    std::string text_;
    int characterLimit_ = 0;
    Ref<TextLabel> label_;
    Signal<const std::string&> onValueChanged_;
    Signal<const std::string&> onEndEdit_;
};

/// Size hints for layout groups (data only; -1 means unset).
class LayoutElement : public Component {
public:
    /// Whether layout groups leave the object out (default false).
    bool ignoreLayout() const { return ignoreLayout_; }
    /// Sets whether layout groups leave the object out.
    void setIgnoreLayout(bool value) { ignoreLayout_ = value; }
    /// Smallest width.
    float minWidth() const { return minWidth_; }
    /// Sets the smallest width.
    void setMinWidth(float v) { minWidth_ = v; }
    /// Smallest height.
    float minHeight() const { return minHeight_; }
    /// Sets the smallest height.
    void setMinHeight(float v) { minHeight_ = v; }
    /// Wished width.
    float preferredWidth() const { return preferredWidth_; }
    /// Sets the wished width.
    void setPreferredWidth(float v) { preferredWidth_ = v; }
    /// Wished height.
    float preferredHeight() const { return preferredHeight_; }
    /// Sets the wished height.
    void setPreferredHeight(float v) { preferredHeight_ = v; }
    /// Share of the spare width.
    float flexibleWidth() const { return flexibleWidth_; }
    /// Sets the share of the spare width.
    void setFlexibleWidth(float v) { flexibleWidth_ = v; }
    /// Share of the spare height.
    float flexibleHeight() const { return flexibleHeight_; }
    /// Sets the share of the spare height.
    void setFlexibleHeight(float v) { flexibleHeight_ = v; }
    /// Priority over other layout sources on the object (default 1).
    int layoutPriority() const { return layoutPriority_; }
    /// Sets the priority.
    void setLayoutPriority(int v) { layoutPriority_ = v; }

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    int layoutPriority_ = 1;
};

}  // namespace engine
