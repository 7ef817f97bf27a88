#pragma once
#include <string>

namespace engine {
class HeadlessDriver;
}

// The driver's `walkto`: walks the first-person body to a scene object and aims the crosshair at it.
class FirstPersonWalker {
public:
    // PATH's first name is any shown object of the scene (the nearest where several match; a name ending
    // in '*' matches every name that begins so), the rest its children. Turns the view toward it, holds W
    // until the body is near, then aims at it. "" when the crosshair rests on it, else why not.
    static std::string WalkTo(const std::string& path, engine::HeadlessDriver& driver);
    // Simulated seconds a walk may take.
    static constexpr double MaxSeconds = 40.0;
};
