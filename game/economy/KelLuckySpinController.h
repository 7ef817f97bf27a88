#pragma once
#include "engine/object.h"
#include "game/core/KelGameManager.h"

// The lucky spin.
class KelLuckySpinController : public engine::Component {
public:
    bool IsLuckySpinUnlocked() const { return KelGameManager::instance && KelGameManager::instance->Level() > 7; }
    bool FreeSpinUsed() const { return freeSpinUsed; }
    bool SystemEnabled() const { return systemEnabled; }
    // The free-prize button: the locked box explains why there is no spin; the
    // free-prizes view itself comes with the lucky spin.
    void OnFreePrizesButtonClicked();

    bool freeSpinUsed = false;
    bool systemEnabled = true;
};
