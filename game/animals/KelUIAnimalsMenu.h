#pragma once
#include <string>

#include "engine/scene/object.h"

namespace engine {
class TextLabel;
}
class KelAnimalStatus;
class KelUIAnimalsMenuAnimalPreview;

// The animals list: one card per caged animal and per empty built cage, the
// animal count and four category buttons that scroll to their first card.
class KelUIAnimalsMenu : public engine::Component {
public:
    // The most cages the shelter can build.
    static constexpr int MaxCages = 12;

    KelUIAnimalsMenuAnimalPreview* AnimalPreviewContent = nullptr;
    engine::TextLabel* AnimalCountNumberText = nullptr;
    engine::GameObject* CatsCategoryButton = nullptr;
    engine::GameObject* DogsCategoryButton = nullptr;
    engine::GameObject* RabbitsCategoryButton = nullptr;
    engine::GameObject* OtherCategoryButton = nullptr;
    engine::GameObject* AddMoreSpaceButton = nullptr;
    engine::GameObject* SelectedCategoryButton = nullptr;

    // Puts far-away panels back, activates the list and fills it.
    void ShowMenu();
    void HideMenu();
    void RefreshStatusIcons(const std::string& animalID, const KelAnimalStatus& status);

    void OnCloseButtonClicked();
    // "Cat", "Dog", "Rabbit" or "Other".
    void OnFilterButtonClicked(const std::string& category);
    void OnAddMoreSpaceButtonClicked();

protected:
    void start() override;
    void update() override;

private:
    void Select(engine::GameObject* button);
};
