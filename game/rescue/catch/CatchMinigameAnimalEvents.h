#pragma once
#include "engine/physics/physics.h"

class CatchMinigameAnimal;

// The pet exists (published at the end of its first frame).
struct CatchMinigameAnimalSpawnedEvent {
    CatchMinigameAnimal* Animal = nullptr;
};

// Every frame of eating: the current stage and how far its eating has come (0..1).
struct CatchMinigameAnimalEatingEvent {
    int StageIndex = 0;
    float ProgressRatio = 0.f;
};

// A frame of the last stage in which a held pointer moved over the pet.
struct CatchMinigameAnimalPettingEvent {
    float ProgressThisFrame = 0.f;
    engine::RaycastHit Raycast;
};

// Eating on a stage that is not the last has ended.
struct CatchMinigameAnimalAteSnackEvent {};

// The scene's tutorial view was closed.
struct CatchMinigameCloseTutorialViewEvent {};
