#pragma once
#include <string>

#include "game/care/KelTool.h"

// A broom of the clean minigame; its paint values go to the clean paint sphere.
class KelBroom : public KelTool {
public:
    using KelTool::KelTool;

    float _opacity = 1;
    engine::Vector3 _scale{5, 5, 1};
    float _radius = 0.08f;
    float _hardness = 0.5f;
    std::string _audioClipName;

    float Opacity() const { return _opacity; }
    engine::Vector3 Scale() const { return _scale; }
    float Radius() const { return _radius; }
    float Hardness() const { return _hardness; }
    const std::string& AudioClipName() const { return _audioClipName; }
};
