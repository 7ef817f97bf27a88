/*
 * Switches the outfit tab between its slot buttons and the select screen, showing one and hiding
 * the other, with one back handler serving both levels.
 */
#include "game/animals/KelUIPhotoModeOutfitScreen.h"

#include "engine/core/ref.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelUIOutfitSelectScreen.h"

void KelUIPhotoModeOutfitScreen::SetUp(std::function<void()> onReturnAction, KelAnimal* animal) {
    onBackClicked = std::move(onReturnAction);
    currentAnimal = animal;
    if (outfitSelectScreen) outfitSelectScreen->gameObject().setActive(false);
    if (categorySelectTab) categorySelectTab->setActive(true);
}

// The select screen's way back is OnBackButtonClicked, which finds that screen active and returns
// to the slot buttons.
void KelUIPhotoModeOutfitScreen::Open(OutfitSlot slot) {
    if (!outfitSelectScreen) return;
    if (categorySelectTab) categorySelectTab->setActive(false);
    outfitSelectScreen->gameObject().setActive(true);
    engine::Ref<KelUIPhotoModeOutfitScreen> self(this);
    outfitSelectScreen->SetUp(slot, currentAnimal, [self] {
        if (self) self->OnBackButtonClicked();
    });
}

void KelUIPhotoModeOutfitScreen::OnBackButtonClicked() {
    if (outfitSelectScreen && outfitSelectScreen->gameObject().activeSelf()) {
        outfitSelectScreen->gameObject().setActive(false);
        if (categorySelectTab) categorySelectTab->setActive(true);
        return;
    }
    // Calls a copy, so the callback may replace the member while it runs.
    if (auto back = onBackClicked) back();
}
