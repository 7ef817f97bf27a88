#pragma once
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/scene/tween.h"

namespace engine {
class Image;
}

// Sweeps a shine across an image: "_ShineLocation" waits Delay at 0, then
// runs to 1 over Duration, again and again. Every image keeps its own
// material values, so shines on images sharing a look stay independent.
class KelShine : public engine::Component {
public:
    enum class Types { Image = 0 };

    static constexpr const char* shineLocationPropertyId = "_ShineLocation";

    Types Type = Types::Image;
    float Duration = 1;
    float Delay = 0;
    engine::Ref<engine::Image> image;  // the image on this object, taken when first enabled
    engine::Sequence sequence;

protected:
    void onEnable() override;
    void onDisable() override;
};
