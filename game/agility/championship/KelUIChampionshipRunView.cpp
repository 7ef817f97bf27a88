/*
 * Draws the state of a run: the clock, the obstacle counter with its segments, the back button and
 * the tap hint. Setup has to come first, as it builds the segments that UpdateObstaclesText fills,
 * and it may be called again for another run.
 */
#include "game/agility/championship/KelUIChampionshipRunView.h"

#include <string>

#include "engine/scene/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/championship/KelChampionshipParticipantRunData.h"

void KelUIChampionshipRunView::Setup(int obstaclesCount, std::function<void()> back) {
    onBack = std::move(back);
    if (timeText) timeText->setText("00:00:00");
    if (obstaclesStatusText) obstaclesStatusText->setText("0/" + std::to_string(obstaclesCount));
    if (partsGroup)
        for (engine::GameObject* child : partsGroup->children()) engine::GameObject::destroy(child);
    // The old segments were just destroyed, so their pointers must not stay in the list.
    parts.clear();
    // Without a group or a template there are no segments, and the counter text works alone. A
    // template that returns null is skipped.
    for (int i = 0; partsGroup && segmentTemplate && i < obstaclesCount; ++i)
        if (engine::GameObject* segment = segmentTemplate(partsGroup)) {
            segment->setActive(true);
            parts.push_back(segment);
        }
    for (engine::GameObject* segment : parts) SetPartFilled(segment, false);
    SetBackButtonActive(false);
    HideTapToRunInfo();
}

void KelUIChampionshipRunView::UpdateTimeText(float time) {
    if (timeText) timeText->setText(KelChampionshipParticipantRunData::GetTimeString(time));
}

void KelUIChampionshipRunView::UpdateObstaclesText(int checked, int total) {
    if (obstaclesStatusText) obstaclesStatusText->setText(std::to_string(checked) + "/" + std::to_string(total));
    // With 2 checked, segments 0 and 1 are filled and the rest emptied, so a lower count also
    // takes fills back.
    for (std::size_t i = 0; i < parts.size(); ++i) SetPartFilled(parts[i], static_cast<int>(i) < checked);
}

void KelUIChampionshipRunView::SetPartFilled(engine::GameObject* segment, bool filled) {
    if (!segment || segment->children().empty()) return;
    auto* fill = segment->children().front()->getComponent<engine::RectTransform>();
    if (!fill) return;
    engine::Vector2 max = fill->anchorMax();
    // The fill's width follows its right anchor: 1 spans the segment, 0 leaves no width. The
    // vertical anchor is kept.
    max.x = filled ? 1.f : 0.f;
    fill->setAnchorMax(max);
}

void KelUIChampionshipRunView::SetBackButtonActive(bool active) {
    if (backButton) backButton->setActive(active);
}

void KelUIChampionshipRunView::ShowTapToRunInfo() {
    if (!tapToRunInfo) return;
    tapToRunInfo->setActive(true);
    engine::GameObject* hint = tapToRunInfo;
    // Ends an earlier pulse, so that calling this twice does not run two tweens on the same scale.
    engine::Tweens::kill(hint);
    // Swings between normal size and 1.1, half a second each way, without an end of its own;
    // HideTapToRunInfo has to kill it. The target is what lets that kill find it.
    engine::Tweens::scale(*hint, 1.1f, 0.5f)
        .setLoops(-1, engine::LoopType::Yoyo)
        .setTarget(hint)
        .onKill([hint] { hint->transform().setLocalScale({1, 1, 1}); });
}

void KelUIChampionshipRunView::HideTapToRunInfo() {
    if (!tapToRunInfo) return;
    tapToRunInfo->setActive(false);
    engine::Tweens::kill(tapToRunInfo);
}

void KelUIChampionshipRunView::OnBackClicked() {
    if (onBack) onBack();
}
