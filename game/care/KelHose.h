/*
 * Holds the settings of one hose as public fields with defaults, each paired with a getter that
 * returns the field's current value.
 */
#pragma once
#include <string>

#include "game/care/KelTool.h"

// A hose of the wash minigame: the paint sphere of its droplets and its particle stream.
class KelHose : public KelTool {
public:
    using KelTool::KelTool;

    // Channels are 8-bit values divided by 255, so the alpha of 22 becomes about 0.086, nearly
    // transparent.
    static constexpr engine::Color DefaultColor{134.f / 255.f, 168.f / 255.f, 164.f / 255.f, 22.f / 255.f};

    float _opacity = 1;
    // Flat along z: 4.375 / 50 = 0.0875.
    engine::Vector3 _scale{4.375f, 4.375f, 0.0875f};
    float _radius = 0.1f;
    float _hardness = 0.3f;
    float _emitterConeAngle = 1;
    float _emitterConeRadius = 0.01f;
    float _particleStartSpeed = 4.2f;
    engine::Color _trailsColor = DefaultColor;
    std::string _audioClipName = "Wash01";

    float Opacity() const { return _opacity; }
    engine::Vector3 Scale() const { return _scale; }
    float Radius() const { return _radius; }
    float Hardness() const { return _hardness; }
    float EmitterConeAngle() const { return _emitterConeAngle; }
    float EmitterConeRadius() const { return _emitterConeRadius; }
    float ParticleStartSpeed() const { return _particleStartSpeed; }
    engine::Color TrailsColor() const { return _trailsColor; }
    // Returns a reference to the field, so it is valid only as long as the hose.
    const std::string& AudioClipName() const { return _audioClipName; }
};
