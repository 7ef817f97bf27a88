#pragma once
#include <functional>

namespace engine {
class GameObject;
}
class KelUIAgilityMarker;
class KelUIController;
class KelUINewsletterChampionshipElement;

// Builds the agility pen's screens (the editor's interface data); each fills its canvas and hands its
// component to the screen controller.
class AgilityUIBuilder {
public:
    static void BuildTrainForAgilityChampionship(engine::GameObject* canvas, KelUIController& ui);
    static void BuildSelectNutrimentView(engine::GameObject* canvas, KelUIController& ui);
    static void BuildFinishedNutrimentView(engine::GameObject* canvas, KelUIController& ui);
    static void BuildNoEmptyAgilitySlotView(engine::GameObject* canvas, KelUIController& ui);
    static void BuildChampionshipCageAnimalDetails(engine::GameObject* canvas, KelUIController& ui);
    static void BuildChampionshipAnimalsView(engine::GameObject* canvas, KelUIController& ui);
    static void BuildGoToChampionshipView(engine::GameObject* canvas, KelUIController& ui);
    static void BuildGoToDinoTrainingView(engine::GameObject* canvas, KelUIController& ui);
    // The parts the rescue map and the newsletter's lost-pets tab place among their own.
    // The marker, tappable all over when `onClicked` is given.
    static KelUIAgilityMarker* BuildAgilityMarker(engine::GameObject* parent, std::function<void()> onClicked = nullptr);
    static KelUINewsletterChampionshipElement* BuildNewsletterChampionshipElement(engine::GameObject* parent);
};
