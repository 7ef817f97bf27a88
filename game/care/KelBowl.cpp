/*
 * Maps a fill level linearly onto the content's local height: with heights 0.1 and 0.5, a level of
 * 0.25 gives 0.2.
 */
#include "game/care/KelBowl.h"

#include <algorithm>

void KelBowl::SetBowlContentHeight(float h) {
    if (!engine::alive(BowlContent)) return;
    const float fill = std::clamp(h, 0.f, 1.f);
    engine::Transform& t = BowlContent->transform();
    engine::Vector3 p = t.localPosition();
    p.y = _minBowlContentHeight + fill * (_maxBowlContentHeight - _minBowlContentHeight);
    t.setLocalPosition(p);
}
