/*
 * Binds a floating label to one animal: Setup stores the animal with a callback, and OnClick hands
 * that animal back through it, doing nothing if no callback was given.
 */
#include "game/agility/pen/KelUIAgilityPenAnimalNameLabel.h"

#include <utility>

#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"

void KelUIAgilityPenAnimalNameLabel::Setup(KelAnimal* animal, std::function<void(KelAnimal*)> onClicked) {
    this->animal = animal;
    this->onClicked = std::move(onClicked);
    if (nameText && animal) nameText->setText(animal->Name());
}

void KelUIAgilityPenAnimalNameLabel::OnClick() {
    if (onClicked) onClicked(animal);
}

void KelUIAgilityPenAnimalNameLabel::UpdateName(const std::string& name) {
    if (nameText) nameText->setText(name);
}
