#pragma once
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/animals/KelWaitingAnimal.h"

class KelAnimal;
class KelWaitingAnimalsControllerDatabaseLinking;

// The first-in, first-out queue of prize animals waiting for a free cage. The
// head is admitted when one of the shelter, animals or map menus opens and a
// cage is free; the queue is saved in the table "WaitingAnimals".
class KelWaitingAnimalController : public engine::Component {
public:
    // Pictures of the prize animals (sprite names).
    std::vector<std::string> WaitingAnimalIcons;
    // Head first.
    std::deque<KelWaitingAnimal> waitingAnimals;
    KelWaitingAnimalsControllerDatabaseLinking* databaseLink = nullptr;

    bool AnimalsWaiting() const { return !waitingAnimals.empty(); }
    // Appends the record and rewrites the table.
    void AddWaitingAnimal(const KelWaitingAnimal& waitingAnimal);
    // Appends the records in their order and rewrites the table once.
    void AddWaitingAnimals(const std::vector<KelWaitingAnimal>& records);
    // The condition given by its name ("Green", "Orange", "Purple").
    void AddWaitingAnimal(const std::string& model, int texture, int spriteIndex, const std::string& condition);
    // Removes the head and rewrites the table; false and an empty record on an empty queue.
    std::pair<bool, KelWaitingAnimal> TryGetWaitingAnimal();
    // The head, or nullptr on an empty queue.
    KelWaitingAnimal* PeekWaitingAnimalQuee();
    // Entry `index` of WaitingAnimalIcons; empty outside it.
    std::string GetWaitingAnimalSprite(int index) const;
    // Admits the head when a cage is free: at most one animal per call.
    void CheckForAnimals();
    // Rewrites the table from the queue.
    void Save();
    // Empty the queue without saving.
    void InitQueue() { waitingAnimals.clear(); }
    void ClearQueue() { waitingAnimals.clear(); }
    void ClearQueueAndSave();
    // Replaces the queue by the restored records and rewrites the table once.
    void LoadQueue(const std::vector<KelWaitingAnimal>& records);

protected:
    void awake() override;
    void start() override;

private:
    // Adds the created animal to the roster and presents it.
    void Admit(KelAnimal* animal, const KelWaitingAnimal& waiting);
    engine::ScopedConnection databaseReset_;
    std::vector<engine::ScopedConnection> screenOpened_;
};
