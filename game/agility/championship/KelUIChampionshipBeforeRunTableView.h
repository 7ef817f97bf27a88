#pragma once
#include <functional>
#include <vector>

#include "engine/scene/object.h"
#include "game/agility/championship/KelChampionshipParticipantRunData.h"

class KelUIChampionshipBeforeRunTableParticipantElement;

// The entrant table before the first run, ordered by training level.
class KelUIChampionshipBeforeRunTableView : public engine::Component {
public:
    std::vector<KelUIChampionshipBeforeRunTableParticipantElement*> participantElements;
    engine::GameObject* startButton = nullptr;
    // The entrants as shown.
    std::vector<KelChampionshipParticipantRunData> participants;

    // Orders the entrants by training level, highest first (equal levels keep the given order), keeps the
    // start action, draws the rows and shows the view.
    void Show(std::vector<KelChampionshipParticipantRunData> entrants, std::function<void()> startClicked);
    // Draws the rows; nothing with no entrants; "Invalid participants count" when they do not fit the rows.
    void Render();
    void Hide() { gameObject().setActive(false); }
    void OnStartClicked();

private:
    std::function<void()> startClicked;
};
