/*
 * Closes the full-pen notice on OK through the UI controller; without one, only Click runs.
 */
#include "game/agility/pen/KelUINoEmptyAgilitySlotView.h"

#include "game/agility/pen/AgilityPenUI.h"
#include "game/ui/KelUIController.h"

void KelUINoEmptyAgilitySlotView::OnOkButtonClicked() {
    agility_pen_ui::Click();
    if (KelUIController* ui = agility_pen_ui::Ui()) ui->HideNoEmptyAgilitySlotView();
}
