/*
 * Keeps the state of a paged photo list: the category filter, the page position, the photos on the
 * page and the photo waiting for a delete decision. The category buttons go through SetCategory
 * with one species each, while cancelling a deletion and dropping textures simply forward to
 * HideConfirmDeleteTab and ClearPreviewElements. ExistingPhotos is static, so the full-screen view
 * can index the saved photos without a gallery panel at hand.
 */
#pragma once
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/routine.h"
#include "engine/scene/object.h"
#include "game/animals/KelPhotoData.h"
#include "game/core/Species.h"

namespace engine {
class TextLabel;
}
class KelUIPhotoPreviewElement;
class KelUIPhotoFullscreenPreviewScreen;

// The photo gallery panel: three photos a page of one species category, with
// deletion after a confirmation and a full-screen view.
class KelUIGalleryScreen : public engine::Component {
public:
    static constexpr float ClickGuardSeconds = 0.33f;
    static constexpr float LoadPause = 0.1f;

    engine::GameObject* ConfirmDeleteTab = nullptr;
    KelUIPhotoFullscreenPreviewScreen* FullscreenPreviewScreen = nullptr;
    engine::TextLabel* PhotosCountLabel = nullptr;
    engine::TextLabel* pageText = nullptr;
    // Tells when a photo could not be deleted.
    engine::TextLabel* infoText = nullptr;
    engine::GameObject* CatCategoryButton = nullptr;
    engine::GameObject* DogCategoryButton = nullptr;
    engine::GameObject* RabbitCategoryButton = nullptr;
    engine::GameObject* OtherCategoryButton = nullptr;
    engine::GameObject* leftArrow = nullptr;
    engine::GameObject* rightArrow = nullptr;
    // One entry per photo place on a page; the braces start each entry as null.
    std::array<KelUIPhotoPreviewElement*, 3> menuElementss{};
    engine::GameObject* SelectedCategoryButton = nullptr;
    std::vector<::Species> catCategories{::Species::Cat};
    std::vector<::Species> dogCategories{::Species::Dog};
    std::vector<::Species> rabbitCategories{::Species::Rabbit};
    // Eight species share this category, which is why a category is a list of species and not a
    // single value.
    std::vector<::Species> otherCategories{::Species::Other,    ::Species::Unknown,  ::Species::Australian,
                                           ::Species::WildCat,  ::Species::Kangaroo, ::Species::Atypical,
                                           ::Species::Lion,     ::Species::SpecialOther};
    // A copy of catCategories, so it must stay declared after it: members are initialised in
    // declaration order.
    std::vector<::Species> PreviewedCategories = catCategories;
    int page = 0;
    int maxPage = 0;
    float lastRenderTime = 0;
    std::deque<std::function<void()>> textureActions;
    // Holds its own copy of the record, so a pending deletion does not hang on a reference into a
    // list that may be rebuilt. Empty means that no photo is waiting for an answer.
    std::optional<KelPhotoData> photoToDelete;

    // The photos whose file exists, in list order.
    static std::vector<KelPhotoData> ExistingPhotos();

    void SetCategoryNotNotify(::Species species);
    void SetCategory(::Species species);
    void Show(::Species species);
    void SetUp();
    void OnCatNavButtonClicked() { SetCategory(::Species::Cat); }
    void OnDogNavButtonClicked() { SetCategory(::Species::Dog); }
    void OnRabbitNavButtonClicked() { SetCategory(::Species::Rabbit); }
    // Species::Other is one member of otherCategories and is passed on behalf of the whole group.
    void OnOtherNavButtonClicked() { SetCategory(::Species::Other); }
    void LeftArrowClicked();
    void RightArrowClicked();
    void MoveLeft();
    void MoveRight();
    void ShowConfirmDeleteTab(const KelPhotoData& record);
    void OnDeleteConfirmed();
    void OnDeleteCanceled() { HideConfirmDeleteTab(); }
    void HideConfirmDeleteTab();
    void ShowFullscreenPreview(int index);
    void ClearPreviewElements();
    void DestroyTextures() { ClearPreviewElements(); }
    // The photos of the current page (for the driver and tests).
    std::vector<KelPhotoData> PagePhotos() const { return pagePhotos; }

protected:
    void onDisable() override;

private:
    engine::Routine LoadPictures();
    static void SetSelected(engine::GameObject* button, bool selected);
    engine::RoutineHandle loader;
    std::vector<KelPhotoData> pagePhotos;
};
