#pragma once

class KelGameManager;

// Puts the rescue room's objects into the shelter scene: the car's parking place, the yard gate and
// the paths the car drives in and out along, and the car models of the levels.
class RescueSceneBuilder {
public:
    static void BuildCar(KelGameManager* gm);
};
