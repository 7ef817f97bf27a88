/*
 * Redraws the label and icons when a message brings a new count of throws, and keeps the last
 * numbers so that a change of language can rewrite the label without a new message.
 */
#include "game/rescue/catch/CatchMinigameUILeftSnackPanel.h"

#include <string>

#include "engine/scene/tween.h"
#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/rescue/catch/CatchMinigameSnackEvents.h"

void CatchMinigameUILeftSnackPanel::onEnable() {
    changed = engine::Messenger::global().subscribe<CatchMinigameLeftThrowsChanged>(
        [this](const CatchMinigameLeftThrowsChanged& e) { Render(e); });
    // The word follows a change of language during the scene.
    languageListener = engine::Localization::onLanguageChanged([this] { SetText(); });
}

void CatchMinigameUILeftSnackPanel::onDisable() {
    changed.reset();
    languageListener.reset();
}

void CatchMinigameUILeftSnackPanel::SetText() {
    // Before the first message there is no count to show, so a language change leaves the label
    // alone.
    if (text && shown)
        text->setText(engine::Localization::get("UI.THROWS") + " " + std::to_string(shownCount) + "/" +
                      std::to_string(shownMax));
}

void CatchMinigameUILeftSnackPanel::Render(const CatchMinigameLeftThrowsChanged& e) {
    shownCount = e.Count;
    shownMax = e.MaxCount;
    shown = true;
    SetText();
    for (std::size_t i = 0; i < snackSlots.size(); ++i) {
        engine::GameObject* slot = snackSlots[i];
        if (!slot || slot->childCount() == 0) continue;
        engine::GameObject* icon = slot->child(0);
        // With 2 throws left, icons 0 and 1 are on and icon 2 goes off.
        icon->setActive(static_cast<int>(i) < e.Count);
        // A punch cut short can leave the icon stretched, so the scale is reset before the next
        // one starts.
        engine::Tweens::kill(icon);
        icon->transform().setLocalScale({1, 1, 1});
        engine::Tweens::punchScale(*icon, {0.5f, 0.5f, 0.5f}, 0.3f, 2, 1.f)
            .setDelay(static_cast<float>(i + 1) * 0.2f)
            .setTarget(icon);
    }
}
