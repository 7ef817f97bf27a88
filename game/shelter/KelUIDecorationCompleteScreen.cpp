/*
 * Fills the completion panel with a title, a line naming what was built and its bonus, and keeps
 * the action for the confirm button. The overloads for a build menu item and for a slot option
 * reduce their argument to plain values; the third overload writes the labels, stores the action
 * and plays the sound.
 */
#include "game/shelter/KelUIDecorationCompleteScreen.h"

#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelCustomisationOption.h"
#include "game/shelter/KelDecorationItem.h"
#include "game/shelter/KelEquipmentItem.h"
#include "game/shelter/ShelterScreenText.h"
#include "game/ui/KelUIController.h"

using engine::Localization;

void KelUIDecorationCompleteScreen::ShowScreen(KelBuildMenuItem* item) {
    if (!item) return;
    auto* equipment = dynamic_cast<KelEquipmentItem*>(item);
    // Only equipment with an AmountToPurchase of 2 or more takes the stage text; everything else
    // uses the main description.
    const std::string subType = item->AmountToPurchase < 2 || !equipment ? item->MainDescription()
                                                                          : equipment->GetMainDecriptionForNextStage();
    // The stage just built, not the next one on offer.
    const int bonus = equipment ? equipment->OwnedStageBonus() : item->Bonus();
    ShowScreen(item->Category, Localization::get(item->Name), subType, bonus, item->StatType, nullptr);
}

void KelUIDecorationCompleteScreen::ShowScreen(const KelCustomisationOption* option, std::function<void()> confirm) {
    if (!option) return;
    ShowScreen(BuildMenuCategory::Decorations, Localization::get("UI.UPGRADE"), Localization::get(option->NameKey),
               option->StatBonus, option->StatType, std::move(confirm));
}

void KelUIDecorationCompleteScreen::ShowScreen(BuildMenuCategory category, const std::string& type,
                                               const std::string& subType, int bonus, StatType stat,
                                               std::function<void()> confirm) {
    if (TitleText)
        TitleText->setText(category == BuildMenuCategory::Equipment ? Localization::get("UI.EQUIPMENTCOMPLETETITLE")
                           : category == BuildMenuCategory::Decorations
                               ? Localization::get("UI.DECORATIONCOMPLETETITLE")
                               : std::string{});
    if (BuildingInfoText)
        BuildingInfoText->setText(Localization::get("UI.DECORATIONCOMPLETECONTENT") + "\n" + type + " - " + subType);
    // Only an exact 0 reads as no effect; a negative bonus still goes through BonusLine.
    if (BonusInfoText)
        BonusInfoText->setText(bonus == 0 ? Localization::get("UI.NOSPECIALEFFECTS")
                                          : Localization::get("UI.BONUSEFFECT") + " " +
                                                sheltertext::BonusLine(bonus, stat));
    // An empty function tests false, so the nullptr passed for build menu items selects the
    // default action. That action looks up the game manager when the button is pressed, not when
    // the screen is shown.
    onConfirm = confirm ? std::move(confirm) : [] {
        KelGameManager* gm = KelGameManager::instance.get();
        if (!gm || !gm->uiController) return;
        gm->uiController->HideBuildCageScreen();
        gm->uiController->ShowShelterMenu();
    };
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->audioController) gm->audioController->PlaySFXThreadSafe("ActionComplete01");
}

void KelUIDecorationCompleteScreen::OnConfirmButtonClicked() {
    // Running a copy keeps the callable alive even if the action shows this screen again and so
    // overwrites onConfirm.
    auto confirm = onConfirm;
    if (confirm) confirm();
}
