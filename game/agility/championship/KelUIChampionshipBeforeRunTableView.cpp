/*
 * Shows the entrants before a run and hands the start button's press to the stored action. Show
 * sorts and stores before it draws, because Render reads only the members.
 */
#include "game/agility/championship/KelUIChampionshipBeforeRunTableView.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/agility/championship/KelUIChampionshipBeforeRunTableParticipantElement.h"

void KelUIChampionshipBeforeRunTableView::Show(std::vector<KelChampionshipParticipantRunData> entrants,
                                               std::function<void()> onStart) {
    std::stable_sort(entrants.begin(), entrants.end(),
                     [](const auto& a, const auto& b) { return a.AnimalTrainingLevel > b.AnimalTrainingLevel; });
    participants = std::move(entrants);
    startClicked = std::move(onStart);
    Render();
    gameObject().setActive(true);
}

void KelUIChampionshipBeforeRunTableView::Render() {
    if (participants.empty()) return;
    // On a mismatch the rows keep their former content, yet Show still makes the view visible.
    if (participants.size() != participantElements.size()) {
        engine::Log::error("Invalid participants count");
        return;
    }
    for (std::size_t i = 0; i < participants.size(); ++i)
        participantElements[i]->Render(participants[i], i + 1 == participants.size());
}

// Does not hide the view; that is left to the start action or the owner.
void KelUIChampionshipBeforeRunTableView::OnStartClicked() {
    if (startClicked) startClicked();
}
