#pragma once
#include "engine/object.h"
#include "engine/ref.h"

namespace engine {
class TextLabel;
}
class KelCage;

// Follows the rise of a new cage and invites the player to the map.
class KelUINewCageReadyScreen : public engine::Component {
public:
    engine::TextLabel* AnimalsInShelterLabel = nullptr;
    engine::Ref<KelCage> createdCage;

    void ShowScreen(KelCage* cage);
    void OnConfirmButtonClicked();
    void OnBackButtonClicked();
    void OnCancelButtonClicked() { OnBackButtonClicked(); }
};
