/*
 * Sells the player a normal or a premium item and then starts the care minigame that goes with it.
 * Show stores the kind and the animal and fills the screen from them; the item buttons later read
 * the same two fields, so a press acts on the latest Show. One lookup, ChoiceOf, supplies the
 * title, both prices and the start function, which keeps the price on screen equal to the price
 * charged. A kind without an entry there is logged as an error and is neither priced nor charged.
 */
#include "game/care/KelUIPreMinigameMenu.h"

#include <string>

#include "engine/core/log.h"
#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalBowlSettings.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/care/KelMinigameBowlSettings.h"
#include "game/care/KelMinigameController.h"
#include "game/core/KelGameManager.h"
#include "game/fpp/FPPInteractions.h"
#include "game/fpp/FPPToggle.h"
#include "game/ui/KelUIController.h"
#include "game/ui/ShowCanvasMode.h"

namespace {
constexpr const char* kIncorrectType =
    "Incorrect Minigame Type. This menu is only for food, water, snack and medicine minigames!";
}  // namespace

namespace {
// The title key and prices of a kind's two items and the screen controller's start of its minigame.
struct ItemChoice {
    const char* title;
    std::uint8_t normal;
    std::uint8_t premium;
    // A pointer to a member function, so the row can name the start before a controller is at
    // hand; BuyAndStart binds it to the current one. The bool passed is true for the premium item.
    void (KelUIController::*show)(KelAnimal*, bool);
};

// Kinds without a paid item are listed by name instead of falling under a default, so a compiler
// that checks enum switches can point here when a kind is added. The return after the switch also
// covers values outside the enum.
std::optional<ItemChoice> ChoiceOf(MinigameType type) {
    using M = KelUIPreMinigameMenu;
    using UI = KelUIController;
    switch (type) {
        case MinigameType::Medicine: return ItemChoice{"UI.SELECTMEDICINE", M::normalMedicineCost, M::superMedicineCost, &UI::ShowMedicineMinigameMenu};
        case MinigameType::Food: return ItemChoice{"UI.SELECTFOOD", M::normalFoodCost, M::superFoodCost, &UI::ShowFoodMinigameMenu};
        case MinigameType::Water: return ItemChoice{"UI.SELECTWATER", M::normalWaterCost, M::superWaterCost, &UI::ShowWaterMinigameMenu};
        case MinigameType::Snack: return ItemChoice{"UI.SELECTSNACK", M::normalSnackCost, M::superSnackCost, &UI::ShowSnackMinigameMenu};
        case MinigameType::Examine:
        case MinigameType::Bandage:
        case MinigameType::BandageStageTwo:
        case MinigameType::Clean:
        case MinigameType::Wash:
        case MinigameType::Walk:
        case MinigameType::Pet:
        case MinigameType::Ball:
        case MinigameType::Null:
        case MinigameType::Nutriment:
            break;
    }
    return std::nullopt;
}
}  // namespace

// Food gives 2 for the normal item and 5 for the premium one. Walk gives nullopt, which callers
// must not treat as a price of zero.
std::optional<std::uint8_t> KelUIPreMinigameMenu::Cost(MinigameType type, bool premium) {
    const auto choice = ChoiceOf(type);
    if (!choice) return std::nullopt;
    return premium ? choice->premium : choice->normal;
}

void KelUIPreMinigameMenu::Show(MinigameType type, KelAnimal* animal) {
    // Opens the menu for a new purchase; with the flag left set, BuyAndStart would ignore both
    // item buttons.
    itemBought = false;
    currentMinigameType = type;
    currentAnimal = animal;
    SetTitle();
    SetPictures();
    SetPrices();
    const bool vet = type == MinigameType::Medicine;
    if (VetChoiceGiver) VetChoiceGiver->setActive(vet);
    if (ShelterLadyChoiceGiver) ShelterLadyChoiceGiver->setActive(!vet);
    if (GoldCoinsBonusText) {
        const auto& bonuses = KelMinigameController::GoldCoinMinigameBonuses();
        auto it = bonuses.find(type);
        // A kind missing from the bonus table is shown as "+0"; a bonus of 4 becomes "+4".
        std::string bonus = std::to_string(it != bonuses.end() ? it->second : 0);
        GoldCoinsBonusText->setText(bonus.insert(0, 1, '+'));
    }
}

void KelUIPreMinigameMenu::SetTitle() {
    const auto choice = ChoiceOf(currentMinigameType);
    const char* key = choice ? choice->title : nullptr;
    if (!key) {
        engine::Log::error(kIncorrectType);
        return;
    }
    if (TitleLabelText) TitleLabelText->setText(engine::Localization::get(key));
}

// Looks for a sprite override of the animal's model first and for the minigame controller's record
// of the kind second. If neither exists, both images keep the sprites they had.
void KelUIPreMinigameMenu::SetPictures() {
    std::optional<KelAnimalBowlSettings::BowlSettings> record;
    KelGameManager* gm = KelGameManager::instance.get();
    if (currentAnimal && gm && gm->animalFactory) {
        auto entry = gm->animalFactory->Animals.find(currentAnimal->ModelName);
        // Clearing the record on a refused override lets the fallback below run, whatever the call
        // left in it.
        if (entry != gm->animalFactory->Animals.end() && entry->second.BowlSettings)
            if (!entry->second.BowlSettings->IsOverridingBowlsForMinigame(currentMinigameType, OverridingType::Sprites, record))
                record.reset();
    }
    if (!record && gm && gm->minigameController) {
        if (const auto* fallback = gm->minigameController->BowlSettings().Find(currentMinigameType)) record = *fallback;
    }
    if (!record) return;
    if (NormalDisplayImage) NormalDisplayImage->setSpriteName(record->DefaultBowlSprite);
    if (SuperDisplayImage) SuperDisplayImage->setSpriteName(record->PremiumBowlSprite);
}

void KelUIPreMinigameMenu::SetPrices() {
    auto normal = Cost(currentMinigameType, false);
    auto premium = Cost(currentMinigameType, true);
    if (!normal || !premium) {
        engine::Log::error(kIncorrectType);
        return;
    }
    if (NormalCostText) NormalCostText->setText(std::to_string(*normal));
    if (SuperCostText) SuperCostText->setText(std::to_string(*premium));
}

void KelUIPreMinigameMenu::OnNormalButtonClicked() { BuyAndStart(false); }

void KelUIPreMinigameMenu::OnSuperButtonClicked() { BuyAndStart(true); }

void KelUIPreMinigameMenu::BuyAndStart(bool premium) {
    // One payment and one care action a showing: a press that arrives after the first is ignored.
    if (itemBought) return;
    // The price is looked up before any payment, so an unsupported kind ends here without a
    // charge.
    auto cost = Cost(currentMinigameType, premium);
    if (!cost) {
        engine::Log::error(kIncorrectType);
        return;
    }
    // A failed payment leaves itemBought false, so the player can press again once there is enough
    // money.
    if (!KelGameManager::PayMoney(*cost)) return;  // the payment shows the money exchange
    itemBought = true;
    KelGameManager* gm = KelGameManager::instance.get();
    KelUIController* ui = gm ? gm->uiController : nullptr;
    if (!ui) return;
    // Premium water, for example, has cost 3 by now and calls ShowWaterMinigameMenu with the
    // current animal and true.
    if (const auto choice = ChoiceOf(currentMinigameType)) (ui->*choice->show)(currentAnimal, premium);
}

void KelUIPreMinigameMenu::OnBackButtonClicked() {
    // Read before the last line clears DirectFPPInteraction, since HideRewardScreen needs the old
    // value. Clearing it keeps a later back press from reporting a direct interaction that is
    // already over.
    const bool fromFirstPerson = FPP && FPP->IsFFPEnabled() && FPPInteractions && FPPInteractions->DirectFPPInteraction;
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->uiController) gm->uiController->HideRewardScreen(fromFirstPerson, BUI::ShowCanvasMode::SingleSync);
    if (FPPInteractions) FPPInteractions->DirectFPPInteraction = false;
}
