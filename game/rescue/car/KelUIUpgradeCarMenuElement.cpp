/*
 * Draws one car level as owned, for sale or locked, judged by the player's level against its own.
 * Setup stores what it is given and then fills the button, texts, pictures and species icons. The
 * stored level and player level are used again when the language changes, and a tap hands the
 * stored level to the callback from the latest Setup.
 */
#include "game/rescue/car/KelUIUpgradeCarMenuElement.h"

#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelSpeciesController.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLogger.h"
#include "game/rescue/car/KelUIUpgradeCarMenu.h"
#include "game/ui/UIButton.h"

void KelUIUpgradeCarMenuElement::Setup(int playerCarLevel, const KelCarLevelSo& level,
                                       std::function<void(const KelCarLevelSo&)> clicked) {
    // Kept as a copy, because the language listener and a later tap need the level after this call
    // has returned.
    carLevelSo = level;
    upgradeButtonClicked = std::move(clicked);
    shownPlayerCarLevel = playerCarLevel;
    // Setup can run many times on one card, so the listener is added only while there is none.
    if (!languageListener.connected())
        languageListener = engine::Localization::onLanguageChanged([this] {
            // Only the button and the status text hold translated words. The level number and the
            // pictures need no refresh.
            SetupButton(shownPlayerCarLevel, carLevelSo.UpgradeCost);
            SetupStateObjects(shownPlayerCarLevel);
        });
    if (!initialized) {
        // The card keeps its own darkening value on its car picture.
        if (carImage) carImage->setMaterialFloat(GradBlend, 0.f);
        initialized = true;
    }
    SetupButton(playerCarLevel, level.UpgradeCost);
    SetupLevelText(level.Level);
    SetupStateObjects(playerCarLevel);
    // Reads the state that SetupStateObjects has just set. Called before it, the picture would
    // follow the state of the previous setup.
    SetupCarImage(state, level.CarSprite);
    SetupSpecies(level.Species);
}

void KelUIUpgradeCarMenuElement::SetupButton(int playerCarLevel, const KelCarLevelSo::CarUpgradeCost& cost) {
    // Each setup replaces the handler, so one tap calls the callback once.
    click_.disconnect();
    if (upgradeButton) click_ = upgradeButton->OnClick.connect([this] { OnUpgradeButtonClicked(); });
    const auto icons = [this](bool money, bool coins) {
        if (buyButtonMoneyIcon) buyButtonMoneyIcon->setActive(money);
        if (buyButtonCoinsIcon) buyButtonCoinsIcon->setActive(coins);
    };
    // Without a car the button offers the free text in place of a price. Only the level 1 card
    // shows its button then, being the one at 0 + 1.
    if (playerCarLevel == 0) {
        if (buyButtonCurrencyText) {
            buyButtonCurrencyText->setText(engine::Localization::get("UI.GET_IT_FREE"));
            buyButtonCurrencyText->setAlignment(engine::TextAlignment::Center);
        }
        icons(false, false);
        return;
    }
    switch (cost.Currency) {
        case Currency::GoldCoins:
            if (buyButtonCurrencyText) {
                buyButtonCurrencyText->setText(std::to_string(cost.Coins));
                buyButtonCurrencyText->setAlignment(engine::TextAlignment::Right);
            }
            icons(false, true);
            break;
        case Currency::Money:
            if (buyButtonCurrencyText) {
                buyButtonCurrencyText->setText(std::to_string(cost.Money));
                buyButtonCurrencyText->setAlignment(engine::TextAlignment::Right);
            }
            icons(true, false);
            break;
    }
}

void KelUIUpgradeCarMenuElement::SetupLevelText(int level) {
    if (levelText) levelText->setText(std::to_string(level));
}

void KelUIUpgradeCarMenuElement::SetupStateObjects(int playerCarLevel) {
    // All three are hidden first, so a card whose state has changed does not keep its old marker.
    for (engine::GameObject* o : {ownedIcon, upgradeButtonObject, lockedIcon})
        if (o) o->setActive(false);
    engine::GameObject* shown = nullptr;
    // With the player at level 2, cards 1 and 2 are owned, card 3 is for sale and card 4 onward is
    // locked.
    if (carLevelSo.Level <= playerCarLevel) {
        state = States::Unlocked;
        shown = ownedIcon;
    } else if (carLevelSo.Level == playerCarLevel + 1) {
        state = States::AvailableToBuy;
        shown = upgradeButtonObject;
    } else {
        state = States::Locked;
        shown = lockedIcon;
    }
    if (shown) shown->setActive(true);
    const auto* properties = menu ? menu->StatePropertiesOf(state) : nullptr;
    // The marker has already been switched by now, so a state without properties leaves only the
    // pictures and the status text as they were.
    if (!properties) {
        KelLogger::Log("Not found key: " + std::to_string(static_cast<int>(state)));
        return;
    }
    if (backgroundImage) backgroundImage->setSpriteName(properties->backgroundSprite);
    if (headerImage) headerImage->setSpriteName(properties->headerSprite);
    if (speciesImage) speciesImage->setSpriteName(properties->speciesSprite);
    if (statusText) statusText->setText(engine::Localization::get(properties->textKey));
}

void KelUIUpgradeCarMenuElement::SetupCarImage(States s, const std::string& sprite) {
    const bool locked = s == States::Locked;
    if (carImage) {
        carImage->setSpriteName(sprite);
        carImage->setMaterialFloat(GradBlend, locked ? 1.f : 0.f);
        // The darkening shows as a dark tint on the picture.
        carImage->setColor(locked ? engine::Color{0.15f, 0.15f, 0.18f, 1.f} : engine::Color::white);
    }
    if (lockedCarImageQuestionMark) lockedCarImageQuestionMark->setActive(locked);
}

void KelUIUpgradeCarMenuElement::SetupSpecies(const std::vector<Species>& species) {
    // Icons are kept between setups and only the difference is made or removed: going from 2 to 4
    // species makes two more.
    while (speciesImages.size() < species.size() && speciesTemplate && speciesContainer) {
        engine::GameObject* icon = speciesTemplate(speciesContainer);
        if (!icon) break;
        engine::GameObject* first = icon->children().empty() ? nullptr : icon->children().front();
        // A null is stored when the icon has no image, because the loop ends on the list's size
        // and the indexes must keep matching the species.
        speciesImages.push_back(first ? first->getComponent<engine::Image>() : nullptr);
    }
    while (speciesImages.size() > species.size()) {
        engine::Image* last = speciesImages.back();
        speciesImages.pop_back();
        // The list holds the image on the icon's child, so the parent must be destroyed to remove
        // the whole icon.
        if (last && last->gameObject().parent()) engine::GameObject::destroy(last->gameObject().parent());
    }
    KelGameManager* gm = KelGameManager::instance.get();
    const KelSpeciesController* catalogue = gm ? gm->SpeciesController : nullptr;
    // There may be fewer icons than species when the template gave none, so both sizes limit the
    // loop.
    for (std::size_t i = 0; i < speciesImages.size() && i < species.size(); ++i)
        if (speciesImages[i] && catalogue) speciesImages[i]->setSpriteName(catalogue->GetSpeciesProperties(species[i]).Icon);
}

void KelUIUpgradeCarMenuElement::OnUpgradeButtonClicked() {
    if (upgradeButtonClicked) upgradeButtonClicked(carLevelSo);
}
