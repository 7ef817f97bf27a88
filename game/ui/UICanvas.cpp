/*
 * Runs a screen's elements as a group. The first enable, or an earlier direct call, builds the
 * element list and passes on the master canvas. Show and Hide then start one routine per element
 * and poll ElementState once a frame until the group has arrived. The signals frame that wait.
 */
#include "game/ui/UICanvas.h"

#include <memory>

#include "game/core/KelLogger.h"
#include "game/ui/UIMasterCanvas.h"

namespace BUI {

void UICanvas::onEnable() { ValidateUIElements(MasterCanvas); }

void UICanvas::ValidateUIElements(UIMasterCanvas* masterCanvas) {
    // Only the first call builds the list, so an element added below the canvas afterwards takes
    // no part in Show or Hide.
    if (_elements) return;
    _elements.emplace();
    for (UIElement* element : gameObject().getComponentsInChildren<UIElement>(false)) _elements->emplace_back(element);
    if (!masterCanvas) {
        KelLogger::LogError("Master Canvas is not specified!");
        return;
    }
    for (const auto& element : *_elements)
        if (element) element->MasterCanvas = masterCanvas;
}

std::vector<UIElement*> UICanvas::Elements() const {
    std::vector<UIElement*> out;
    if (_elements)
        for (const auto& element : *_elements)
            if (element) out.push_back(element.get());
    return out;
}

bool UICanvas::CheckAllElementsReachedDesiredState(UIElement::State desiredState) const {
    if (!_elements) return true;
    // Elements that have since been destroyed are skipped; otherwise one of them would keep Show
    // or Hide waiting forever.
    for (const auto& element : *_elements)
        if (element && element->ElementState != desiredState) return false;
    return true;
}

engine::Routine UICanvas::Show() {
    // Runs nested in the master canvas's routine; stop if this canvas goes away.
    const std::shared_ptr<engine::LifeToken> life = lifeToken();
    OnInAnimationStart.emit();
    if (!life->alive) co_return;
    for (UIElement* element : Elements()) startRoutine(element->AnimateIn());
    while (!CheckAllElementsReachedDesiredState(UIElement::State::Idle)) {
        co_await engine::nextFrame();
        if (!life->alive) co_return;
    }
    OnInAnimationEnd.emit();
}

engine::Routine UICanvas::Hide() {
    const std::shared_ptr<engine::LifeToken> life = lifeToken();
    OnOutAnimationStart.emit();
    // A handler of the signal may have destroyed this canvas, so the token is checked before any
    // member is touched again.
    if (!life->alive) co_return;
    // Without a list there is nothing to animate, yet the end signal is still raised to pair with
    // the start.
    if (!_elements) {
        OnOutAnimationEnd.emit();
        co_return;
    }
    // On the master canvas, so the out animations outlive this canvas's deactivation.
    engine::Component* host = MasterCanvas ? static_cast<engine::Component*>(MasterCanvas) : this;
    for (UIElement* element : Elements()) host->startRoutine(element->AnimateOut());
    while (!CheckAllElementsReachedDesiredState(UIElement::State::Hidden)) {
        co_await engine::nextFrame();
        if (!life->alive) co_return;
    }
    OnOutAnimationEnd.emit();
}

}  // namespace BUI
