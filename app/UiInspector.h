#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class GameObject;
class InputField;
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
    // The elements a player can see on the active canvases: controls, and
    // texts that are not empty and not fully transparent.
    static nlohmann::ordered_json VisibleElements();
    // The one text field a player could type into now (shown, interactable,
    // not covered); nullptr with the reason in `why` when there is none or
    // more than one.
    static engine::InputField* TextField(std::string& why);
    // The shelter's build state: every build-menu item with its owned amount, the
    // applied decoration of each paint category, the build badge, the decay intervals,
    // and every pen and cage upgrade slot with its option and the screen point a
    // `touch` picks it at (null while its camera does not see it).
    static nlohmann::ordered_json ShelterState();
};
