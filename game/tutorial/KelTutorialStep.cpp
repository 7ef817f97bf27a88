/*
 * Finds the UI element a tutorial step points at and describes the step as text. A replacement set
 * at run time wins over the authored path, which goes through the shared ElementFinder; either
 * result may then be narrowed to a named descendant.
 */
#include "game/tutorial/KelTutorialStep.h"

#include <vector>

std::function<engine::GameObject*(const std::string&)> KelTutorialStep::ElementFinder;

namespace {
// The first descendant with that name, depth first.
engine::GameObject* findChildNamed(engine::GameObject* root, const std::string& name) {
    for (engine::GameObject* child : root->children()) {
        if (child->name() == name) return child;
        if (engine::GameObject* deeper = findChildNamed(child, name)) return deeper;
    }
    return nullptr;
}

const char* typeName(TutorialType t) { return t == TutorialType::Frame ? "Frame" : "Box"; }

const char* characterName(Character c) {
    static const char* const names[] = {"ShelterWoman", "Policewoman", "OfficeLady", "ConstructionWorker", "None"};
    // The enum's value is the index, so the names must keep its order.
    const int i = static_cast<int>(c);
    return i >= 0 && i < 5 ? names[i] : "None";
}
}  // namespace

engine::GameObject* KelTutorialStep::AuthoredElement() const {
    // The flag decides, not the pointer: a null replacement gives no element and does not fall
    // back to the path.
    if (replaced) return replacedElement.get();
    if (uiElementPath.empty() || !ElementFinder) return nullptr;
    return ElementFinder(uiElementPath);
}

engine::GameObject* KelTutorialStep::UIElementToInteract() const {
    engine::GameObject* element = AuthoredElement();
    if (!element || optionalNameForUIElementChild.empty()) return element;
    // A missing descendant gives nullptr, not the parent element.
    return findChildNamed(element, optionalNameForUIElementChild);
}

void KelTutorialStep::SetUIElementToInteract(engine::GameObject* element) {
    replacedElement = element;
    replaced = true;
}

std::string KelTutorialStep::ToString() const {
    return std::string(typeName(type)) + ", " + UIScreenName(uiLocation) + ", " + titleSerializationKey + ", " +
           textSerializationKey + ", " + characterName(character);
}
