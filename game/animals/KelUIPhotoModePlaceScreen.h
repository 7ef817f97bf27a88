/*
 * Declares the place tab, whose flags are shared with the photo menu, which reads them to show and
 * route its upgrade button.
 */
#pragma once
#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/object.h"

class KelAnimal;

// The photo-mode tab that moves the animal to its housing, the play pen, the clinic or the bath.
class KelUIPhotoModePlaceScreen : public engine::Component {
public:
    engine::GameObject* AnimalHousingButton = nullptr;
    engine::GameObject* AnimalPenButton = nullptr;
    engine::GameObject* ClinicButton = nullptr;
    engine::GameObject* BathsButton = nullptr;
    // The button of the current place, locked against clicks; null before the first choice.
    engine::GameObject* selectedButton = nullptr;
    engine::Ref<KelAnimal> currentAnimal;
    std::function<void()> onBackClicked;
    // Moved sets the four flags together with exactly one true; housing covers the adoption point
    // as well as the cage.
    bool AnimalInCage = true;
    bool AnimalInPen = false;
    bool AnimalInClinic = false;
    bool AnimalInBaths = false;

    void SetUp(std::function<void()> onReturnAction, KelAnimal* animal);
    void OnAnimalHousingButtonClicked();
    void OnAnimalPenButtonClicked();
    void OnClinicButtonClicked();
    void OnBathsButtonClicked();
    void OnBackButtonClicked();

private:
    void Select(engine::GameObject* button);
    void Moved(bool cage, bool pen, bool clinic, bool baths);
};
