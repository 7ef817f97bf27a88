/*
 * Shows and hides the fee notice through the master canvas, after setting its message and amount.
 * Without a game manager, UI controller or master canvas the texts are still set, but nothing is
 * shown.
 */
#include "game/agility/championship/KelUIChampionshipNotice.h"

#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UIMasterCanvas.h"

namespace {
// Show and Hide must use the same name, or the notice would not close.
constexpr const char* canvasName = "UI_ChampionshipFeeNotice";
BUI::UIMasterCanvas* Master() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm && gm->uiController ? gm->uiController->masterCanvas : nullptr;
}
}  // namespace

void KelUIChampionshipNotice::Show(const std::string& key, int goldCoins) {
    shownKey = key;
    // The message follows the language while it is shown.
    if (messageText) {
        auto* localized = messageText->gameObject().getComponent<engine::LocalizedText>();
        // The component is added once and reused, so repeated notices do not pile up translators
        // on one label.
        if (!localized) localized = messageText->gameObject().addComponent<engine::LocalizedText>(key);
        localized->setKey(key);
    }
    // An amount of 50 reads "+50".
    if (amountText) amountText->setText("+" + std::to_string(goldCoins));
    if (BUI::UIMasterCanvas* master = Master()) master->Show(canvasName, BUI::ShowCanvasMode::Additive);
}

void KelUIChampionshipNotice::Close() {
    if (BUI::UIMasterCanvas* master = Master()) master->Hide(canvasName);
}
