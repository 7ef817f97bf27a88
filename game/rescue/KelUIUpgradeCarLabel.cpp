/*
 * Forwards taps on the label's button to Clicked, without connecting an unchanged button twice.
 */
#include "game/rescue/KelUIUpgradeCarLabel.h"

void KelUIUpgradeCarLabel::OnButtonClicked() { Clicked.emit(); }

void KelUIUpgradeCarLabel::start() {
    if (!button || button == wiredButton_) return;
    wiredButton_ = button;
    button->onClick().connect([this] { OnButtonClicked(); });
}
