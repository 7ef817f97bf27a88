/*
 * Builds one tween sequence out of equal slots, one for each number and a last one for the
 * localized "GO!". With counts 3 and d 1 the slots start at 0, 1, 2 and 3 s and the sequence ends
 * at 4 s.
 */
#include "game/agility/jumprunner/KelDinoTrainingUICountingView.h"

#include <string>

#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"

void KelDinoTrainingUICountingView::Show(int counts, float d) {
    gameObject().setActive(true);
    // Stops an earlier count-down, which would otherwise write to the same label.
    sequence.kill();
    engine::TextLabel* text = countingDownText.get();
    if (!text) return;
    engine::GameObject* o = &text->gameObject();
    engine::Sequence s = engine::Tweens::sequence();
    const auto part = [&](float at, std::string label) {
        // Captures by value because the callback runs after Show has returned. Zero scale and
        // alpha give the tweens below their starting point.
        s.insertCallback(at, [text, o, label] {
            text->setText(label);
            o->transform().setLocalScale({0, 0, 0});
            engine::Color c = text->color();
            c.a = 0;
            text->setColor(c);
        });
        s.insert(at, engine::Tweens::scale(*o, 1.f, 0.75f * d));
        const auto alpha = [text] { return text->color().a; };
        const auto setAlpha = [text](float a) {
            engine::Color c = text->color();
            c.a = a;
            text->setColor(c);
        };
        s.insert(at, engine::Tweens::to(alpha, setAlpha, 1.f, 0.75f * d));
        s.insert(at + 0.75f * d, engine::Tweens::to(alpha, setAlpha, 0.f, 0.25f * d));
    };
    float at = 0;
    for (int n = counts; n >= 1; --n, at += d) part(at, std::to_string(n));
    part(at, engine::Localization::get("UI.GO") + "!");
    // Completion switches off only the label; the view stays active until Hide.
    s.onStart([o] { o->setActive(true); }).onComplete([o] { o->setActive(false); }).setTarget(&gameObject());
    sequence = s;
}

void KelDinoTrainingUICountingView::Hide() { gameObject().setActive(false); }
void KelDinoTrainingUICountingView::onDisable() { sequence.kill(); }
