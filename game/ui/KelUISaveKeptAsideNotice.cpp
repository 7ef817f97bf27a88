/*
 * Shows the notice for as long as the database controller reports a kept-aside path, polling it
 * every frame; an empty path means there is nothing to tell.
 */
#include "game/ui/KelUISaveKeptAsideNotice.h"

#include "engine/ui/ui_graphics.h"
#include "game/core/KelDatabaseController.h"
#include "game/core/KelGameManager.h"

namespace {
KelDatabaseController* controller() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm && engine::alive(gm->databaseController) ? gm->databaseController : nullptr;
}
}  // namespace

void KelUISaveKeptAsideNotice::update() {
    if (!Notice) return;
    KelDatabaseController* db = controller();
    const std::string kept = db ? db->SaveKeptAside() : std::string();
    if (PathText && !kept.empty() && PathText->text() != kept) PathText->setText(kept);
    if (Notice->activeSelf() != !kept.empty()) Notice->setActive(!kept.empty());
}

// Acknowledges at the controller as well as hiding, because update would show the notice again
// while a path is still reported.
void KelUISaveKeptAsideNotice::OnOkClicked() {
    if (KelDatabaseController* db = controller()) db->AcknowledgeSaveKeptAside();
    if (Notice) Notice->setActive(false);
}
