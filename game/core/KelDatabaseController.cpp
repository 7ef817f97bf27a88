/*
 * Loads the save at the start, moves it between format versions and gathers later changes into one
 * write per frame. start chooses the store settings, then LoadDatabases reads the file, falls back
 * to the template or sets an undecodable file aside. From then on callers mark or request saves,
 * and AfterFrame hands them to the background writer and runs the actions that waited for a
 * finished write. A failed read sets loadFailure, which through WritesAllowed turns AfterFrame and
 * FinishWrites into no-ops. awake has to run before start, because it fills the version table.
 */
#include "game/core/KelDatabaseController.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>
#include <thread>

#include "engine/core/date_time.h"
#include "engine/core/file_util.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/preferences.h"
#include "engine/core/text_scramble.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/resources.h"
#include "engine/scene/runtime.h"
#include "game/core/DatabaseEncoding.h"
#include "game/core/KelGameManager.h"

namespace {
// Tables a progress reset removes; the others (options, buildings, photos, ...) stay.
const char* const kProgressTables[] = {"ProgressionData", "Animals", "AdoptionHistory",
                                       "Achievements",    "WaitingAnimals", "Outfits"};
}  // namespace

// Builds the table of known formats, keyed by version: 0 has both switches off, 1 has both on and
// uses the scene's key. start takes the last entry of this ordered map as the newest format, so a
// new version needs a number above the existing ones.
void KelDatabaseController::awake() {
    if (!engine::isSafeScrambleKey(static_cast<std::uint32_t>(encryptionKey)))
        engine::Log::warning("The save scrambling key's low 16 bits are outside 0x0080..0x03FF");
    saveSettings.clear();
    saveSettings[0] = SaveSettings{0, false, false, 0, 0};
    saveSettings[1] = SaveSettings{0, true, true, encryptionKey, 0};
}

// Logs and nothing more: the operation that called it still goes ahead.
void KelDatabaseController::CheckLoaded(const char* operation) const {
    if (!dbInitLoaded) KelLogger::Log(std::string(operation) + " -> !!! DATABASES NOT LOADED YET!!! DON'T DO THIS !!!");
}

std::string KelDatabaseController::SaveFilePath() const {
    return (engine::Paths::persistentDataPath() / SaveFileName).string();
}

// Settles the version first, because the bytes of the file can be decoded only under matching
// settings. An equal version loads normally. A lower target, say 0 after 1, is raised back to 1
// and loads normally. A higher one goes through Migrate, which does the loading itself, so
// normalLoad becomes false; if it fails, the previous version is loaded instead.
void KelDatabaseController::start() {
    if (!runtimeData || !initialData) {
        engine::Log::error("KelDatabaseController has no databases set");
        return;
    }
    // Every write goes through the after-frame write, on the background writer.
    runtimeData->setWriteBehind(true);
    starting = true;
    startedAt = engine::Time::unscaledTime();
    // Drops the hook of an earlier start, so that AfterFrame does not run twice a frame.
    if (afterFrameHook) engine::Runtime::instance().removeHook(afterFrameHook);
    afterFrameHook = engine::Runtime::instance().addHook(engine::FramePhase::AfterFrame, [this] { AfterFrame(); });
    engine::removeStaleTemporaries(SaveFilePath());

    if (savedHandler) runtimeData->removeSavedHandler(savedHandler);
    // lastSaveTime is the base from which AfterFrame measures both the auto-save and the retry
    // interval.
    savedHandler = runtimeData->addSavedHandler([this] { lastSaveTime = engine::Time::unscaledTime(); });

    // A missing record reads as 0, so a first run with target 1 also goes through Migrate: no file
    // is found, the template is loaded, and the save is requested in the format of version 1.
    const int previous = engine::Preferences::getInt(SaveVersionKey, 0);
    const int target = targetSaveVersion;
    bool normalLoad = true;
    if (target < previous) {
        KelLogger::Log("<color=red>Target save version(" + std::to_string(target) + ") is lower than previous(" +
                       std::to_string(previous) + ") - this is not allowed. Target save version is now " +
                       std::to_string(previous) + "</color>");
        targetSaveVersion = previous;
    } else if (previous < target) {
        if (Migrate(previous, target))
            normalLoad = false;
        else
            targetSaveVersion = previous;
    }
    // After a failed read inside Migrate normalLoad is still true, so without this return the file
    // would be read again although FailLoad has already asked the game to quit.
    if (LoadFailed()) return;  // the save stays as it is; nothing more is read or written

    auto found = saveSettings.find(targetSaveVersion);
    if (found == saveSettings.end()) {
        // A version this build does not know (saved by a newer game): use the newest known one.
        engine::Log::error("Unknown save version " + std::to_string(targetSaveVersion) +
                           "; loading with the newest known version");
        // The map holds at least the two entries from awake, so there is a last one. With 7
        // recorded and versions 0 and 1 known, the target was first raised to 7, and here becomes
        // 1, which is then recorded.
        found = std::prev(saveSettings.end());
        targetSaveVersion = found->first;
    }
    saveSetting = found->second;

    if (normalLoad) {
        KelLogger::Log("<color=red>Do save version normal load</color>");
        runtimeData->setSettings(saveSetting.ToStoreSettings());
        LoadDatabases();
        if (LoadFailed()) return;
    }
    // Recorded once per start; an unchanged record costs no write.
    if (!engine::Preferences::hasKey(SaveVersionKey) || previous != targetSaveVersion) {
        // The hasKey test matters when the target is 0: a missing record also reads as 0, so
        // comparing the numbers alone would leave it unrecorded.
        engine::Preferences::setInt(SaveVersionKey, targetSaveVersion);
        engine::Preferences::save();
    }
}

// Converts by loading under the old settings and requesting a save under the new ones; the content
// in memory stays the same and just its encoding changes. True means that the load and the request
// went through, not that the new file is on disk: the write follows in a later AfterFrame.
bool KelDatabaseController::Migrate(int from, int to) {
    KelLogger::Log("<color=red>Do save version migration from " + std::to_string(from) + " to " +
                   std::to_string(to) + "</color>");
    bool success = false;
    // Checked before the [] lookups below, which would insert a default entry for an unknown
    // version; start would then find that entry and take it for a known format.
    if (!saveSettings.count(from) || !saveSettings.count(to)) {
        KelLogger::Log("<color=red>Save version migration fail</color>");
        return false;
    }
    try {
        runtimeData->setSettings(saveSettings[from].ToStoreSettings());
        LoadDatabases();
        runtimeData->setSettings(saveSettings[to].ToStoreSettings());
        Save();
        // A failed read does not throw but sets loadFailure, so the catch below would miss it. The
        // save requested above is then not flushed either, because WritesAllowed is false.
        success = !LoadFailed();
    } catch (const std::exception& e) {
        KelLogger::LogError(e.what());
        engine::Log::error(std::string("Save version migration failed: ") + e.what());
    }
    KelLogger::Log(std::string("<color=red>Save version migration ") + (success ? "success" : "fail") + "</color>");
    return success;
}

// Called when there is no file, or after the unreadable one has been moved away. With a save still
// in place, the write requested here would replace it.
void KelDatabaseController::CreateSaveFromTemplate() {
    KelLogger::Log("Does not exist!");
    KelLogger::Log("Creating Save DB...");
    const auto text = engine::Resources::loadText(TemplateResource);
    if (!text) {
        engine::Log::error("The save template \"Data\" is missing; no save is created");
        return;
    }
    // The template is the first content of the save; it is written, in the format
    // in force then, with the first write after the load.
    if (runtimeData->loadFromText(*text)) runtimeData->save();
}

// Renames the file instead of copying it, which frees the path for the new game. On false FailLoad
// has already run, and the caller must not create a save, since the old one is still at that path.
bool KelDatabaseController::KeepUnreadableSaveAside() {
    const std::filesystem::path path = SaveFilePath();
    const engine::DateTime now = engine::WallClock::now();
    // The stamp takes 15 characters and the terminator, well within the buffer.
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year(), now.month(), now.day(), now.hour(),
                  now.minute(), now.second());
    std::error_code ec;
    std::filesystem::path aside = path;
    aside += std::string(".unreadable-") + stamp;
    // Looks for a free name, because a rename can replace an existing file, on POSIX for one. A
    // second file within the same second gets "-2", the next "-3". An error from exists ends the
    // search and leaves it to the rename to report the trouble.
    for (int n = 2; std::filesystem::exists(aside, ec) && !ec; ++n) {
        aside = path;
        aside += std::string(".unreadable-") + stamp + "-" + std::to_string(n);
    }
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        FailLoad("The save file " + path.string() + " cannot be decoded and could not be kept aside as " +
                 aside.string() + " (" + ec.message() + ")");
        return false;
    }
    engine::Log::error("The save file " + path.string() + " cannot be read; it was kept as " + aside.string() +
                       " and a new game starts");
    savedAside = std::filesystem::absolute(aside, ec).string();
    return true;
}

// Nothing clears loadFailure again, so one call blocks the after-frame and exit writes for the
// rest of the run. The quit request may return before the game ends, so callers have to return by
// themselves.
void KelDatabaseController::FailLoad(const std::string& why) {
    loadFailure = why + ". The game stops so that nothing overwrites the save; the file was left as it is. "
                        "Check the disk and the file's permissions, then start the game again.";
    engine::Log::error(loadFailure);
    engine::Application::quit();
}

// Keeps "no file" apart from "cannot read", because the first starts a new game and the second
// must not. With 3 attempts it waits 50 ms after the first failure and 100 ms after the second,
// then gives up: 150 ms of pauses in all, during which the calling thread sleeps.
KelDatabaseController::SaveRead KelDatabaseController::ReadSaveFile(std::string& text, std::string& error) {
    for (int attempt = 1;; ++attempt) {
        int errorNumber = 0;
        if (auto bytes = engine::readFile(runtimeData->filePath(), &error, &errorNumber)) {
            text = std::move(*bytes);
            return SaveRead::Read;
        }
        if (errorNumber == ENOENT) return SaveRead::Missing;
        // A folder in the file's place does not go away by waiting.
        if (errorNumber == EISDIR || attempt >= ReadAttempts) return SaveRead::Failed;
        engine::Log::warning("Cannot read the save file (attempt " + std::to_string(attempt) + " of " +
                             std::to_string(ReadAttempts) + "): " + error + "; trying again");
        std::this_thread::sleep_for(std::chrono::milliseconds(50 * attempt));
    }
}

// Tries the settings in force first, then the other known versions, and sets the file aside only
// when none of them decodes it. It can run twice in one start, when a migration fails and the
// normal load follows.
void KelDatabaseController::LoadDatabases() {
    // A mark from before would ask to write content that this load is about to replace.
    markForSaving = false;
    if (const auto initial = engine::Resources::loadText(initialDataResource))
        initialData->loadFromText(*initial);
    else
        engine::Log::error("The initial database \"" + initialDataResource + "\" is missing");

    runtimeData->setFilePath(SaveFilePath());
    if (readyHandler) runtimeData->removeLoadedHandler(readyHandler);
    // Registered before the file is read, so that this very load can set dbInitLoaded, without
    // which WritesAllowed stays false. The previous handler is removed above, so a second run does
    // not add another.
    readyHandler = runtimeData->addLoadedHandler([this] { dbInitLoaded = true; }, true);

    // The file is read once; every decoding below works on these bytes.
    std::string text, error;
    switch (ReadSaveFile(text, error)) {
        case SaveRead::Missing: CreateSaveFromTemplate(); return;
        case SaveRead::Failed: FailLoad("Cannot read the save file: " + error); return;
        case SaveRead::Read: break;
    }
    std::string decodeError;
    if (runtimeData->loadFileText(text, &decodeError)) return;

    // A save written under another known version still reads: load it with that one.
    const engine::StoreSettings inForce = runtimeData->settings();
    // This covers a game that ended between two steps of a migration: start records version 1 at
    // once, while the write in the new format is held back. The next start then expects version 1
    // but finds a file of version 0, which is recognised here.
    for (const auto& [version, settings] : saveSettings) {
        const engine::StoreSettings candidate = settings.ToStoreSettings();
        // Settings equal to those in force have just failed on these bytes, so another try would
        // give the same result.
        if (candidate.encryption == inForce.encryption && candidate.compressJson == inForce.compressJson &&
            candidate.encryptionKey == inForce.encryptionKey)
            continue;
        // A separate store does the test, so a version that does not fit leaves runtimeData
        // untouched.
        engine::DataStore probe;
        probe.setSettings(candidate);
        if (!probe.decode(text)) continue;
        engine::Log::warning("The save file was written as version " + std::to_string(version) +
                             "; it is read as such");
        runtimeData->setSettings(candidate);
        const bool loaded = runtimeData->loadFileText(text);
        // Put back whether or not the load worked, so that the next write uses the format in
        // force: a version 0 file read under target 1 is written as version 1.
        runtimeData->setSettings(inForce);
        if (loaded) return;
    }
    engine::Log::error("Cannot load database '" + runtimeData->filePath().string() + "': " + decodeError);
    if (!KeepUnreadableSaveAside()) return;
    CreateSaveFromTemplate();
}

engine::Connection KelDatabaseController::RegisterOnSaveFailed(std::function<void(const std::string&)> action) {
    return OnSaveFailed.connect(std::move(action));
}

// Comparing the count of finished writes lets each new result be looked at once. saveFailing turns
// a row of failures into one message: fail, fail, success, fail emits twice. If several writes
// finish between two calls, just the last one counts.
void KelDatabaseController::CheckWrites() {
    const auto status = runtimeData->writeStatus();
    if (status.finished == writesSeen) return;
    writesSeen = status.finished;
    if (status.lastFailed && !saveFailing) {
        saveFailing = true;
        const std::string message = "The game could not be saved (" + status.error + "). It keeps trying every " +
                                    std::to_string(static_cast<int>(SaveRetrySeconds)) +
                                    " s; free some disk space or check the data folder.";
        engine::Log::error(message);
        OnSaveFailed.emit(message);
    } else if (!status.lastFailed && saveFailing) {
        saveFailing = false;
        engine::Log::info("The game is saved again");
    }
}

// Writes already handed in may have been encoded before the caller's change, so the action waits
// for the next number. With 7 handed in it waits for 8; should 8 fail and 9 succeed, it runs after
// 9, which holds the later content. Without a store or an action nothing is requested.
void KelDatabaseController::WhenSaved(std::function<void()> action) {
    if (!runtimeData || !action) return;
    // The next write handed in is encoded from the content as it is from now on.
    savedActions.emplace_back(runtimeData->writeStatus().handedIn + 1, std::move(action));
    Save();
}

void KelDatabaseController::RunSavedActions() {
    if (savedActions.empty()) return;
    const std::uint64_t written = runtimeData->writeStatus().lastWritten;
    std::vector<std::function<void()>> due;
    // The due actions are moved out before any of them runs, because an action may call WhenSaved,
    // which appends to savedActions and would disturb a loop over it.
    std::erase_if(savedActions, [&](auto& waiting) {
        if (waiting.first > written) return false;
        due.push_back(std::move(waiting.second));
        return true;
    });
    for (auto& action : due) action();
}

// Writes nothing itself; it lifts the hold, and the next AfterFrame makes the write.
void KelDatabaseController::StartFinished() { starting = false; }

// While the start is held back, marks and requests stay pending and are not lost. If StartFinished
// is not called, the hold ends by itself after StartHoldSeconds.
void KelDatabaseController::AfterFrame() {
    if (!runtimeData || !WritesAllowed()) return;
    // Everything the start asks for is one write, made once the game takes input.
    if (starting && engine::Time::unscaledTime() - startedAt < StartHoldSeconds) return;
    starting = false;
    // Comes before the decision below, so that saveFailing reflects the latest finished write and
    // the retry interval applies right away.
    CheckWrites();
    const float since = engine::Time::unscaledTime() - lastSaveTime;
    // Three reasons to save: someone asked, autoSaveTimespan has passed, or the last write failed
    // and SaveRetrySeconds are over. The periodic case also picks up changes nobody marked.
    if (markForSaving || since > autoSaveTimespan || (saveFailing && since >= SaveRetrySeconds)) {
        Save();
        markForSaving = false;
    }
    // Everything asked during the frame (marks, balances, fall-back copies) is one write.
    runtimeData->flushSave();
    // Serves writes that have finished by now; the one just flushed goes to the background and may
    // complete in a later frame.
    RunSavedActions();
}

// Blocks the caller until the content is on disk or the time is up. The deadline is tested after a
// try, so at least one try is made however slow the disk is. With 250 ms pauses in 5 seconds there
// are at most 21 tries, fewer when the writes themselves take time. The steady clock keeps a
// change of the system time from altering the wait.
void KelDatabaseController::FinishWrites() {
    if (!runtimeData || !WritesAllowed()) return;
    // A full disk may get room while we wait (another program's files removed):
    // the write is tried again for a while before the exit reports it lost.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(ExitSaveSeconds);
    for (int attempt = 1;; ++attempt) {
        runtimeData->flushSave(attempt > 1);
        // Wait first, then ask: both have to hold, since the writer can be idle while a save is
        // still pending, for example when the content could not be encoded and no write was made.
        const bool written = runtimeData->waitForWrites() && !runtimeData->savePending();
        if (written) {
            exitSaveFailure.clear();
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            const auto status = runtimeData->writeStatus();
            std::error_code ec;
            const std::string kept = std::filesystem::exists(SaveFilePath(), ec)
                                         ? "the save file " + SaveFilePath() + " keeps the game as it was last saved"
                                         : "no save file could be made at " + SaveFilePath();
            exitSaveFailure = "the game could not be saved on exit (" +
                              (status.error.empty() ? std::string("the save cannot be encoded") : status.error) +
                              ", " + std::to_string(attempt) + " tries in " +
                              std::to_string(static_cast<int>(ExitSaveSeconds)) + " s); " + kept +
                              ". Free some disk space or check the data folder";
            engine::Log::error(exitSaveFailure);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    // No further frame may come after an exit, so the result is evaluated and the waiting actions
    // are run here instead of in AfterFrame.
    CheckWrites();
    RunSavedActions();
}

// The hook and both handlers capture this, so they have to be gone before the object is. The
// handlers are removed after the last write, which may still report to them.
void KelDatabaseController::onDestroy() {
    if (afterFrameHook) engine::Runtime::instance().removeHook(afterFrameHook);
    afterFrameHook = 0;
    if (!runtimeData) return;
    // A save asked for after the exit save still reaches the file.
    if (runtimeData->savePending()) FinishWrites();
    if (readyHandler) runtimeData->removeLoadedHandler(readyHandler);
    if (savedHandler) runtimeData->removeSavedHandler(savedHandler);
}

// Saves without looking at the mark, so changes made without a save request are kept too. After a
// failed load it returns first and leaves the file alone.
void KelDatabaseController::onApplicationQuit() {
    if (!WritesAllowed()) return;
    Save();
    FinishWrites();
}

std::vector<std::string> KelDatabaseController::GetTableEntries(const std::string& table) const {
    // The fallback works on whole tables and does not merge: a table with a single entry in the
    // save hides the other entries of the initial one. After a reset has removed a table, the
    // initial names show again.
    if (runtimeData && runtimeData->hasTable(table)) return runtimeData->entryNames(table);
    if (initialData) return initialData->entryNames(table);
    return {};
}

void KelDatabaseController::RemoveEntry(const std::string& table, const std::string& entry) {
    CheckLoaded("RemoveEntry");
    if (runtimeData) runtimeData->removeEntry(table, entry);
}

bool KelDatabaseController::EntryExists(const std::string& table, const std::string& entry) const {
    return runtimeData && runtimeData->hasEntry(table, entry);
}

// Changes the content in memory and requests no write, as RemoveEntry does; the caller asks for
// one or leaves it to the auto-save.
void KelDatabaseController::ClearTable(const std::string& table) {
    if (runtimeData) runtimeData->removeTable(table);
}

void KelDatabaseController::SaveDatabase() {
    CheckLoaded("SaveDatabase");
    markForSaving = true;
}

void KelDatabaseController::Save() {
    if (runtimeData) runtimeData->save();
}

void KelDatabaseController::LoadDatabase() {
    if (!runtimeData || LoadFailed()) return;
    // What was asked for and not yet written (during the start, say) reaches the file before it is read.
    if (markForSaving && WritesAllowed()) {
        Save();
        markForSaving = false;
    }
    runtimeData->load();
}

// Returns 0 when there is no store, and UnregisterOnLoad ignores 0, so callers can hand the id
// back without a test.
KelDatabaseController::LoadHandlerId KelDatabaseController::RegisterOnLoad(std::function<void()> handler) {
    return runtimeData ? runtimeData->addLoadedHandler(std::move(handler)) : 0;
}

void KelDatabaseController::UnregisterOnLoad(LoadHandlerId id) {
    if (runtimeData && id) runtimeData->removeLoadedHandler(id);
}

engine::Connection KelDatabaseController::RegisterOnDatabaseResetEvent(std::function<void()> action) {
    return OnDatabaseReset.connect(std::move(action));
}

// Works in a fixed order: copy what has to survive, remove the tables, put the copies back, let
// listeners react, then save. The copies come first because the values live in tables that are
// about to be removed.
void KelDatabaseController::ResetProgress() {
    // Paid entitlements outlive a reset: the ads state, the packs bought and the store purchases granted.
    const bool* adsActive = runtimeData->peek<bool>("ProgressionData", "AdsController", "InterstitialAdsActive");
    // Remembers whether a value existed at all, so that a missing one stays missing after the
    // reset and is not stored as false.
    const bool adsKept = adsActive != nullptr;
    const bool keptAds = adsKept && *adsActive;
    std::vector<std::pair<const char*, std::vector<std::string>>> keptPacks;
    for (const char* name : {"SpecialPacksPurchased", "ToolsPacksPurchased", "GrantedPurchases"})
        if (const auto* packs = runtimeData->peek<std::vector<std::string>>("ProgressionData", "PremiumShopController", name))
            keptPacks.emplace_back(name, *packs);
    // What the store granted, kept with the balances it went into.
    std::vector<std::pair<const char*, int>> bought;
    for (const char* name : {"BoughtMoney", "BoughtGoldCoins"})
        if (const int* amount = runtimeData->peek<int>("ProgressionData", "PremiumShopController", name))
            bought.emplace_back(name, *amount);
    for (const char* table : kProgressTables) runtimeData->removeTable(table);
    if (adsKept) runtimeData->add<bool>("ProgressionData", "AdsController", "InterstitialAdsActive", keptAds);
    for (const auto& [name, packs] : keptPacks)
        runtimeData->add<std::vector<std::string>>("ProgressionData", "PremiumShopController", name, packs);
    // A currency without a bought amount gets no balance here; its value then comes from the
    // initial database at the next GetData.
    for (const auto& [name, amount] : bought) {
        runtimeData->add<int>("ProgressionData", "PremiumShopController", name, amount);
        // The balance starts from the shipped one again, plus what was bought.
        const char* balance = std::string(name) == "BoughtMoney" ? "Money" : "GoldCoins";
        const int* shipped = initialData ? initialData->peek<int>("ProgressionData", "GameManager", balance) : nullptr;
        // Added in 64 bits, because two 32-bit amounts can exceed the range. Shipped 100 and
        // bought 50 give 150; 4294967000 plus 1000 would wrap to 704 in 32 bits, and is capped at
        // 4294967295 instead.
        const std::uint64_t sum = static_cast<std::uint64_t>(DatabaseEncoding::ToUnsigned(shipped ? *shipped : 0)) +
                                  DatabaseEncoding::ToUnsigned(amount);
        const std::uint32_t capped = static_cast<std::uint32_t>(std::min<std::uint64_t>(sum, 0xFFFFFFFFu));
        runtimeData->add<int>("ProgressionData", "GameManager", balance, DatabaseEncoding::ToSigned(capped));
    }
    // The reset actions run first, then the listeners of OnDatabaseResetDone, and both before the
    // save, so whatever they put into the store goes out with the same write.
    OnDatabaseReset.emit();
    OnDatabaseResetDone.emit();
    Save();
    // The content in memory is what the file now holds (written after the frame).
    runtimeData->reloadInPlace();
}
