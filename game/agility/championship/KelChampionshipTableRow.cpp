/*
 * Maps an animal model to a species icon name through the animal factory's catalogue, and fills
 * table row labels.
 */
#include "game/agility/championship/KelChampionshipTableRow.h"

#include "engine/ui/ui_graphics.h"

#include "game/animals/KelAnimalFactory.h"
#include "game/core/KelGameManager.h"

std::string KelChampionshipPortrait(const std::string& animalModel) {
    KelGameManager* gm = KelGameManager::instance.get();
    // Checked before the lookup because both pointers are dereferenced below.
    if (!gm || !gm->animalFactory) return "IconOther";
    const auto it = gm->animalFactory->Animals.find(animalModel);
    if (it == gm->animalFactory->Animals.end()) return "IconOther";
    switch (it->second.Species) {
        case Species::Cat: return "IconCat";
        case Species::Dog: return "IconDog";
        case Species::Rabbit: return "IconRabbit";
        // Any other species shares the icon of an uncatalogued model, so callers can't tell the
        // two apart.
        default: return "IconOther";
    }
}

void KelChampionshipRowText(engine::TextLabel* label, const std::string& text, engine::Color color) {
    if (!label) return;
    label->setText(text);
    label->setColor(color);
}
