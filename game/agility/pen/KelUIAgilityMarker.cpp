/*
 * Animates the marker's appearance and switches it between a normal and a locked look. SetDefault
 * and SetGray both go through SetGrey for the pictures, then record the look in a flag that
 * Relabel reads. Relabel also runs on a language change, so the label has to be derivable from
 * that flag alone.
 */
#include "game/agility/pen/KelUIAgilityMarker.h"

#include "engine/core/smooth_damp.h"
#include "engine/core/time.h"
#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/pen/KelUITrainForAgilityChampionship.h"

void KelUIAgilityMarker::onEnable() {
    startRoutine(PopIn());
    // The label follows the language while the map is open.
    if (!languageListener.connected()) languageListener = engine::Localization::onLanguageChanged([this] { Relabel(); });
}

// Grows the marker from 0 to 1 over several frames. Damping slows down near its target, so it aims
// past 1 and is cut off on reaching it; the last line removes the overshoot, for example 1.02 back
// to 1.
engine::Routine KelUIAgilityMarker::PopIn() {
    engine::Transform& t = gameObject().transform();
    t.setLocalScale({0.f, 0.f, 0.f});
    float velocity = 0.f;
    while (t.localScale().x < 1.f) {
        const float s = engine::smoothDamp(t.localScale().x, PopTarget, velocity, PopSmoothTime, engine::Time::deltaTime());
        t.setLocalScale({s, s, s});
        if (s >= 1.f) break;
        co_await engine::nextFrame();
    }
    t.setLocalScale({1.f, 1.f, 1.f});
}

void KelUIAgilityMarker::SetGrey(bool grey) {
    // The normal look is read once, before the first change. Reading it again later could pick up
    // the grey pictures as the normal ones.
    if (!lookKept) {
        backgroundSprite = backgroundImage ? backgroundImage->spriteName() : std::string();
        buttonSprite = buttonImage ? buttonImage->spriteName() : std::string();
        if (cupImage) cupColor = cupImage->color();
        lookKept = true;
    }
    for (engine::Image* image : {backgroundImage, cupImage, buttonImage})
        if (image) image->setMaterialFloat(grayUIMaterial, grey ? 1.f : 0.f);
    if (backgroundImage) backgroundImage->setSpriteName(grey ? graySprite : backgroundSprite);
    if (buttonImage) buttonImage->setSpriteName(grey ? graySprite : buttonSprite);
    if (cupImage) cupImage->setColor(grey ? grayTint : cupColor);
    if (padlock) padlock->setActive(grey);
}

void KelUIAgilityMarker::SetDefault() {
    SetGrey(false);
    // The flag must be set before Relabel, which picks the text by it.
    gray = false;
    Relabel();
}

void KelUIAgilityMarker::SetGray() {
    SetGrey(true);
    gray = true;
    Relabel();
    if (unlockAtText) unlockAtText->gameObject().setActive(true);
}

void KelUIAgilityMarker::Relabel() {
    if (!unlockAtText) return;
    if (!gray) {
        unlockAtText->setText(engine::Localization::get("UI.TAKE_PART"));
        return;
    }
    std::string text = engine::Localization::get("UI.UNLOCK_AT_LEVEL");
    // Only the first "{X}" is replaced, its 3 characters giving way to the level; a translation
    // without it is shown as it is.
    if (const auto at = text.find("{X}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(KelUITrainForAgilityChampionship::UnlockLevel));
    unlockAtText->setText(text);
}
