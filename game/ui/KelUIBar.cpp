/*
 * Draws a stat as a bar that slides and lets low values flash. SetProperBarLengthAndColor() is the
 * way in: it runs SetUp() while the foreground is unknown, then picks the sprite, slides the
 * foreground and the preview, and sets flash. A routine fades the bar while flash is true and ends
 * by itself once it reads false. flash is the wish and alreadyFlashing tells that a routine runs,
 * which lets onEnable() take up a flash that onDisable() cut off.
 */
#include "game/ui/KelUIBar.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"

namespace {

// Depth first: a child's whole subtree is searched before its next sibling. The root's own name is
// not tested, and null means no match.
engine::GameObject* findDescendant(const engine::GameObject& root, const std::string& name) {
    for (engine::GameObject* child : root.children()) {
        if (child->name() == name) return child;
        if (engine::GameObject* found = findDescendant(*child, name)) return found;
    }
    return nullptr;
}

// Slides a rectangle left by the missing fraction of `width`, keeping its size.
void slide(engine::GameObject* object, float width, float fraction) {
    if (!object) return;
    auto* rect = object->getComponent<engine::RectTransform>();
    if (!rect) return;
    // A width of 200 at fraction 0.25 gives -150, so a quarter of the bar stays in view.
    const engine::Vector2 offset{-width * (1.f - fraction), 0.f};
    rect->setOffsetMin(offset);
    rect->setOffsetMax(offset);
}

}  // namespace

float KelUIBar::spriteWidth() const {
    auto* rect = getComponent<engine::RectTransform>();
    return rect ? rect->rect().width : 0.f;
}

void KelUIBar::SetUp() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (KelUIController* ui = gm ? gm->uiController : nullptr) {
        if (NominalBar.empty()) NominalBar = ui->DefaultNominalBar;
        if (WarningBar.empty()) WarningBar = ui->DefaultWarningBar;
        if (DangerBar.empty()) DangerBar = ui->DefaultDangerBar;
    }
    bar = findDescendant(gameObject(), "BarForeground");
    if (showIncreasePreview) barIncreasePreview = findDescendant(gameObject(), "BarIncrease");
    maxWidth = spriteWidth();
}

void KelUIBar::SetProperBarLengthAndColor(std::uint8_t value, std::uint8_t max, std::uint8_t increase) {
    // When no "BarForeground" is found, bar stays empty and the search runs again at the next
    // value.
    if (!bar) SetUp();
    engine::GameObject* foreground = bar.get();
    engine::Image* image = foreground ? foreground->getComponent<engine::Image>() : nullptr;
    // Brings back full opacity after a flash, which works on the same colour's alpha.
    if (image) image->setColor(engine::Color::white);

    // An empty maximum shows an empty bar; values above it show a full one.
    const float f = max == 0 ? 0.f : std::min(1.f, static_cast<float>(value) / static_cast<float>(max));
    if (image) image->setSpriteName(GetAppropriateStatusBarSprite(f));
    slide(foreground, maxWidth, f);

    if (showIncreasePreview && barIncreasePreview) {
        barIncreasePreview->setActive(true);
        // Added as int because a byte would wrap: 200 + 100 must count as 300, which shows a full
        // bar, and not as 44.
        const int sum = int{value} + int{increase};
        const float g = max == 0 ? 0.f : std::min(1.f, static_cast<float>(sum) / static_cast<float>(max));
        slide(barIncreasePreview.get(), maxWidth, g);
    }

    if (!flashingEnabled) return;
    if (value <= flashingThreshold) {
        flash = true;
        // An inactive bar just keeps flash set, and onEnable() starts the routine later.
        if (isActiveAndEnabled() && !alreadyFlashing) StartFlashing();
    } else {
        flash = false;
    }
}

void KelUIBar::SetProperBarLengthAndColor(int value, int max) {
    // Wide counters are capped, not wrapped: max to [0, 255], value to [0, max].
    const int cappedMax = std::clamp(max, 0, 255);
    const int cappedValue = std::clamp(value, 0, cappedMax);
    SetProperBarLengthAndColor(static_cast<std::uint8_t>(cappedValue), static_cast<std::uint8_t>(cappedMax));
}

void KelUIBar::SetUpFlashing(std::uint8_t threshold, float time) {
    flashingThreshold = threshold;
    flashTime = time;
    flashingEnabled = true;
}

void KelUIBar::DisableFlashing() { flashingEnabled = false; }

std::string KelUIBar::GetAppropriateStatusBarSprite(float fraction) const {
    if (fraction > KelUIController::WarningThreshold) return NominalBar;
    if (fraction > KelUIController::DangerThreshold) return WarningBar;
    return DangerBar;
}

void KelUIBar::onEnable() {
    if (flash && !alreadyFlashing) StartFlashing();
}

void KelUIBar::onDisable() {
    stopRoutine(flashing_);
    // flash is left as it was, so a bar that was flashing goes on when it is enabled again.
    alreadyFlashing = false;
}

void KelUIBar::StartFlashing() {
    alreadyFlashing = true;
    flashing_ = startRoutine(FlashingRoutine());
}

// level runs down from flashTime and up again and is used directly as the alpha. With flashTime 1
// the bar goes from opaque to clear and back in 2 s.
engine::Routine KelUIBar::FlashingRoutine() {
    if (!barImage && bar) barImage = bar->getComponent<engine::Image>();
    float level = flashTime;
    bool down = true;
    while (true) {
        // Tested before the colour is written, so the white set along with the higher value stays.
        if (!flash) {
            alreadyFlashing = false;
            co_return;
        }
        const float dt = KelGameManager::DeltaTime;
        if (down) {
            level -= dt;
            if (level < 0.f) {
                down = false;
                level = dt;
                // A frame longer than the whole half period starts again from the top, since dt as
                // the level would lie above flashTime.
                if (dt > flashTime) {
                    down = true;
                    level = flashTime;
                }
            }
        } else {
            level += dt;
            if (level > flashTime) {
                level = flashTime;
                down = true;
            }
        }
        if (barImage) barImage->setColor(engine::Color(1.f, 1.f, 1.f, level));
        co_await engine::nextFrame();
    }
}
