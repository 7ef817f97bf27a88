#pragma once
#include "engine/core/ref.h"
#include "engine/scene/object.h"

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
