/*
 * Shows a price and holds the two callbacks that answer it; Confirm passes on the stored price.
 * Show replaces the price and both callbacks, so SetFreePrice has to come after it: Show with 30,
 * then SetFreePrice, makes Confirm pass 0.
 */
#include "game/agility/pen/KelUIGoToDinoTrainingView.h"

#include <string>
#include <utility>

#include "engine/ui/ui_graphics.h"

void KelUIGoToDinoTrainingView::Show(int cost, std::function<void()> onCancelClicked,
                                     std::function<void(int)> onConfirmClicked) {
    confirmCost = cost;
    if (confirmCostText) confirmCostText->setText(std::to_string(cost));
    onCancel = std::move(onCancelClicked);
    onConfirm = std::move(onConfirmClicked);
}

void KelUIGoToDinoTrainingView::SetFreePrice() {
    confirmCost = 0;
    if (confirmCostText) confirmCostText->setText("0");
}

void KelUIGoToDinoTrainingView::OnCancelButtonClicked() {
    if (onCancel) onCancel();
}

void KelUIGoToDinoTrainingView::OnConfirmButtonClicked() {
    if (onConfirm) onConfirm(confirmCost);
}
