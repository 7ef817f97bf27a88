#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/ui/UIElement.h"

namespace BUI {

class UIMasterCanvas;

// One screen under the master canvas: animates all its elements in or out
// and reports when they have arrived.
class UICanvas : public engine::Component {
public:
    engine::Signal<> OnInAnimationStart;
    engine::Signal<> OnInAnimationEnd;
    engine::Signal<> OnOutAnimationStart;
    engine::Signal<> OnOutAnimationEnd;

    // Set by the master canvas when it collects its canvases.
    UIMasterCanvas* MasterCanvas = nullptr;

    // The name the master canvas finds the canvas by.
    const std::string& CanvasName() const { return _canvasName; }
    void SetCanvasName(std::string name) { _canvasName = std::move(name); }

    // Builds the element list once (this object and its active descendants)
    // and hands every element the master canvas.
    void ValidateUIElements(UIMasterCanvas* masterCanvas);

    // Raises OnInAnimationStart, animates every element in and raises
    // OnInAnimationEnd once all are Idle.
    engine::Routine Show();
    // Raises OnOutAnimationStart, animates every element out (on the master
    // canvas) and raises OnOutAnimationEnd once all are Hidden. Leaves the
    // canvas object active.
    engine::Routine Hide();

    // True when every element is in `desiredState` (true without elements).
    bool CheckAllElementsReachedDesiredState(UIElement::State desiredState) const;

    // True once the element list was built.
    bool HasElementList() const { return _elements.has_value(); }
    // The live elements of the list, in hierarchy order (empty before it is built).
    std::vector<UIElement*> Elements() const;

protected:
    void onEnable() override;

private:
    std::string _canvasName = "Blank Canvas";
    std::optional<std::vector<engine::Ref<UIElement>>> _elements;
};

}  // namespace BUI
