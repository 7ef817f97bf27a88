#pragma once

// What the daily rewards do with the rescue car: read its level, raise and save it, and show the new car. The car
// controller implements it and hands itself to the live game manager when it is created
// (`KelGameManager::CarUpgrade`).
class IKelCarUpgrade {
public:
    virtual ~IKelCarUpgrade() = default;
    virtual int CarLevel() const = 0;
    // Sets the level and tells of the change; does not save.
    virtual void SetCarLevel(int level) = 0;
    // Writes the level and requests a save.
    virtual void SaveData() = 0;
    // The drive of the level's car through the gate, then the complete screen.
    virtual void ShowNewCarAnimation(int level) = 0;
};
