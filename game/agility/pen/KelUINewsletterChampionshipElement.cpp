/*
 * Draws the card as running or upcoming, depending on which Render overload is called; they are
 * told apart by argument order, prize first for running and time first for upcoming. Each overload
 * sets every part the other one changes, so a card can switch between the two. The countdown is
 * computed once per Render and moves on only with the next call.
 */
#include "game/agility/pen/KelUINewsletterChampionshipElement.h"

#include "engine/core/wall_clock.h"
#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/pen/AgilityPenUI.h"
#include "game/core/TimerText.h"
#include "game/ui/KelUIController.h"

// The difference is the end minus now: 90 seconds ahead gives 90, and a time already past gives a
// negative number.
std::string KelUINewsletterChampionshipElement::Countdown(const char* key, const engine::DateTime& until) {
    return engine::Localization::get(key) + " " + TimerText::Clock(until.secondsSince(engine::WallClock::now()));
}

void KelUINewsletterChampionshipElement::Render(int goldCoinsPrize, const engine::DateTime& endTime) {
    if (endsInText) {
        endsInText->gameObject().setActive(true);
        endsInText->setText(Countdown(endsInLocalizationKey, endTime));
    }
    if (startsInText) startsInText->gameObject().setActive(false);
    if (button) button->setActive(true);
    if (goldCoinsPrizeText) goldCoinsPrizeText->setText(std::to_string(goldCoinsPrize));
}

void KelUINewsletterChampionshipElement::Render(const engine::DateTime& championshipUnlockTime, int goldCoinsPrize) {
    if (endsInText) endsInText->gameObject().setActive(false);
    if (startsInText) {
        startsInText->gameObject().setActive(true);
        startsInText->setText(Countdown(startsInLocalizationKey, championshipUnlockTime));
    }
    // Hiding the button keeps the animal list out of reach from a championship that has not
    // started.
    if (button) button->setActive(false);
    if (goldCoinsPrizeText) goldCoinsPrizeText->setText(std::to_string(goldCoinsPrize));
}

void KelUINewsletterChampionshipElement::OnButtonClicked() {
    if (KelUIController* ui = agility_pen_ui::Ui()) ui->ShowChampionshipAnimalsView();
    agility_pen_ui::Click();
}
