#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/core/Species.h"

class KelAnimal;
class KelAnimalStatus;

// The horizontally scrolled content of the animals list: one card per caged
// animal and one per empty built cage, with a smooth scroll to a category.
class KelUIAnimalsMenuAnimalPreview : public engine::Component {
public:
    using CardTemplate = std::function<engine::GameObject*(engine::GameObject* parent)>;

    static constexpr float TimeToStopScrolling = 0.3f;

    CardTemplate animalCardTemplate;
    CardTemplate emptyCardTemplate;
    std::string DangerStatus = "StatusDanger";
    std::string WarningStatus = "StatusWarning";
    std::string NominalStatus = "StatusNominal";
    float spaceBetweenPreviewElements = 20;
    float startPositionOfAnimalPreviewContentOffsetX = 150;
    std::map<std::string, engine::Ref<engine::GameObject>> animalNameToPreviewElementMap;
    engine::Vector2 startPositionOfAnimalPreviewContent{0, 0};
    std::optional<float> firstCatElementXPosition;
    std::optional<float> firstDogElementXPosition;
    std::optional<float> firstRabbitElementXPosition;
    std::optional<float> firstOtherElementXPosition;
    bool previewedCategoryChangedFlag = false;
    engine::Vector2 targetPreviewContentPosition{0, 0};
    bool scrollToTarget = false;
    engine::Vector2 velocity{0, 0};
    float smoothTime = 0.1f;
    float scrollTimer = 0;

    ::Species PreviewedCategory() const { return _previewedCategory; }
    void SetPreviewedCategory(::Species category);

    // Rebuilds the cards for `animals` and `max` built cages.
    void UpdateContent(const std::vector<KelAnimal*>& animals, int max);
    // The status icons of that animal's card; no card, no effect.
    void RefreshStatusIcons(const std::string& animalID, const KelAnimalStatus& status);
    // Starts the automatic scroll to the first card of the category (Cat, Dog, Rabbit or Other).
    void ScrollToCategory(::Species category);
    // The category a species is listed under.
    static ::Species CategoryOf(::Species species);

    // The cards of the last fill, in order (animals first, then empty cages).
    const std::vector<engine::Ref<engine::GameObject>>& Cards() const { return cards_; }

protected:
    void update() override;

private:
    void SetStatusIcons(engine::GameObject* card, const KelAnimalStatus& status) const;
    std::optional<float>& FirstPosition(::Species category);
    float ContentX() const;
    void SetContentPosition(engine::Vector2 position);
    static float WidthOf(const CardTemplate& make, engine::GameObject* parent);

    ::Species _previewedCategory = ::Species::Cat;
    std::vector<engine::Ref<engine::GameObject>> cards_;
};
