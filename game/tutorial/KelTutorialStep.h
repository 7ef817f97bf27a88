#pragma once
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/core/Message.h"
#include "game/ui/UIScreen.h"

// How a tutorial step is put in front of the player.
enum class TutorialType {
    Frame = 0,  // a title-and-text panel closed with an OK button
    Box = 1,    // a text box with an arrow beside a copy of a screen element to press
};

// The side the speaker of a step stands on.
enum class TutorialCharacterPosition {
    Left = 0,
    Right = 1,
};

// Where the arrow of a Box step sits on its box.
enum class TutorialBoxArrowPosition {
    Bottom = 0,
    Left = 1,
    Right = 2,
    MultipleBottom = 3,
    Top = 4,
};

// One authored step of a tutorial chain.
class KelTutorialStep {
public:
    // Finds an interface object by its "/"-separated path (set by the interface builder).
    static std::function<engine::GameObject*(const std::string&)> ElementFinder;

    // Authored values.
    TutorialType type = TutorialType::Frame;
    UIScreen uiLocation = UIScreen::ShelterMenu;
    std::string titleSerializationKey;
    std::string textSerializationKey;
    Character character = Character::ShelterWoman;
    TutorialCharacterPosition characterPosition = TutorialCharacterPosition::Left;
    // The element to copy and highlight, as a path; looked up each time it is asked for.
    std::string uiElementPath;
    // In hundredths of a unit.
    engine::Vector2 offsetUIElementPosition{0, 0};
    std::string optionalNameForUIElementChild;
    TutorialBoxArrowPosition tutorialBoxArrowPosition = TutorialBoxArrowPosition::Bottom;
    // In hundredths of a unit.
    engine::Vector2 tutorialBoxOffset{0, 0};
    bool continueForNextStep = false;
    float tutorialDelay = 0;
    bool disableCharacterInAnimation = false;

    TutorialType Type() const { return type; }
    UIScreen UILocation() const { return uiLocation; }
    const std::string& TitleSerializationKey() const { return titleSerializationKey; }
    const std::string& TextSerializationKey() const { return textSerializationKey; }
    Character GetCharacter() const { return character; }
    TutorialCharacterPosition CharacterPostion() const { return characterPosition; }
    // The element to copy: the authored one, or its child named OptionalNameForUIElementChild.
    engine::GameObject* UIElementToInteract() const;
    // The authored element itself (the parent of the named child, when there is one).
    engine::GameObject* AuthoredElement() const;
    // The authored offset in units (the authored value / 100).
    engine::Vector2 OffsetUIElementPosition() const { return offsetUIElementPosition / 100.f; }
    const std::string& OptionalNameForUIElementChild() const { return optionalNameForUIElementChild; }
    TutorialBoxArrowPosition GetTutorialBoxArrowPosition() const { return tutorialBoxArrowPosition; }
    // The authored box offset in units (the authored value / 100).
    engine::Vector2 TutorialBoxOffset() const { return tutorialBoxOffset / 100.f; }
    bool ContinueForNextStep() const { return continueForNextStep; }
    float TutorialDelay() const { return tutorialDelay; }
    bool DisableCharacterInAnimation() const { return disableCharacterInAnimation; }

    // Replaces the authored element.
    void SetUIElementToInteract(engine::GameObject* element);
    // "type, location, title key, text key, character".
    std::string ToString() const;

private:
    engine::Ref<engine::GameObject> replacedElement;
    bool replaced = false;
};
