/*
 * Supplies a paint's texts and, once enough of it is owned, registers its stat bonus under the
 * name of its category.
 */
#include "game/shelter/KelDecorationItem.h"

#include "engine/ui/localization.h"
#include "game/animals/KelAnimalController.h"
#include "game/core/KelGameManager.h"

// The name is also the modifier's source key, so two categories must not share one.
const char* DecorationCategoryName(DecorationCategory category) {
    switch (category) {
        case DecorationCategory::PaintBuildings: return "PaintBuildings";
        case DecorationCategory::PaintRoofs: return "PaintRoofs";
        case DecorationCategory::PaintMetal: return "PaintMetal";
        case DecorationCategory::PaintInteriors: return "PaintInteriors";
    }
    return "";
}

std::string KelDecorationItem::MainDescription() const { return engine::Localization::get(_mainDescription); }

void KelDecorationItem::SetOwnedAmount(int amount) {
    OwnedAmount = amount;
    KelGameManager* gm = KelGameManager::instance.get();
    // A smaller amount is only stored and leaves the modifiers untouched.
    if (amount >= AmountToPurchase && gm && gm->animalController)
        gm->animalController->ApplyStatChangeTimerModifier(
            {SourceType::Decoration, DecorationCategoryName(_decorationCategory), StatType, Bonus()}, true, false);
}

std::string KelDecorationItem::ToString() const {
    // Picked by the numeric value of Category, so the order must follow that enum and a new value
    // needs a name here.
    static const char* categories[] = {"Buildings", "Equipment", "Decorations"};
    return Id + ", " + Name + ", " + categories[static_cast<int>(Category)] + ", " +
           DecorationCategoryName(_decorationCategory);
}
