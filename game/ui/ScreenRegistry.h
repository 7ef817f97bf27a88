#pragma once
// The screens of the main interface, one row each: what the screen controller, the interface builder and the
// master canvas's answer layer know of a screen comes from its row.
//
// Adding a screen takes three steps:
//  1. Its row, in ScreenRegistry.cpp: its `UIScreen` (a screen that becomes the active one adds its value at the
//     end of the list in UIScreen.h; a popup over the active screen has none), its canvas, the room that builds
//     it, its builder, its component, its show and hide steps, and whether it must be answered.
//  2. Its class: the screen's component, in the room that builds it (game/<room>/KelUI<Name>.h and .cpp), with
//     the field of KelUIController that holds it and the controller's operations that open and close it.
//  3. Its builder function: a static member of the room's interface builder (`<Room>UIBuilder::Build<Name>`),
//     which fills the canvas and hands the component to the controller's field.
// The interface builder makes every row's canvas (under the answer layer when it must be answered) and runs
// its builder; the registry's tests check that each row's canvas and component are there once it has run.
#include <optional>
#include <span>
#include <string_view>

#include "game/ui/UIScreen.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine
class KelUIController;

// The room of the game that builds a screen (its folder under game/).
enum class ScreenRoom { Ui, Animals, Care, Shelter, Economy, Rescue, Agility, Core, Services };

// One screen of the main interface.
struct ScreenRow {
    using Builder = void (*)(engine::GameObject* canvas, KelUIController& ui);
    using Step = void (*)(KelUIController& ui);
    using ComponentOf = engine::Component* (*)(const KelUIController& ui);

    // The value it makes active; none for a popup shown over the active screen.
    std::optional<UIScreen> screen = std::nullopt;
    // Its canvas under the master canvas ("UI_ShelterMenu"); null for a screen that shows through its own
    // component, on a root canvas of its own, or only names a placement.
    const char* canvas = nullptr;
    // The room that builds it (or will, for a screen a later feature brings).
    ScreenRoom room = ScreenRoom::Ui;
    // Fills its canvas and sets its component; null while the screen is not built.
    Builder build = nullptr;
    // The controller's field holding its component; null where it has none.
    ComponentOf component = nullptr;
    // Opens it without a subject, as navigating back to it does; null where opening needs a subject.
    Step show = nullptr;
    // Closes it when it is the active screen and another one opens (`KelUIController::HideActiveMenu`);
    // null where the next screen's show covers it.
    Step hide = nullptr;
    // It lies in the master canvas's answer layer, above every other canvas, and a backdrop blocks what is
    // under it until one of its buttons answers it.
    bool mustBeAnswered = false;

    // False for a screen that a later feature builds: opening it only logs.
    bool Built() const { return build != nullptr || component != nullptr; }
};

// The table of screens, looked up by value or by canvas name.
class ScreenRegistry {
public:
    // Every row: first one per `UIScreen` in value order, then the popups.
    static std::span<const ScreenRow> Rows();
    // The row of a screen value; null outside the enumeration.
    static const ScreenRow* Of(UIScreen screen);
    // The row whose canvas has that name; none for a name no row has.
    static const ScreenRow* OfCanvas(std::string_view canvasName);
};
