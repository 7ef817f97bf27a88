#pragma once
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/data_store.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/core/KelLogger.h"
#include "game/core/SaveSettings.h"

// A read of a value that neither the save nor the shipped defaults hold.
class MissingSaveDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one component through which the game reads and writes the save.
class KelDatabaseController : public engine::Component {
public:
    using LoadHandlerId = engine::DataStore::HandlerId;

    static constexpr const char* SaveVersionKey = "saveVersion";
    static constexpr float autoSaveTimespan = 30.0f;
    static constexpr const char* SaveFileName = "SaveData";
    static constexpr const char* TemplateResource = "Data";

    // Set in the scene.
    engine::DataStore* runtimeData = nullptr;
    engine::DataStore* initialData = nullptr;
    // Resource holding the shipped defaults (loaded into initialData).
    std::string initialDataResource = "InitialDatabase";
    // The scrambling key of version 1: a scene setting (only its low 16 bits matter).
    std::int32_t encryptionKey = 0;

    bool dbInitLoaded = false;
    bool markForSaving = false;
    float lastSaveTime = 0;
    int targetSaveVersion = 1;
    SaveSettings saveSetting;
    std::map<int, SaveSettings> saveSettings;

    template <class T>
    T GetData(const std::string& table, const std::string& entry, const std::string& value);
    template <class T>
    void SetData(const std::string& table, const std::string& entry, const std::string& value, const T& data);
    template <class T>
    bool ValueExists(const std::string& table, const std::string& entry, const std::string& value);
    // The saved value when the save holds one of that type, else `fallback` (nothing is read from the initial
    // database and nothing is written).
    template <class T>
    T GetOr(const std::string& table, const std::string& entry, const std::string& value, T fallback);
    template <class T>
    T ForceLoadFromInit(const std::string& table, const std::string& entry, const std::string& value);

    std::vector<std::string> GetTableEntries(const std::string& table) const;
    void RemoveEntry(const std::string& table, const std::string& entry);
    bool EntryExists(const std::string& table, const std::string& entry) const;
    void ClearTable(const std::string& table);

    // Requests a write after the frame.
    void SaveDatabase();
    // Writes the runtime file with this frame's write: everything asked for within
    // a frame, or during the whole start, is one write after it.
    void Save();
    // Runs `action` once the save file holds the content as it is now: after the first write made from
    // here on succeeded (asks for that write). Nothing runs while the writes fail or after a kill.
    void WhenSaved(std::function<void()> action);
    // Reloads the runtime database from its file (after writing what is pending).
    void LoadDatabase();
    // The game takes input: what the start asked for (the migration, the defaults copied, the first
    // frames' checks) is written now, in one write. Until then, or StartHoldSeconds, no write is made.
    void StartFinished();
    static constexpr float StartHoldSeconds = 2.0f;

    LoadHandlerId RegisterOnLoad(std::function<void()> handler);
    void UnregisterOnLoad(LoadHandlerId id);
    // `action` runs on every progress reset, after the tables are cleared, until the connection ends.
    engine::Connection RegisterOnDatabaseResetEvent(std::function<void()> action);
    // Raised on every progress reset after the reset actions have run, before the save: the animal controller
    // lets the shelter's animals go here.
    engine::Signal<> OnDatabaseResetDone;
    // Starts the progress again from the initial database (the options' reset and a main tutorial
    // left half done). What the store granted stays: the packs and what the reset actions keep of
    // them, the ads state, and the money and gold coins bought on top of the shipped balances.
    void ResetProgress();

    // Path of the runtime save file.
    std::string SaveFilePath() const;

    // How often the save file is read before a read error stops the game.
    static constexpr int ReadAttempts = 3;
    // Seconds of unscaled time between two tries of a save that could not be written.
    static constexpr float SaveRetrySeconds = 5.0f;

    // True when the save file exists but could not be read: the game must stop
    // without writing (nothing is saved from then on and the file stays as it is).
    bool LoadFailed() const { return !loadFailure.empty(); }
    // True while the newest state could not be written to the save file; the
    // write is tried again every SaveRetrySeconds.
    bool SaveFailing() const { return saveFailing; }
    // Actions run once each time saving starts failing, with the message shown.
    engine::Connection RegisterOnSaveFailed(std::function<void(const std::string&)> action);
    // Where this start kept a save that could not be decoded (a new game started);
    // empty when it did not, or once the player has read the notice about it.
    const std::string& SaveKeptAside() const { return savedAside; }
    // The player has read the notice about the kept save.
    void AcknowledgeSaveKeptAside() { savedAside.clear(); }
    // Seconds of real time the exit save is tried for before the exit gives it up.
    static constexpr double ExitSaveSeconds = 5.0;
    // Why the exit save could not be written (the file keeps its last good write);
    // empty when it was written or none was due.
    const std::string& ExitSaveFailure() const { return exitSaveFailure; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
    void onApplicationQuit() override;

private:
    enum class SaveRead { Read, Missing, Failed };

    void CheckLoaded(const char* operation) const;
    bool Migrate(int from, int to);
    void LoadDatabases();
    SaveRead ReadSaveFile(std::string& text, std::string& error);
    void CreateSaveFromTemplate();
    bool KeepUnreadableSaveAside();
    void FailLoad(const std::string& why);
    // Whether the save may be written: loaded, and not refused.
    bool WritesAllowed() const { return dbInitLoaded && !LoadFailed(); }
    // After every frame: the requested or periodic write, and the state of the last one.
    void AfterFrame();
    void CheckWrites();
    // Runs the WhenSaved actions whose content reached the file.
    void RunSavedActions();
    // Writes what is pending and waits for it (the exit save).
    void FinishWrites();

    engine::Signal<> OnDatabaseReset;
    engine::Signal<const std::string&> OnSaveFailed;
    LoadHandlerId readyHandler = 0;
    LoadHandlerId savedHandler = 0;
    std::uint64_t afterFrameHook = 0;
    std::string loadFailure;
    std::string exitSaveFailure;
    std::string savedAside;
    bool saveFailing = false;
    std::uint64_t writesSeen = 0;
    // WhenSaved actions with the number of the first write that holds their content.
    std::vector<std::pair<std::uint64_t, std::function<void()>>> savedActions;
    // The writes of the start wait for StartFinished; the start began at this unscaled time.
    bool starting = true;
    float startedAt = 0;
};

template <class T>
T KelDatabaseController::GetData(const std::string& table, const std::string& entry, const std::string& value) {
    CheckLoaded("GetData");
    T out{};
    if (runtimeData && runtimeData->tryGet<T>(table, entry, value, out)) return out;
    if (initialData && initialData->tryGet<T>(table, entry, value, out)) {
        SetData<T>(table, entry, value, out);
        Save();
        return out;
    }
    throw MissingSaveDataError("NO SUCH DATA EXISTS IN RUNTIME OR INITIAL DATABASE!!!! " + table + " : " + entry +
                               " : " + value);
}

template <class T>
void KelDatabaseController::SetData(const std::string& table, const std::string& entry, const std::string& value,
                                    const T& data) {
    CheckLoaded("SetData");
    if (!runtimeData) return;
    if (runtimeData->replace<T>(table, entry, value, data)) return;
    runtimeData->removeValue(table, entry, value);
    runtimeData->add<T>(table, entry, value, data);
}

template <class T>
bool KelDatabaseController::ValueExists(const std::string& table, const std::string& entry, const std::string& value) {
    return runtimeData && runtimeData->has<T>(table, entry, value);
}

template <class T>
T KelDatabaseController::GetOr(const std::string& table, const std::string& entry, const std::string& value,
                               T fallback) {
    return ValueExists<T>(table, entry, value) ? GetData<T>(table, entry, value) : fallback;
}

template <class T>
T KelDatabaseController::ForceLoadFromInit(const std::string& table, const std::string& entry,
                                           const std::string& value) {
    CheckLoaded("ForceLoadFromInit");
    T out{};
    if (!initialData || !initialData->tryGet<T>(table, entry, value, out))
        throw MissingSaveDataError("NO SUCH DATA EXISTS IN RUNTIME OR INITIAL DATABASE!!!! " + table + " : " + entry +
                                   " : " + value);
    runtimeData->removeValue(table, entry, value);
    runtimeData->add<T>(table, entry, value, out);
    return out;
}
