#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/tutorial/KelTutorialStep.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

// The tutorial overlay on the canvas "UI_TutorialScreen": a Frame step is a panel
// with a title, a text and an OK button; a Box step dims the screen, shows a copy
// of one real element over the dimming, points at it with a text box and an
// arrow, and hands the press on the copy to the real element.
class KelUITutorial : public engine::Component {
public:
    // Canvas units per unit of the step offsets.
    static constexpr float PixelsPerUnit = 100.f;
    // Dimming alpha once the fade is done.
    static constexpr float BackgroundAlpha = 175.f / 255.f;
    static constexpr float FadeSeconds = 0.5f;

    // Set in the scene.
    engine::Image* Background = nullptr;
    engine::GameObject* FrameTutorial = nullptr;
    engine::TextLabel* FrameTutorialTitleText = nullptr;
    engine::TextLabel* FrameTutorialContentText = nullptr;
    engine::GameObject* BoxTutorial = nullptr;
    engine::GameObject* LeftBoxArrow = nullptr;
    engine::GameObject* RightBoxArrow = nullptr;
    engine::GameObject* BottomBoxArrow = nullptr;
    engine::GameObject* TopBoxArrow = nullptr;
    engine::GameObject* MultipleBottomBoxArrow = nullptr;
    engine::GameObject* ShelterLadyTutorialPerson = nullptr;
    engine::GameObject* PoliceWomanTutorialPerson = nullptr;
    engine::GameObject* OfficeLadyTutorialPerson = nullptr;
    engine::GameObject* ConstructionWorkerTutorialPerson = nullptr;
    engine::GameObject* HolderForInteractableUIElements = nullptr;
    // The design width of the interface (the canvas scaler's reference width).
    float ReferenceWidth = 1920.f;

    // The step shown last (kept after hiding) and whether a step should be on screen.
    const KelTutorialStep* currentlyShownTutorial = nullptr;
    bool shouldBeActive = false;
    std::optional<engine::Vector2> leftCharacterPosition;
    std::optional<engine::Vector2> rightCharacterPosition;
    // The hidden developer gesture.
    int removeTutorialCounter = 0;
    bool removedTutorial = false;
    int clicksToRemoveTutorial = 10;
    // The copy of the step's element, the box's place beside it (units) and the arrow in use.
    engine::Ref<engine::GameObject> uiElementToInteractWith;
    engine::Vector3 boxOffset{0, 0, 0};
    engine::GameObject* arrow = nullptr;

    // Displays a step (called by the screen controller).
    void Show(const KelTutorialStep& tutorialStep);
    // Switches the overlay off and destroys the copy.
    void Hide();
    // The Frame panel's OK button.
    void OnOkButtonClicked();
    // A press on the copy; `pressReal` runs the real element's click.
    void OnTutorialUIElementClicked(const std::function<void()>& pressReal);

    // The box offset (units) for an arrow position, from the authored offset and the
    // half sizes of box and element together.
    static engine::Vector2 BoxOffsetFor(TutorialBoxArrowPosition position, engine::Vector2 authored, float halfW,
                                        float halfH);
    // What the box offset is divided by on a screen of that size (narrower screens, larger divisor).
    static float AspectRatioDivisor(int screenWidth, int screenHeight);
    // The change of the box offset's x (units) that brings the box's background inside a
    // canvas `width` wide: `backgroundXMin` and `backgroundWidth` are the background's local
    // rectangle, `boxX` the box's x from the canvas centre.
    static float PushInsideX(float backgroundXMin, float backgroundWidth, float boxX, float width, float pixelsPerUnit);

protected:
    void start() override;
    void update() override;
    void onDisable() override;

private:
    // Writes the shown step's texts in the current language.
    void LocalizeTexts();
    engine::ScopedConnection languageListener_;
    engine::GameObject* CharacterGroup() const;
    engine::Routine BoxRoutine();
    // Switches the overlay on again after something else switched it off.
    static engine::Routine ShowAgain(engine::Ref<KelUITutorial> overlay);
    void StartBox();
    void Complete();
    // Copies `source` (rectangle, image, text, buttons, children) under `parent`.
    static engine::GameObject* CopyElement(engine::GameObject* source, engine::GameObject* parent, bool root);
    // The real element's centre and the copy's, from the overlay's centre, in canvas units.
    engine::Vector2 FromCentre(engine::GameObject* element) const;
    void FollowRealElement(engine::GameObject* real);
    void PlaceBox();
    void PushBoxInside();
    void HandleGesture();

    // The element the copy stands for, looked up when the box routine started.
    engine::Ref<engine::GameObject> realElement;
};
