#pragma once
#include "engine/physics/locomotion.h"

// Numbered states and mode abilities of the locomotion controller used by name.
class AnimalAnimationHelper {
public:
    enum AnimalStates {
        Idle = 0,
        Locomotion = 1,
        Sit = 11,
        LieDown = 12,
        Fun = 13,
    };
    // Switched by number only.
    static constexpr int StateThree = 3;
    static constexpr int ActionMode = 4;
    static constexpr int EatAbility = 4002;
    static constexpr int PetAbility = 4003;

    // Switches every named state off, then `state` on and active.
    static void ActivateExclusiveState(engine::AnimalLocomotion* animal, int state) {
        if (!animal) return;
        for (int s : {Idle, Locomotion, Sit, LieDown, Fun}) animal->setState(s, false);
        animal->setState(state, true);
        animal->setActiveState(state);
    }
    static void StartEatAnimation(engine::AnimalLocomotion* animal) { StartAbility(animal, EatAbility); }
    static void StopEatAnimation(engine::AnimalLocomotion* animal) { StopAbility(animal, EatAbility); }
    static void StartPetAnimation(engine::AnimalLocomotion* animal) { StartAbility(animal, PetAbility); }
    static void StopPetAnimation(engine::AnimalLocomotion* animal) { StopAbility(animal, PetAbility); }

    // A body standing idle where it was put: no sitting, lying or fun, idle on, no walking, no state 3,
    // and idle the active state.
    static void SetStandingStates(engine::AnimalLocomotion* animal) {
        if (!animal) return;
        animal->setState(Sit, false);
        animal->setState(LieDown, false);
        animal->setState(Fun, false);
        animal->setState(Idle, true);
        animal->setState(Locomotion, false);
        animal->setState(StateThree, false);
        animal->setActiveState(Idle);
    }
    // The resting states of a body: no sitting or lying, idle, no walking, no state 3.
    static void SetRestingStates(engine::AnimalLocomotion* animal) {
        if (!animal) return;
        animal->setState(Sit, false);
        animal->setState(LieDown, false);
        animal->setState(Idle, true);
        animal->setState(Locomotion, false);
        animal->setState(StateThree, false);
    }

private:
    static void StartAbility(engine::AnimalLocomotion* animal, int ability) {
        if (!animal) return;
        ActivateExclusiveState(animal, Idle);
        animal->setMode(ActionMode, true);
        animal->setAbility(ability, true);
    }
    static void StopAbility(engine::AnimalLocomotion* animal, int ability) {
        if (!animal) return;
        animal->setAbility(ability, false);
        animal->interruptMode();
    }
};
