#pragma once
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/scene/tween.h"

namespace engine {
class TextLabel;
}

// A count-down: counts, counts - 1, ..., 1, then "GO!", each number growing in and fading out.
class KelDinoTrainingUICountingView : public engine::Component {
public:
    engine::Ref<engine::TextLabel> countingDownText;

    /// Activates the view and plays the count-down, `eachDuration` seconds a number.
    void Show(int counts, float eachDuration);
    void Hide();
    /// The running count-down.
    engine::Sequence sequence;

protected:
    void onDisable() override;
};
