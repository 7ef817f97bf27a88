#include "game/agility/championship/KelChampionshipRing.h"

#include "engine/scene/tween.h"

void KelChampionshipRing::SetScale(float scale) {
    if (scale == currentScale) return;
    // Every size of the effect grows with the scale (the discs' 7 x scale, the circles' radius of 2.6 x
    // scale), which is the whole effect scaled; it is then replayed at its new size.
    if (p) p->transform().setLocalScale(engine::Vector3{1, 1, 1} * scale);
    currentScale = scale;
    ++replays;
}

void KelChampionshipRing::SetHandActive(bool active) {
    handActive = active;
    if (!hand) return;
    hand->setActive(active);
    engine::Tweens::kill(hand);
    engine::GameObject* h = hand;
    const auto rest = [h] {
        engine::Vector3 p = h->transform().localPosition();
        p.y = 0.5f;
        h->transform().setLocalPosition(p);
    };
    rest();
    if (!active) return;
    engine::Tweens::to([h] { return h->transform().localPosition().y; },
                       [h](float y) {
                           engine::Vector3 p = h->transform().localPosition();
                           p.y = y;
                           h->transform().setLocalPosition(p);
                       },
                       0.75f, 0.3f)
        .setLoops(-1, engine::LoopType::Yoyo)
        .setTarget(h)
        .onKill(rest);
}
