#pragma once
#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace engine {
class LayoutElement;
}

// Lets the content's layout element grow up to the own element's preferred
// width, then holds it there: the higher priority wins the layout.
class LayoutMaxWidthHelper : public engine::Component {
public:
    engine::Ref<engine::LayoutElement> layoutElement;  // own element; its preferred width is the cap
    engine::Ref<engine::LayoutElement> other;          // the content's element

    // Sets the own element's priority above or below the content's.
    void UpdatePriority();

protected:
    void onEnable() override;
    void lateUpdate() override;
};
