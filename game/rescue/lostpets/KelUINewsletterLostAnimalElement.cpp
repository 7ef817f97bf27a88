/*
 * Fills one poster card of the newsletter from its own copy of the poster. Initialize must come
 * before Render or OnClick, which do nothing until a poster is set. Each widget pointer is
 * optional and skipped when null. Enabling the element also hooks it to language changes, which
 * run Render again.
 */
#include "game/rescue/lostpets/KelUINewsletterLostAnimalElement.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/wall_clock.h"
#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/SpeciesNames.h"
#include "game/animals/KelSpeciesController.h"
#include "game/core/KelGameManager.h"
#include "game/core/TimerText.h"
#include "game/economy/KelUINewsletterScreen.h"

void KelUINewsletterLostAnimalElement::Initialize(const KelLostAnimal& poster,
                                                  std::function<void(const KelLostAnimal&)> onClicked) {
    // The element holds its own poster object, so a later change to the list shows only after
    // another Initialize and Render.
    lostAnimal = poster;
    hasPoster = true;
    clicked = std::move(onClicked);
}

std::string KelUINewsletterLostAnimalElement::FormatSpan(double seconds) { return TimerText::Clock(seconds); }

void KelUINewsletterLostAnimalElement::Render() {
    if (!hasPoster) return;
    if (petImage) petImage->setTexture(lostAnimal.GetTexture());
    if (petName) petName->setText(lostAnimal.AnimalName);
    if (petSpecies) petSpecies->setText(engine::Localization::get("Species." + SpeciesName(lostAnimal.AnimalSpecies)));
    KelGameManager* gm = KelGameManager::instance.get();
    if (petSpeciesIcon && gm && gm->SpeciesController)
        petSpeciesIcon->setSpriteName(gm->SpeciesController->GetSpeciesProperties(lostAnimal.AnimalSpecies).Icon);
    if (coinReward) coinReward->setText(std::to_string(lostAnimal.RewardCoins));
    if (moneyReward) moneyReward->setText(std::to_string(lostAnimal.RewardMoney));
    // The time left is worked out at the moment of rendering; the text does not count down between
    // Render calls.
    if (remainTime)
        remainTime->setText(engine::Localization::get(EndInLocalizationKey) + ": " +
                            FormatSpan(lostAnimal.ExpiredDateTime.secondsSince(engine::WallClock::now())));
    // Every face is set, not just the matching one, because a reused element may still show the
    // face of its previous poster.
    for (const auto& [type, face] : claimFaces)
        if (face) face->setActive(type == lostAnimal.PosterType);
    if (premiumPriceText && lostAnimal.PosterType == KelLostAnimal::PosterTypes::Premium)
        premiumPriceText->setText(std::to_string(KelUINewsletterScreen::PremiumPosterPrice));
}

// The connection is made once and kept, so enabling a reused element again does not add a second
// listener.
void KelUINewsletterLostAnimalElement::onEnable() {
    // The species and the time's words follow a change of language while the newsletter is open.
    if (!languageListener.connected()) languageListener = engine::Localization::onLanguageChanged([this] { Render(); });
}

void KelUINewsletterLostAnimalElement::OnClick() {
    if (clicked && hasPoster) clicked(lostAnimal);
}
