/*
 * Presents one species in either an unlocked or a locked look. Both SetSpecies overloads share
 * SetCommon and then swap the price group for the locked group; the stored species and levels are
 * what the search screen reads back on a click. Each widget pointer is optional and is skipped
 * when null.
 */
#include "game/rescue/map/KelUISearchAnimalTypeOption.h"

#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelSpeciesController.h"
#include "game/core/KelGameManager.h"
#include "game/ui/UIButton.h"

namespace {
// Null when there is no manager or species controller; callers then leave the species' texts and
// pictures as they were.
const SpeciesProperties* propertiesOf(Species species) {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm && gm->SpeciesController ? &gm->SpeciesController->GetSpeciesProperties(species) : nullptr;
}
}  // namespace

void KelUISearchAnimalTypeOption::SetCommon(::Species species, float pictureAlpha) {
    Species = species;
    const SpeciesProperties* p = propertiesOf(species);
    if (speciesIconImage && p) speciesIconImage->setSpriteName(p->Icon);
    if (speciesGroupImage) {
        if (p) speciesGroupImage->setSpriteName(p->SearchProperties.Sprite);
        speciesGroupImage->setAlpha(pictureAlpha);
    }
    if (speciesNameText && p) speciesNameText->setText(p->LocalizedNamePlural());
}

void KelUISearchAnimalTypeOption::SetSpecies(::Species species) {
    SetCommon(species, 1.f);
    IsUnlocked = true;
    if (priceGroup) priceGroup->setActive(true);
    if (lockedGroup) lockedGroup->setActive(false);
    const SpeciesProperties* p = propertiesOf(species);
    SetPrice(p ? p->SearchProperties.CoinsPrice : 0);
}

void KelUISearchAnimalTypeOption::SetSpecies(::Species species, int playerRequiredLevel, int carRequiredLevel) {
    // The levels are stored before Rerender, which builds the shelter line from
    // PlayerRequiredLevel.
    PlayerRequiredLevel = playerRequiredLevel;
    CarRequiredLevel = carRequiredLevel;
    SetCommon(species, 0.5f);
    IsUnlocked = false;
    if (priceGroup) priceGroup->setActive(false);
    if (lockedGroup) lockedGroup->setActive(true);
    Rerender();
    if (carLevelText) carLevelText->setText(std::to_string(carRequiredLevel));
}

void KelUISearchAnimalTypeOption::SetOnClick(std::function<void(KelUISearchAnimalTypeOption*)> action) {
    // Dropping the earlier connection first keeps one action per option, however often the search
    // screen is shown and sets it again.
    click.disconnect();
    if (!button) return;
    // The button plays the click sound itself.
    click = button->OnClick.connect([this, action = std::move(action)] {
        if (action) action(this);
    });
}

// Covers only the localized texts, the name and the shelter line. Price and car level are bare
// numbers that read the same in any language.
void KelUISearchAnimalTypeOption::Rerender() {
    if (const SpeciesProperties* p = propertiesOf(Species); p && speciesNameText)
        speciesNameText->setText(p->LocalizedNamePlural());
    if (shelterLevelText)
        shelterLevelText->setText(engine::Localization::get("UI.SHELTER") + " " + engine::Localization::get("UI.LEVEL") +
                                  " " + std::to_string(PlayerRequiredLevel));
}

// Changes the text alone; no amount is stored in the option.
void KelUISearchAnimalTypeOption::SetPrice(int price) {
    if (priceText) priceText->setText(std::to_string(price));
}
