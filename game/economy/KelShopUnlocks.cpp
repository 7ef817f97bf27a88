#include "game/economy/KelShopUnlocks.h"

#include "game/care/KelMinigameController.h"
#include "game/care/MinigameType.h"
#include "game/core/KelGameManager.h"

namespace KelShopUnlocks {
namespace {

KelMinigameController* minigames() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->minigameController : nullptr;
}

MinigameType kindOf(ToolFamily family) {
    switch (family) {
        case ToolFamily::Broom: return MinigameType::Clean;
        case ToolFamily::Hose: return MinigameType::Wash;
        case ToolFamily::Ball: break;
    }
    return MinigameType::Ball;
}

}  // namespace

bool ToolExists(ToolFamily family, const std::string& id) {
    KelMinigameController* m = minigames();
    return m && m->FindToolIndex(kindOf(family), id) >= 0;
}

bool IsToolUnlocked(ToolFamily family, const std::string& id) {
    KelMinigameController* m = minigames();
    if (!m || !ToolExists(family, id)) return false;
    switch (family) {
        case ToolFamily::Broom: return m->IsBroomUnlocked(id);
        case ToolFamily::Hose: return m->IsHoseUnlocked(id);
        case ToolFamily::Ball: break;
    }
    return m->IsBallUnlocked(id);
}

bool UnlockTool(ToolFamily family, const std::string& id) {
    KelMinigameController* m = minigames();
    if (!m) return false;
    const int index = m->FindToolIndex(kindOf(family), id);
    if (index < 0) return false;
    // The purchase path: the same unlock event as a tool bought in the tool menu.
    m->UnlockTool(kindOf(family), index);
    return true;
}

// The decoration options live in the shelter customisation.
bool PenDecorationExists(const std::string&) { return false; }
bool CageDecorationExists(const std::string&) { return false; }
bool IsPenDecorationUnlocked(const std::string&) { return false; }
bool IsCageDecorationUnlocked(const std::string&) { return false; }
bool UnlockPenDecoration(const std::string&) { return false; }
bool UnlockCageDecoration(const std::string&) { return false; }

}  // namespace KelShopUnlocks
