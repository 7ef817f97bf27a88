#pragma once
#include "engine/scene/object.h"

namespace engine {
class TextLabel;
}

// Replaces the cage offer once the shelter has all its cages; sends the player to an animal.
class KelUINoRoomInShelterScreen : public engine::Component {
public:
    engine::TextLabel* AnimalsInShelterLabel = nullptr;
    engine::GameObject* DarkBackground = nullptr;

    void ShowScreen();
    // Opens the details of a caged animal drawn at random; with none, the shelter view.
    void OnOkButtonClicked();
    void OnBackButtonClicked();
};
