/*
 * Fills the news title and message from localization keys and passes the OK press to the UI
 * controller; without a game manager or UI controller the press does nothing.
 */
#include "game/economy/KelUINewsScreen.h"

#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"

void KelUINewsScreen::SetUp() {
    if (TitleTextBox) TitleTextBox->setText(engine::Localization::get("UI.NEWSTITLE"));
    if (MessageTextBox) MessageTextBox->setText(engine::Localization::get("UI.NEWSMESSAGE"));
}

void KelUINewsScreen::OnOkButtonClicked() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->uiController) gm->uiController->HideNewsScreen();
}
