#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class GameObject;
}

// Finds interface elements by path and describes what is on screen, for the
// script driver.
class UiInspector {
public:
    // The object named by a "/"-separated path: the first segment names any
    // object of the loaded scenes (inactive ones included), the rest its children.
    static engine::GameObject* Find(const std::string& path);
    // Why a tap on the object at `path` cannot press it; empty when it can.
    static std::string WhyNotPressable(const std::string& path);
    // The visible elements (buttons and other controls, texts) of the active canvases.
    static nlohmann::ordered_json VisibleElements();
    // The shelter's build state: every build-menu item with its owned amount, the
    // applied decoration of each paint category, the build badge, the decay intervals,
    // and every pen and cage upgrade slot with its option and the screen point a
    // `touch` picks it at (null while its camera does not see it).
    static nlohmann::ordered_json ShelterState();
};
