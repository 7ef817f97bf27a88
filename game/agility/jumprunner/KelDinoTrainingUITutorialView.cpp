/*
 * Plays one of three looping hand hints, each with its own group of objects. Showing a hint leaves
 * only its group active, records the stage in shown_ and replaces the loop in the shared sequence,
 * so one hint animates at a time. The single-tap hints share PlayTap, while the double tap builds
 * its own timeline. Hide, the separate hide methods and onDisable all stop that same sequence.
 */
#include "game/agility/jumprunner/KelDinoTrainingUITutorialView.h"

namespace {
void SetScale(engine::GameObject* o, float s) {
    if (o) o->transform().setLocalScale({s, s, s});
}
// Dereferences the object, so callers check for null first.
engine::Tween Grow(engine::GameObject* o, float duration) {
    return engine::Tweens::scale(*o, 1.f, duration).setEase(engine::Ease::OutCubic);
}
}  // namespace

void KelDinoTrainingUITutorialView::Show(Stages stage) {
    gameObject().setActive(true);
    switch (stage) {
        case Stages::TapToJump: ShowTapToJump(); break;
        case Stages::DoubleTapToJumpHigher: ShowDoubleTapToJumpHigher(); break;
        case Stages::TapToStart: ShowTapToStart(); break;
    }
}

void KelDinoTrainingUITutorialView::Hide() {
    sequence.kill();
    shown_ = -1;
    gameObject().setActive(false);
}

void KelDinoTrainingUITutorialView::onDisable() { sequence.kill(); }

// A null group matches none of the existing ones and so hides all three.
void KelDinoTrainingUITutorialView::Only(engine::GameObject* group) {
    for (engine::GameObject* g : {tapToStartGroup.get(), tapToJumpGroup.get(), doubleTapToJumpHigherGroup.get()})
        if (g) g->setActive(g == group);
}

// One tap: the hand presses in (0-0.3 s to 0.75) while the circle grows (0.25-0.65 s) and goes at
// 0.55 s; the hand lifts back (0.55-0.85 s); a pause closes the 1 s loop.
void KelDinoTrainingUITutorialView::PlayTap(engine::GameObject* circle, engine::GameObject* hand, bool unscaled) {
    sequence.kill();
    // The old loop is already stopped here, so with a part missing the group stays visible but
    // still.
    if (!circle || !hand) return;
    // A loop killed midway may have left the hand pressed in, so its scale is reset.
    SetScale(hand, 1.f);
    engine::Sequence s = engine::Tweens::sequence();
    // Runs at the start of every loop, since the previous pass left the circle inactive and
    // enlarged.
    s.insertCallback(0.f, [circle] {
        circle->setActive(true);
        SetScale(circle, 0.f);
    });
    s.insert(0.f, engine::Tweens::scale(*hand, 0.75f, 0.3f));
    s.insert(0.25f, Grow(circle, 0.4f));
    s.insertCallback(0.55f, [circle] { circle->setActive(false); });
    s.insert(0.55f, engine::Tweens::scale(*hand, 1.f, 0.3f));
    // Does nothing itself but lengthens the sequence: the last tween ends at 0.85 s, so the hand
    // rests 0.15 s before the restart.
    s.insertCallback(1.0f, [] {});
    s.setLoops(-1, engine::LoopType::Restart).setUnscaled(unscaled).setTarget(&gameObject());
    sequence = s;
}

void KelDinoTrainingUITutorialView::ShowTapToStart() {
    Only(tapToStartGroup.get());
    shown_ = static_cast<int>(Stages::TapToStart);
    PlayTap(tapToStartCircle.get(), tapToStartHand.get(), false);
}

void KelDinoTrainingUITutorialView::ShowTapToJump() {
    Only(tapToJumpGroup.get());
    shown_ = static_cast<int>(Stages::TapToJump);
    PlayTap(tapToJumpCircle.get(), tapToJumpHand.get(), true);
}

// Two taps: the hand presses, lifts a little and presses again, each circle growing after its press.
void KelDinoTrainingUITutorialView::ShowDoubleTapToJumpHigher() {
    Only(doubleTapToJumpHigherGroup.get());
    shown_ = static_cast<int>(Stages::DoubleTapToJumpHigher);
    // PlayTap is not used here, so the previous loop has to be stopped by hand.
    sequence.kill();
    engine::GameObject* hand = doubleTapToJumpHigherHand.get();
    engine::GameObject* first = doubleTapToJumpHigherCircle0.get();
    engine::GameObject* second = doubleTapToJumpHigherCircle1.get();
    if (!hand || !first || !second) return;
    SetScale(hand, 1.f);
    engine::Sequence s = engine::Tweens::sequence();
    s.insertCallback(0.f, [first, second] {
        for (engine::GameObject* c : {first, second}) {
            c->setActive(true);
            SetScale(c, 0.f);
        }
    });
    // The hand reaches 0.75 at 0.3 s, lifts to 0.85 by 0.4 s, is back at 0.75 by 0.5 s, holds
    // there until 0.75 s and is fully lifted at 1.05 s.
    s.insert(0.f, engine::Tweens::scale(*hand, 0.75f, 0.3f));
    s.insert(0.3f, engine::Tweens::scale(*hand, 0.85f, 0.1f));
    s.insert(0.4f, engine::Tweens::scale(*hand, 0.75f, 0.1f));
    s.insert(0.75f, engine::Tweens::scale(*hand, 1.f, 0.3f));
    s.insert(0.25f, Grow(first, 0.4f));
    s.insertCallback(0.65f, [first] { first->setActive(false); });
    // The second circle starts 0.2 s after the first, so both are visible from 0.45 to 0.65 s.
    s.insert(0.45f, Grow(second, 0.4f));
    s.insertCallback(0.85f, [second] { second->setActive(false); });
    // Extends the loop to 1.2 s, a 0.15 s rest after the hand has lifted.
    s.insertCallback(1.2f, [] {});
    s.setLoops(-1, engine::LoopType::Restart).setUnscaled(true).setTarget(&gameObject());
    sequence = s;
}

// Leaves the view itself active, unlike Hide. The sequence is shared, so this stops whichever hint
// is playing.
void KelDinoTrainingUITutorialView::HideTapToStart() {
    if (tapToStartGroup) tapToStartGroup->setActive(false);
    sequence.kill();
}
void KelDinoTrainingUITutorialView::HideTapToJump() {
    if (tapToJumpGroup) tapToJumpGroup->setActive(false);
    sequence.kill();
}
void KelDinoTrainingUITutorialView::HideDoubleTapToJumpHigher() {
    if (doubleTapToJumpHigherGroup) doubleTapToJumpHigherGroup->setActive(false);
    sequence.kill();
}
