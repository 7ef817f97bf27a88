#pragma once
#include <functional>

#include "engine/core/signal.h"
#include "game/core/TutorialChain.h"

class KelAnimal;

// What the rooms below the tutorial read of its progress and tell it. The tutorial controller implements it and
// hands itself to the live game manager when it is created (`KelGameManager::TutorialProgress`).
class IKelTutorialProgress {
public:
    virtual ~IKelTutorialProgress() = default;
    // A chain is complete when its level is past its last step.
    virtual bool IsTutorialCompleted(TutorialChain chain) const = 0;
    // The chain's level: the index of its next step.
    virtual int Level(TutorialChain chain) const = 0;
    // The index of the main chain's last step.
    virtual int MainTutorialMaxLevel() const = 0;
    // An agility step is running.
    virtual bool AgilityTutorialActive() const = 0;
    // `a` runs each time the chain completes exactly this level, until the connection ends.
    virtual engine::Connection AddActionOnTutorialCompleted(TutorialChain chain, std::function<void()> a,
                                                            int levelTrigger) = 0;
    // Remembers the animal brought in during the agility chain; saved.
    virtual void SetAnimalFromAgilityTutorial(KelAnimal* animal) = 0;
};
