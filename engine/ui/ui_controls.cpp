/*
 * Implements how the controls change state and tell their listeners. Pointer handlers and click()
 * first check usable(), whereas the value setters work on a disabled control too. Each control
 * stores its new state, and updates its label if it has one, before it emits a signal, so
 * listeners that read the control back see the new state. Slider and Dropdown route their value
 * setters through a private set() whose notify flag decides whether listeners hear of a change.
 */
#include "engine/ui/ui_controls.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// ---- Selectable ----

bool Selectable::isInteractableInHierarchy() const {
    return interactable_ && CanvasGroup::interactableAt(gameObject());
}

// ---- Button ----

void Button::click() {
    if (!usable()) return;
    onClick_.emit();
}

// ---- Slider ----

float Slider::clampValue(float v) const {
    // std::clamp needs ordered bounds, so a reversed range collapses to its minimum: 5 to 2 always
    // yields 5.
    v = std::clamp(v, minValue_, std::max(minValue_, maxValue_));
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::set(float v, bool notify) {
    v = clampValue(v);
    // Compares after clamping, so dragging on past an end raises no further callbacks.
    if (v == value_) return;
    value_ = v;
    if (notify) onValueChanged_.emit(v);
}

void Slider::setRange(float minValue, float maxValue) {
    // Both ends are stored before the value is clamped again, so listeners are called at most
    // once: value 0.5 moved to the range 2 to 4 becomes 2.
    minValue_ = minValue;
    maxValue_ = maxValue;
    set(value_, true);
}

void Slider::setWholeNumbers(bool value) {
    wholeNumbers_ = value;
    set(value_, true);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue_ == minValue_) return 0.f;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.f, 1.f);
}

void Slider::setNormalizedValue(float t) {
    t = std::clamp(t, 0.f, 1.f);
    set(minValue_ + (maxValue_ - minValue_) * t, true);
}

void Slider::setValueFromScreenPoint(Vector2 screenPoint) {
    const RectTransform* rt = getComponent<RectTransform>();
    if (!rt) return;
    const Rect r = rt->rect();
    const Vector2 local = rt->screenToLocalPoint(screenPoint);
    const bool horizontal = direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
    const float extent = horizontal ? r.width : r.height;
    if (extent <= 0.f) return;
    // Local points are relative to the pivot, so the rectangle's edge is subtracted first. For
    // width 200, pivot 0.5 and local x 50, t is (50 + 100) / 200 = 0.75, or 0.25 from right to
    // left.
    float t = horizontal ? (local.x - r.x) / extent : (local.y - r.y) / extent;
    if (direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom) t = 1.f - t;
    setNormalizedValue(t);
}

void Slider::onPointerDown(const PointerEvent& e) {
    if (usable()) setValueFromScreenPoint(e.position);
}

void Slider::onDrag(const PointerEvent& e) {
    if (usable()) setValueFromScreenPoint(e.position);
}

// ---- Toggle ----

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    onValueChanged_.emit(on);
}

void Toggle::click() {
    if (!usable()) return;
    setIsOn(!isOn_);
}

// ---- Dropdown ----

void Dropdown::set(int index, bool notify) {
    // An empty list gives last = 0, which keeps the clamp bounds ordered and the index at 0.
    const int last = std::max(0, static_cast<int>(options_.size()) - 1);
    index = std::clamp(index, 0, last);
    const bool changed = index != value_;
    value_ = index;
    // Runs even for an unchanged index, because setOptions() may have put another text there.
    refreshCaption();
    if (changed && notify) onValueChanged_.emit(index);
}

void Dropdown::setOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    set(value_, false);
}

void Dropdown::addOptions(const std::vector<std::string>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    // The index stays valid, but the first options added to an empty list give it a text to show.
    refreshCaption();
}

void Dropdown::clearOptions() {
    options_.clear();
    value_ = 0;
    refreshCaption();
}

std::string Dropdown::selectedText() const {
    const auto index = static_cast<std::size_t>(value_);
    return index < options_.size() ? options_[index] : std::string();
}

void Dropdown::setCaptionLabel(TextLabel* label) {
    caption_ = label;
    refreshCaption();
}

void Dropdown::refreshCaption() {
    if (TextLabel* label = caption_.get()) label->setText(selectedText());
}

// ---- InputField ----

std::string InputField::limited(const std::string& text) const {
    if (characterLimit_ <= 0) return text;
    // With limit 2, "aéb" is cut where the third code point starts, at byte 3, leaving "aé" whole.
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A code point starts at every byte that is not a continuation byte.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == characterLimit_)
            return text.substr(0, i);
    }
    return text;
}

void InputField::store(const std::string& text) {
    text_ = text;
    if (TextLabel* label = label_.get()) label->setText(text_);
}

void InputField::setText(const std::string& text) {
    const std::string value = limited(text);
    // The limited text is compared, so extra characters beyond a full limit cause no callback.
    if (value == text_) return;
    store(value);
    onValueChanged_.emit(value);
}

void InputField::setTextWithoutNotify(const std::string& text) { store(limited(text)); }

void InputField::setCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    // Going through setText() notifies listeners only if the new limit really cuts the text.
    setText(std::string(text_));
}

void InputField::submit(const std::string& text) {
    const std::string value = limited(text);
    store(value);
    const auto life = lifeToken();  // a callback may destroy the field
    // Raised even when the text is unchanged, unlike in setText().
    onValueChanged_.emit(value);
    // onEndEdit_ is a member and must not be touched once the field is gone; `value` is local and
    // gives both signals the same text.
    if (!life->alive) return;
    onEndEdit_.emit(value);
}

void InputField::setTextLabel(TextLabel* label) {
    label_ = label;
    if (label) label->setText(text_);
}

}  // namespace engine
