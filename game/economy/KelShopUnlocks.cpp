/*
 * Answers questions about care tools and pen or cage decorations by id, and unlocks them, through
 * the controllers that the game manager holds. Tool calls turn the family into a minigame type and
 * the id into an index, while decoration calls search the controller's option list. The
 * controllers are fetched afresh on each call, and a missing manager or controller gives the same
 * answer as an unknown id. AddToSave takes another path: it merges ids straight into the database
 * lists and uses neither the game manager nor the controllers.
 */
#include "game/economy/KelShopUnlocks.h"

#include <algorithm>

#include "Initial_KEYS.h"
#include "game/care/KelMinigameController.h"
#include "game/care/KelMinigameControllerDatabaseLinking.h"
#include "game/core/KelDatabaseController.h"
#include "game/core/KelGameManager.h"
#include "game/core/MinigameType.h"
#include "game/shelter/KelAnimalPenCustomisationController.h"
#include "game/shelter/KelCageCustomisationController.h"
#include "game/shelter/KelCustomisationOption.h"
#include "game/shelter/KelPenCustomisationControllerDatabaseLinking.h"

namespace KelShopUnlocks {
namespace {

KelMinigameController* minigames() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->minigameController : nullptr;
}

// Ball is returned after the switch, so a value outside the enum also maps to Ball and each path
// returns.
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

// An unknown id gives false before any of the three unlock queries is asked about it.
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

// The controller unlocks by index, so the id is resolved first. True means the tool was found, not
// that it was newly unlocked: an id that is already owned also takes the unlock path and returns
// true.
bool UnlockTool(ToolFamily family, const std::string& id) {
    KelMinigameController* m = minigames();
    if (!m) return false;
    const int index = m->FindToolIndex(kindOf(family), id);
    if (index < 0) return false;
    // The purchase path: the same unlock event as a tool bought in the tool menu.
    m->UnlockTool(kindOf(family), index);
    return true;
}

namespace {
KelAnimalPenCustomisationController* pen() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->penCustomizationController : nullptr;
}
KelCageCustomisationController* cage() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->cageCustomisationController : nullptr;
}
// Null entries are skipped and the first match wins. The returned pointer is borrowed: the option
// stays owned by its smart pointers, so use it at once and don't store it.
const KelCustomisationOption* find(const std::vector<KelCustomisationOptionPtr>& options, const std::string& id) {
    for (const auto& o : options)
        if (o && o->Id == id) return o.get();
    return nullptr;
}
}  // namespace

bool PenDecorationExists(const std::string& id) { return pen() && find(pen()->AllPenCustomisationOptions(), id); }
bool CageDecorationExists(const std::string& id) { return cage() && find(cage()->AllCageDecorations(), id); }

// An empty result covers both an unknown id and an absent controller.
std::string PenDecorationNameKey(const std::string& id) {
    const KelCustomisationOption* o = pen() ? find(pen()->AllPenCustomisationOptions(), id) : nullptr;
    return o ? o->NameKey : std::string();
}
std::string CageDecorationNameKey(const std::string& id) {
    const KelCustomisationOption* o = cage() ? find(cage()->AllCageDecorations(), id) : nullptr;
    return o ? o->NameKey : std::string();
}

// False can mean locked, unknown or no controller; PenDecorationExists tells the first case from
// the others.
bool IsPenDecorationUnlocked(const std::string& id) {
    const KelCustomisationOption* o = pen() ? find(pen()->AllPenCustomisationOptions(), id) : nullptr;
    return o && o->IsPersistentUnlocked();
}
bool IsCageDecorationUnlocked(const std::string& id) {
    const KelCustomisationOption* o = cage() ? find(cage()->AllCageDecorations(), id) : nullptr;
    return o && o->IsPersistentUnlocked();
}

// The lookup only succeeds when pen() is non-null, which is why it can be dereferenced below
// without another check. An option that is already unlocked still returns true.
bool UnlockPenDecoration(const std::string& id) {
    const KelCustomisationOption* o = pen() ? find(pen()->AllPenCustomisationOptions(), id) : nullptr;
    if (!o) return false;
    pen()->UnlockOptionPersistent(*o);
    return true;
}
bool UnlockCageDecoration(const std::string& id) {
    const KelCustomisationOption* o = cage() ? find(cage()->AllCageDecorations(), id) : nullptr;
    if (!o) return false;
    cage()->UnlockOptionPersistent(*o);
    return true;
}

namespace {
// Merges ids into one saved list without creating duplicates. With a list of a, b and ids b, c, c,
// the result is a, b, c, with the existing order kept.
void addToList(KelDatabaseController& db, const char* entry, const char* value, const std::vector<std::string>& ids) {
    using List = std::vector<std::string>;
    const char* table = Initial_KEYS::ProgressionData::TableName;
    // With nothing to add, the entry is left untouched and no empty list is written.
    if (ids.empty()) return;
    List list;
    // The list is read only if the save or the initial database holds it; otherwise the merge
    // starts from an empty list.
    if (db.ValueExists<List>(table, entry, value) || (db.initialData && db.initialData->has<List>(table, entry, value)))
        list = db.GetData<List>(table, entry, value);
    for (const std::string& id : ids)
        if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
    db.SetData<List>(table, entry, value, list);
}
}  // namespace

void AddToSave(KelDatabaseController& db, const Grants& grants) {
    using Tools = KelMinigameControllerDatabaseLinking;
    using Options = KelPenCustomisationControllerDatabaseLinking;
    const char* tools = Initial_KEYS::ProgressionData::MinigameController::EntryName;
    addToList(db, tools, Tools::UnlockedBroomsID, grants.brooms);
    addToList(db, tools, Tools::UnlockedHosesID, grants.hoses);
    addToList(db, tools, Tools::UnlockedBallsID, grants.balls);
    // Pens and cages use the same value name, so only the entry name keeps their lists apart.
    addToList(db, "PenCustomisationController", Options::persistentUnlockedOptionsId, grants.penDecorations);
    addToList(db, "CageCustomisationController", Options::persistentUnlockedOptionsId, grants.cageDecorations);
}

}  // namespace KelShopUnlocks
