#pragma once
#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace engine {
class TextLabel;
}

namespace _SCRIPTS::Tamsk {

// Price label of the minigames' skip-for-gold button.
class SkipForGoldButtonGoldText : public engine::Component {
public:
    // Gold coins a skip costs, as shown.
    static constexpr const char* SkipPriceText = "3";

    engine::Ref<engine::TextLabel> text;  // the label on this object when unset

protected:
    void onEnable() override;
};

}  // namespace _SCRIPTS::Tamsk
