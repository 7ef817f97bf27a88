#include "game/rescue/KelUIUpgradeCarLabel.h"

void KelUIUpgradeCarLabel::OnButtonClicked() { Clicked.invoke(); }

void KelUIUpgradeCarLabel::start() {
    if (!button || button == wiredButton_) return;
    wiredButton_ = button;
    button->addOnClick([this] { OnButtonClicked(); });
}
