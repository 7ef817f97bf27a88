/*
 * Animates the explanation's elements in and, on continue, closes the view before telling its
 * listeners.
 */
#include "game/rescue/catch/CatchMinigameUITutorialView.h"

#include "engine/core/messenger.h"
#include "game/rescue/catch/CatchMinigameAnimalEvents.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIElement.h"

void CatchMinigameUITutorialView::Hook() {
    // Inactive elements are collected too, so this works while the view is still switched off.
    uiElements = gameObject().getComponentsInChildren<BUI::UIElement>(true);
    if (continueButton) continueButton->OnClick.connect([this] {
        Hide();
        ContinueButtonClicked.emit();
    });
}

void CatchMinigameUITutorialView::Show() {
    // Has to come first, as the loop passes over elements that are not active.
    gameObject().setActive(true);
    for (BUI::UIElement* e : uiElements)
        if (e && e->isActiveAndEnabled()) e->startRoutine(e->AnimateIn());
}

void CatchMinigameUITutorialView::Hide() {
    engine::Messenger::global().publish(CatchMinigameCloseTutorialViewEvent{});
    gameObject().setActive(false);
}
