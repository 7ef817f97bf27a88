/*
 * Closes the feeding notice on OK through the UI controller; without one, only Click runs.
 */
#include "game/agility/pen/KelUIFinishedNutrimentView.h"

#include "game/agility/pen/AgilityPenUI.h"
#include "game/ui/KelUIController.h"

void KelUIFinishedNutrimentView::OnOkButtonClicked() {
    if (KelUIController* ui = agility_pen_ui::Ui()) ui->HideFinishedNutrimentView();
    agility_pen_ui::Click();
}
