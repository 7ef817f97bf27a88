/*
 * Runs the animals list screen: ShowMenu gathers the animals and the cage count from the game
 * manager's controllers, writes the counter and hands both to the preview, which builds the cards.
 * The category marks follow the preview rather than the clicks. A filter button just starts a
 * scroll, the preview raises previewedCategoryChangedFlag when its position enters another
 * category, and update() then moves the mark and lowers the flag.
 */
#include "game/animals/KelUIAnimalsMenu.h"

#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelUIAnimalsMenuAnimalPreview.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLogger.h"
#include "game/shelter/KelCageManager.h"
#include "game/ui/KelUIController.h"

namespace {
KelUIController* ui() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->uiController : nullptr;
}
void setSelectedMark(engine::GameObject* button, bool shown) {
    if (!button) return;
    if (engine::GameObject* mark = button->find("Selected")) mark->setActive(shown);
}
}  // namespace

void KelUIAnimalsMenu::start() {
    // The preview starts out at Cat and raises its flag on a change alone, so without this the
    // first view of the cats would carry no mark.
    if (!SelectedCategoryButton) Select(CatsCategoryButton);
}

void KelUIAnimalsMenu::ShowMenu() {
    for (engine::GameObject* child : gameObject().children()) {
        auto* r = child->getComponent<engine::RectTransform>();
        // Just x is reset and y is kept: a panel at (-2500, 40) returns to (0, 40), while one at
        // exactly -2000 stays where it is.
        if (r && r->anchoredPosition().x < -2000.f) r->setAnchoredPosition({0.f, r->anchoredPosition().y});
    }
    gameObject().setActive(true);
    KelGameManager* gm = KelGameManager::instance.get();
    std::vector<KelAnimal*> animals;
    if (gm && gm->animalController) animals = gm->animalController->GetAnimalsForUIDisplay();
    const int max = gm && gm->cageManager ? gm->cageManager->NumberOfActiveCages() : 0;
    if (AnimalCountNumberText)
        AnimalCountNumberText->setText(engine::Localization::get("UI.ANIMALS") + " " + std::to_string(animals.size()) +
                                       "/" + std::to_string(max));
    // With 11 active cages the button still shows, with 12 it goes.
    if (AddMoreSpaceButton) AddMoreSpaceButton->setActive(max < MaxCages);
    if (AnimalPreviewContent) AnimalPreviewContent->UpdateContent(animals, max);
}

void KelUIAnimalsMenu::HideMenu() { gameObject().setActive(false); }

void KelUIAnimalsMenu::RefreshStatusIcons(const std::string& animalID, const KelAnimalStatus& status) {
    if (AnimalPreviewContent) AnimalPreviewContent->RefreshStatusIcons(animalID, status);
}

void KelUIAnimalsMenu::update() {
    if (!AnimalPreviewContent || !AnimalPreviewContent->previewedCategoryChangedFlag) return;
    switch (AnimalPreviewContent->PreviewedCategory()) {
        case Species::Cat: Select(CatsCategoryButton); break;
        case Species::Dog: Select(DogsCategoryButton); break;
        case Species::Rabbit: Select(RabbitsCategoryButton); break;
        default: Select(OtherCategoryButton); break;
    }
    AnimalPreviewContent->previewedCategoryChangedFlag = false;
}

void KelUIAnimalsMenu::Select(engine::GameObject* button) {
    // Clearing comes before setting, so choosing the button that is already selected leaves it
    // marked.
    setSelectedMark(SelectedCategoryButton, false);
    SelectedCategoryButton = button;
    setSelectedMark(SelectedCategoryButton, true);
}

void KelUIAnimalsMenu::OnCloseButtonClicked() {
    if (KelUIController* c = ui()) {
        c->HideAnimalMenu();
        c->ShowShelterMenu();
    }
}

void KelUIAnimalsMenu::OnFilterButtonClicked(const std::string& category) {
    Species species;
    if (category == "Cat")
        species = Species::Cat;
    else if (category == "Dog")
        species = Species::Dog;
    else if (category == "Rabbit")
        species = Species::Rabbit;
    else if (category == "Other")
        species = Species::Other;
    else {
        // Returning here also keeps species from being read while it has no value.
        KelLogger::LogError("Unsupported animal species!");
        return;
    }
    if (AnimalPreviewContent) AnimalPreviewContent->ScrollToCategory(species);
}

void KelUIAnimalsMenu::OnAddMoreSpaceButtonClicked() {
    if (KelUIController* c = ui()) c->ShowBuildMenu();
}
