#pragma once
#include <functional>

#include "engine/core/routine.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
}

// A full-screen fade to black and back that covers a change of scenery.
class KelFadeToBlackAnimation : public engine::Component {
public:
    engine::Image* BackgroundImage = nullptr;
    float animationHalfTime = 0;
    std::function<void()> onFadedToBlack;
    std::function<void()> onAnimationEnded;

    void PlayAnimation(float animationTime, std::function<void()> onFadedToBlack, std::function<void()> onAnimationEnded);

private:
    engine::Routine Fade();
    void SetAlpha(float alpha);
};
