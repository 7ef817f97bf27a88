#pragma once
#include <cstdint>

#include "engine/object.h"
#include "engine/ref.h"
#include "game/core/KelGameManager.h"

class KelDatabaseController;

// The lucky spin. Stand-in: until the spin itself lands, its saved state loads with the defaults.
class KelLuckySpinController : public engine::Component {
public:
    static constexpr bool DefaultFreeSpinUsed = false;

    bool IsLuckySpinUnlocked() const { return KelGameManager::instance && KelGameManager::instance->Level() > 7; }
    bool FreeSpinUsed() const { return freeSpinUsed; }
    bool SystemEnabled() const { return systemEnabled; }
    // The free-prize button: the locked box explains why there is no spin; the
    // free-prizes view itself comes with the lucky spin.
    void OnFreePrizesButtonClicked();
    // The saved state has loaded (with its defaults): the bottom menu's free-prize button follows it.
    void OnLoaded(bool freeSpinUsed);

    bool freeSpinUsed = DefaultFreeSpinUsed;
    bool systemEnabled = true;

protected:
    // Registers for the save's loaded notification; unregisters when disabled.
    void onEnable() override;
    void onDisable() override;

private:
    engine::Ref<KelDatabaseController> registeredWith;
    std::uint64_t loadHandler = 0;
};
