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

const char* titleKey(MinigameType type) {
    switch (type) {
        case MinigameType::Medicine: return "UI.SELECTMEDICINE";
        case MinigameType::Food: return "UI.SELECTFOOD";
        case MinigameType::Water: return "UI.SELECTWATER";
        case MinigameType::Snack: return "UI.SELECTSNACK";
        default: return nullptr;
    }
}
}  // namespace

std::optional<std::uint8_t> KelUIPreMinigameMenu::Cost(MinigameType type, bool premium) {
    switch (type) {
        case MinigameType::Medicine: return premium ? superMedicineCost : normalMedicineCost;
        case MinigameType::Food: return premium ? superFoodCost : normalFoodCost;
        case MinigameType::Water: return premium ? superWaterCost : normalWaterCost;
        case MinigameType::Snack: return premium ? superSnackCost : normalSnackCost;
        default: return std::nullopt;
    }
}

void KelUIPreMinigameMenu::Show(MinigameType type, KelAnimal* animal) {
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
        std::string bonus = std::to_string(it != bonuses.end() ? it->second : 0);
        GoldCoinsBonusText->setText(bonus.insert(0, 1, '+'));
    }
}

void KelUIPreMinigameMenu::SetTitle() {
    const char* key = titleKey(currentMinigameType);
    if (!key) {
        engine::Log::error(kIncorrectType);
        return;
    }
    if (TitleLabelText) TitleLabelText->setText(engine::Localization::get(key));
}

void KelUIPreMinigameMenu::SetPictures() {
    std::optional<KelAnimalBowlSettings::BowlSettings> record;
    KelGameManager* gm = KelGameManager::instance.get();
    if (currentAnimal && gm && gm->animalFactory) {
        auto entry = gm->animalFactory->Animals.find(currentAnimal->ModelName);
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
    auto cost = Cost(currentMinigameType, premium);
    if (!cost) {
        engine::Log::error(kIncorrectType);
        return;
    }
    if (!KelGameManager::PayMoney(*cost)) return;  // the payment shows the money exchange
    itemBought = true;
    KelGameManager* gm = KelGameManager::instance.get();
    KelUIController* ui = gm ? gm->uiController : nullptr;
    if (!ui) return;
    switch (currentMinigameType) {
        case MinigameType::Medicine: ui->ShowMedicineMinigameMenu(currentAnimal, premium); break;
        case MinigameType::Food: ui->ShowFoodMinigameMenu(currentAnimal, premium); break;
        case MinigameType::Water: ui->ShowWaterMinigameMenu(currentAnimal, premium); break;
        case MinigameType::Snack: ui->ShowSnackMinigameMenu(currentAnimal, premium); break;
        default: break;
    }
}

void KelUIPreMinigameMenu::OnBackButtonClicked() {
    const bool fromFirstPerson = FPP && FPP->IsFFPEnabled() && FPPInteractions && FPPInteractions->DirectFPPInteraction;
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->uiController) gm->uiController->HideRewardScreen(fromFirstPerson, BUI::ShowCanvasMode::SingleSync);
    if (FPPInteractions) FPPInteractions->DirectFPPInteraction = false;
}
