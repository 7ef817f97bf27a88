#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

// Copies one image's colour to other images and texts every frame.
class FollowImageColor : public engine::Component {
public:
    engine::Ref<engine::Image> ColorSource;
    std::vector<engine::Ref<engine::Image>> ColorTargetImages;
    std::vector<engine::Ref<engine::TextLabel>> ColorTargetText;

protected:
    void update() override;
};
