/*
 * Keeps the "level/highest" texts in step with the car. Both components format through one
 * function and refresh on the level-changed message while they are enabled. The label also turns a
 * tap on its button into its own signal.
 */
#include "game/rescue/car/KelUIUpgradeCarLabel.h"

#include "engine/ui/ui_graphics.h"
#include "game/core/KelGameManager.h"
#include "game/rescue/car/KelCarController.h"

std::string CarLevelFraction(int levelOffset) {
    KelGameManager* gm = KelGameManager::instance.get();
    const KelCarController* car = gm ? gm->carController : nullptr;
    if (!car) return "0/0";
    // The offset moves only the first number: at level 3 of 5 an offset of 1 gives "4/5".
    return std::to_string(car->CarLevel() + levelOffset) + "/" + std::to_string(car->CarLevelMax());
}

void KelUIUpgradeCarLabel::UpdateLevelText() {
    if (levelText) levelText->setText(CarLevelFraction());
}

void KelUIUpgradeCarLabel::OnClick() { Clicked.emit(); }

void KelUIUpgradeCarLabel::Wire() {
    // Wire runs from both onEnable and start, so an active subscription is kept instead of adding
    // another.
    if (!levelChanged_.active())
        levelChanged_ = engine::Messenger::global().subscribe<CarLevelChangedEvent>(
            [this](const CarLevelChangedEvent&) { UpdateLevelText(); });
    UpdateLevelText();
    // An unchanged, connected button needs nothing. One that was set late or replaced differs from
    // the remembered pointer and is wired below.
    if (button == wiredButton_ && click_.connected()) return;
    click_.disconnect();
    wiredButton_ = button;
    if (button) click_ = button->onClick().connect([this] { OnClick(); });
}

void KelUIUpgradeCarLabel::onEnable() { Wire(); }
void KelUIUpgradeCarLabel::start() { Wire(); }

void KelUIUpgradeCarLabel::onDisable() {
    levelChanged_.reset();
    click_.disconnect();
    wiredButton_ = nullptr;
}

void KelUICarUpgradeListener::UpdateCarLevelText() {
    if (text) text->setText(CarLevelFraction());
}

void KelUICarUpgradeListener::onEnable() {
    levelChanged_ = engine::Messenger::global().subscribe<CarLevelChangedEvent>(
        [this](const CarLevelChangedEvent&) { UpdateCarLevelText(); });
    UpdateCarLevelText();
}

void KelUICarUpgradeListener::onDisable() { levelChanged_.reset(); }
