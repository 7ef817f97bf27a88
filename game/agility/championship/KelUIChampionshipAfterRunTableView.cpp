/*
 * Shows the result of a run and passes the player's answer to the callbacks given to Show. Show
 * stores the result, sorts it, draws it and only then makes the view visible; the button handlers
 * later read the stored cost, reward and callbacks. Leave and try again answer at once, while a
 * claim plays the coin effect first.
 */
#include "game/agility/championship/KelUIChampionshipAfterRunTableView.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/championship/KelChampionshipController.h"
#include "game/agility/championship/KelUIChampionshipAfterRunTableParticipantElement.h"
#include "game/core/KelGameManager.h"

void KelUIChampionshipAfterRunTableView::Show(bool won, std::vector<KelChampionshipParticipantRunData> entrants, int cost,
                                              int prize, std::function<void()> leave, std::function<void(int)> tryAgain,
                                              std::function<void(int)> claim) {
    success = won;
    tryAgainGoldCoinCost = cost;
    reward = prize;
    // The fastest comes first, and equal times keep the order they were given in. The index after
    // sorting becomes the row's position.
    std::stable_sort(entrants.begin(), entrants.end(), [](const auto& a, const auto& b) { return a.Time < b.Time; });
    participants = std::move(entrants);
    leaveButtonClicked = std::move(leave);
    tryAgainButtonClicked = std::move(tryAgain);
    claimButtonClicked = std::move(claim);
    // A claim leaves the coins switched on, so a view shown again has to clear them.
    if (goldParticleSystem) goldParticleSystem->setActive(false);
    Render();
    gameObject().setActive(true);
}

void KelUIChampionshipAfterRunTableView::Render() {
    if (!participants.empty()) {
        // Entrants and rows must match one to one. Otherwise the rows keep their former content,
        // but the ribbons, buttons and prices below are still set.
        if (participants.size() != participantElements.size()) {
            engine::Log::error("Invalid participants count");
        } else {
            for (std::size_t i = 0; i < participants.size(); ++i)
                participantElements[i]->Render(participants[i], static_cast<int>(i), i + 1 == participants.size());
        }
    }
    if (winRibbon) winRibbon->setActive(success);
    if (winButtonsGroup) winButtonsGroup->setActive(success);
    if (failRibbon) failRibbon->setActive(!success);
    if (failButtonsGroup) failButtonsGroup->setActive(!success);
    // A run without a current championship (the developer page's) offers the default price and prize.
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->championshipController && !gm->championshipController->ActiveChampionship()) {
        // The members are changed and not just the labels, so the try again and claim callbacks
        // receive the same 10 and 100 that the player sees.
        tryAgainGoldCoinCost = 10;
        reward = 100;
    }
    if (tryAgainCostText) tryAgainCostText->setText(std::to_string(tryAgainGoldCoinCost));
    if (claimRewardText) claimRewardText->setText(std::to_string(reward));
}

void KelUIChampionshipAfterRunTableView::OnLeaveButtonClicked() {
    if (leaveButtonClicked) leaveButtonClicked();
}

void KelUIChampionshipAfterRunTableView::OnTryAgainButtonClicked() {
    if (tryAgainButtonClicked) tryAgainButtonClicked(tryAgainGoldCoinCost);
}

void KelUIChampionshipAfterRunTableView::OnClaimButtonClicked() {
    if (goldParticleSystem) goldParticleSystem->setActive(true);
    // With the buttons gone during the delay, the prize cannot be claimed by a second press.
    if (winButtonsGroup) winButtonsGroup->setActive(false);
    if (failButtonsGroup) failButtonsGroup->setActive(false);
    // The view is passed as a parameter because a coroutine keeps its parameters in its own frame,
    // whereas captures would die with the temporary lambda at the first wait.
    startRoutine([](KelUIChampionshipAfterRunTableView* self) -> engine::Routine {
        co_await engine::waitSeconds(claimDelay);
        if (self->claimButtonClicked) self->claimButtonClicked(self->reward);
    }(this));
}
