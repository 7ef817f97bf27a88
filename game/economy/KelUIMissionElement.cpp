/*
 * Draws a mission into its row and supplies the screen point from which the reward coins take off.
 * SetUp can be called again on the same row: it sets both the completed and the unfinished look
 * each time, so nothing of the previous mission remains.
 */
#include "game/economy/KelUIMissionElement.h"

#include <string>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/economy/KelMission.h"
#include "game/ui/KelUIBar.h"

void KelUIMissionElement::SetUp(KelMission* mission) {
    currentMission = mission;
    if (!mission) {
        // A slot without a mission hides its whole row.
        gameObject().setActive(false);
        return;
    }
    gameObject().setActive(true);
    const bool done = mission->IsCompleted;
    const engine::Color white(1, 1, 1, 1);
    if (missionNameText) {
        missionNameText->setText(mission->Name());
        missionNameText->setColor(done ? CompletedColor : white);
    }
    if (progressBar) {
        progressBar->gameObject().setActive(!done);
        if (!done) progressBar->SetProperBarLengthAndColor(mission->CurrentAmount, mission->amountToComplete);
    }
    if (missionCompletedLabel) missionCompletedLabel->setActive(done);
    if (rewardAmountText) {
        rewardAmountText->setText(std::to_string(mission->rewardAmount));
        rewardAmountText->setColor(done ? CompletedColor : white);
    }
    if (amountText) {
        amountText->gameObject().setActive(!done);
        amountText->setText(std::to_string(mission->CurrentAmount) + "/" + std::to_string(mission->amountToComplete));
    }
}

engine::Vector2 KelUIMissionElement::CoinSpawnPosition() {
    // The point (0, 0) means not cached yet. If the icon is missing, that value is returned and
    // the search is repeated on the next call; once found, the point does not follow later
    // movement of the row.
    if (_coinSpawnPosition.x == 0 && _coinSpawnPosition.y == 0) {
        engine::GameObject* icon = gameObject().find("Content/CoinIcon");
        auto* rect = icon ? icon->getComponent<engine::RectTransform>() : nullptr;
        if (rect) _coinSpawnPosition = rect->screenCenter();
    }
    return _coinSpawnPosition;
}
