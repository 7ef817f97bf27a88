#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine
class KelAnimal;
class KelUIChampionshipAnimalStatsGroup;

// A pen animal's championship details: its name and species, adoption, photo mode and its training
// stats. Keeps its last animal after it is hidden.
class KelUIChampionshipCageAnimalDetailsView : public engine::Component {
public:
    engine::TextLabel* animalNameText = nullptr;
    engine::Image* animalSpeciesImage = nullptr;
    engine::GameObject* photoModeButton = nullptr;
    /// The material value that greys a picture out.
    std::string grayUIMaterial = "Grayscale";
    KelUIChampionshipAnimalStatsGroup* statsGroup = nullptr;
    engine::Ref<KelAnimal> animal;

    void Render(KelAnimal* animal);
    /// Renders the last animal again, if any.
    void Render();
    void OnCloseButtonClicked();
    void OnAdoptionButtonClicked();
    void OnPhotoButtonClicked();
    void OnNameLabelClicked();

protected:
    void onEnable() override;
    void onDisable() override;
};
