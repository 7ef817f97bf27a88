#pragma once
#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace engine {
class TextLabel;
}
class KelAnimal;

// The train-for-agility confirmation: moves a green animal from its cage into the agility pen; without
// an animal it is the preview announcing the championship.
class KelUITrainForAgilityChampionship : public engine::Component {
public:
    /// The level the preview names (the agility tutorial's first level).
    static constexpr int UnlockLevel = 12;

    engine::TextLabel* goldCoinsPrizeText = nullptr;
    /// The prize's label and amount, hidden while no championship is current.
    engine::GameObject* prizeGroup = nullptr;
    engine::GameObject* cancelButton = nullptr;
    engine::GameObject* confirmButton = nullptr;
    engine::GameObject* okButton = nullptr;
    engine::GameObject* agilityPreviewTextGroup = nullptr;
    engine::TextLabel* agilityPreviewText = nullptr;
    engine::Ref<KelAnimal> animal;

    /// Confirmation for this animal; none: the preview.
    void Setup(KelAnimal* animal);
    void OnCancelButtonClicked();
    /// A full pen shows the no-empty-slot notice; otherwise the animal moves in and its details open.
    void OnConfirmButtonClicked();
    /// Closes the preview and schedules the championship's unlock.
    void OnOkButtonClicked();

protected:
    void onEnable() override;
    void update() override;
};
