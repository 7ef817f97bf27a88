/*
 * Turns a training level into a bar's text, fill width and colour, skipping any part that is not
 * set. The text shows the raw level while the fill is clamped, so level 120 reads "120%" over a
 * full bar.
 */
#include "game/agility/pen/KelTrainingLevelBar.h"

#include <algorithm>
#include <string>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/pen/KelAnimalChampionshipController.h"

float KelTrainingLevelBar::FillOf(std::int32_t trainingLevel) {
    return std::clamp(static_cast<float>(trainingLevel) / 100.f, 0.f, 1.f);
}

void KelTrainingLevelBar::Render(bool firstNutrimentChecked, bool firstTrainingChecked, std::int32_t trainingLevel) const {
    if (levelText) levelText->setText(std::to_string(trainingLevel) + "%");
    if (fill)
        if (auto* r = fill->getComponent<engine::RectTransform>()) {
            // Level 45 puts the right anchor at 0.45; the zero offsets below keep the fill's edges
            // exactly on the anchors, whatever the bar's width.
            r->setAnchors({0.f, 0.f}, {FillOf(trainingLevel), 1.f});
            r->setOffsetMin({0.f, 0.f});
            r->setOffsetMax({0.f, 0.f});
        }
    if (fillImage)
        fillImage->setColor(KelAnimalChampionshipController::GetTrainingLevelBarColor(firstNutrimentChecked,
                                                                                     firstTrainingChecked, trainingLevel));
}
