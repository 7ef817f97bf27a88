#include "game/core/KelDatabaseController.h"

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "engine/date_time.h"
#include "engine/file_util.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/preferences.h"
#include "engine/resources.h"
#include "engine/text_scramble.h"
#include "engine/time.h"
#include "engine/wall_clock.h"
#include "game/animals/KelAnimalController.h"
#include "game/core/KelGameManager.h"

namespace {
// Tables a progress reset removes; the others (options, buildings, photos, ...) stay.
const char* const kProgressTables[] = {"ProgressionData", "Animals", "AdoptionHistory",
                                       "Achievements",    "WaitingAnimals", "Outfits"};
}  // namespace

void KelDatabaseController::awake() {
    if (!engine::isSafeScrambleKey(static_cast<std::uint32_t>(encryptionKey)))
        engine::Log::warning("The save scrambling key's low 16 bits are outside 0x0080..0x03FF");
    saveSettings.clear();
    saveSettings[0] = SaveSettings{0, false, false, 0, 0};
    saveSettings[1] = SaveSettings{0, true, true, encryptionKey, 0};
}

void KelDatabaseController::CheckLoaded(const char* operation) const {
    if (!dbInitLoaded) KelLogger::Log(std::string(operation) + " -> !!! DATABASES NOT LOADED YET!!! DON'T DO THIS !!!");
}

std::string KelDatabaseController::SaveFilePath() const {
    return (engine::Paths::persistentDataPath() / SaveFileName).string();
}

void KelDatabaseController::start() {
    if (!runtimeData || !initialData) {
        engine::Log::error("KelDatabaseController has no databases set");
        return;
    }
    if (savedHandler) runtimeData->removeSavedHandler(savedHandler);
    savedHandler = runtimeData->addSavedHandler([this] { lastSaveTime = engine::Time::unscaledTime(); });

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

    auto found = saveSettings.find(targetSaveVersion);
    if (found == saveSettings.end()) {
        // A version this build does not know (saved by a newer game): use the newest known one.
        engine::Log::error("Unknown save version " + std::to_string(targetSaveVersion) +
                           "; loading with the newest known version");
        found = std::prev(saveSettings.end());
        targetSaveVersion = found->first;
    }
    saveSetting = found->second;

    if (normalLoad) {
        KelLogger::Log("<color=red>Do save version normal load</color>");
        runtimeData->setSettings(saveSetting.ToStoreSettings());
        LoadDatabases();
    }
    engine::Preferences::setInt(SaveVersionKey, targetSaveVersion);
    engine::Preferences::save();
}

bool KelDatabaseController::Migrate(int from, int to) {
    KelLogger::Log("<color=red>Do save version migration from " + std::to_string(from) + " to " +
                   std::to_string(to) + "</color>");
    bool success = false;
    if (!saveSettings.count(from) || !saveSettings.count(to)) {
        KelLogger::Log("<color=red>Save version migration fail</color>");
        return false;
    }
    try {
        runtimeData->setSettings(saveSettings[from].ToStoreSettings());
        LoadDatabases();
        runtimeData->setSettings(saveSettings[to].ToStoreSettings());
        Save();
        success = true;
    } catch (const std::exception& e) {
        KelLogger::LogError(e.what());
        engine::Log::error(std::string("Save version migration failed: ") + e.what());
    }
    KelLogger::Log(std::string("<color=red>Save version migration ") + (success ? "success" : "fail") + "</color>");
    return success;
}

void KelDatabaseController::CreateSaveFromTemplate() {
    KelLogger::Log("Does not exist!");
    KelLogger::Log("Creating Save DB...");
    const auto text = engine::Resources::loadText(TemplateResource);
    if (!text) {
        engine::Log::error("The save template \"Data\" is missing; no save is created");
        return;
    }
    std::string error;
    if (!engine::writeFileAtomic(SaveFilePath(), *text, &error)) {
        engine::Log::error("Could not write the new save: " + error);
        return;
    }
    if (targetSaveVersion == 1) {
        // Rewrite the template in the format in force.
        if (runtimeData->fromJson(*text, &error))
            runtimeData->save();
        else
            engine::Log::error("The save template \"Data\" is not a database: " + error);
    }
}

void KelDatabaseController::KeepUnreadableSaveAside() {
    const std::filesystem::path path = SaveFilePath();
    const engine::DateTime now = engine::WallClock::now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year(), now.month(), now.day(), now.hour(),
                  now.minute(), now.second());
    std::filesystem::path aside = path;
    aside += std::string(".unreadable-") + stamp;
    for (int n = 2; std::filesystem::exists(aside); ++n) {
        aside = path;
        aside += std::string(".unreadable-") + stamp + "-" + std::to_string(n);
    }
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        engine::Log::error("The save file " + path.string() + " cannot be read and could not be kept aside as " +
                           aside.string() + ": " + ec.message());
        return;
    }
    engine::Log::error("The save file " + path.string() + " cannot be read; it was kept as " + aside.string() +
                       " and a new game starts");
}

void KelDatabaseController::LoadDatabases() {
    markForSaving = false;
    if (const auto initial = engine::Resources::loadText(initialDataResource))
        initialData->loadFromText(*initial);
    else
        engine::Log::error("The initial database \"" + initialDataResource + "\" is missing");

    runtimeData->setFilePath(SaveFilePath());
    if (!std::filesystem::exists(runtimeData->filePath())) CreateSaveFromTemplate();

    if (readyHandler) runtimeData->removeLoadedHandler(readyHandler);
    readyHandler = runtimeData->addLoadedHandler([this] { dbInitLoaded = true; }, true);

    if (runtimeData->load() != engine::LoadResult::Unreadable) return;

    // A save written under another known version still reads: load it with that one.
    const auto text = engine::readFile(runtimeData->filePath());
    for (const auto& [version, settings] : saveSettings) {
        engine::DataStore probe;
        probe.setSettings(settings.ToStoreSettings());
        if (text && probe.decode(*text)) {
            const engine::StoreSettings inForce = runtimeData->settings();
            engine::Log::warning("The save file was written as version " + std::to_string(version) +
                                 "; it is read as such");
            runtimeData->setSettings(settings.ToStoreSettings());
            const auto result = runtimeData->load();
            runtimeData->setSettings(inForce);
            if (result == engine::LoadResult::Loaded) return;
        }
    }
    KeepUnreadableSaveAside();
    CreateSaveFromTemplate();
    runtimeData->load();
}

void KelDatabaseController::lateUpdate() {
    if (!runtimeData) return;
    if (markForSaving || engine::Time::unscaledTime() - lastSaveTime > autoSaveTimespan) {
        Save();
        markForSaving = false;
    }
}

void KelDatabaseController::onDestroy() {
    if (!runtimeData) return;
    if (readyHandler) runtimeData->removeLoadedHandler(readyHandler);
    if (savedHandler) runtimeData->removeSavedHandler(savedHandler);
}

void KelDatabaseController::onApplicationQuit() {
    if (dbInitLoaded) Save();
}

std::vector<std::string> KelDatabaseController::GetTableEntries(const std::string& table) const {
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
    if (runtimeData) runtimeData->load();
}

KelDatabaseController::LoadHandlerId KelDatabaseController::RegisterOnLoad(std::function<void()> handler) {
    return runtimeData ? runtimeData->addLoadedHandler(std::move(handler)) : 0;
}

void KelDatabaseController::UnregisterOnLoad(LoadHandlerId id) {
    if (runtimeData && id) runtimeData->removeLoadedHandler(id);
}

void KelDatabaseController::RegisterOnDatabaseResetEvent(std::function<void()> action) {
    OnDatabaseReset.push_back(std::move(action));
}

void KelDatabaseController::ResetProgress() {
    // Paid entitlements outlive a reset: the ads state and the packs bought.
    const bool* adsActive = runtimeData->peek<bool>("ProgressionData", "AdsController", "InterstitialAdsActive");
    const std::optional<bool> keptAds = adsActive ? std::optional<bool>(*adsActive) : std::nullopt;
    std::vector<std::pair<const char*, std::vector<std::string>>> keptPacks;
    for (const char* name : {"SpecialPacksPurchased", "ToolsPacksPurchased"})
        if (const auto* packs = runtimeData->peek<std::vector<std::string>>("ProgressionData", "PremiumShopController", name))
            keptPacks.emplace_back(name, *packs);
    for (const char* table : kProgressTables) runtimeData->removeTable(table);
    if (keptAds) runtimeData->add<bool>("ProgressionData", "AdsController", "InterstitialAdsActive", *keptAds);
    for (const auto& [name, packs] : keptPacks)
        runtimeData->add<std::vector<std::string>>("ProgressionData", "PremiumShopController", name, packs);
    auto actions = OnDatabaseReset;
    for (auto& action : actions)
        if (action) action();
    if (KelGameManager::instance && KelGameManager::instance->animalController)
        KelGameManager::instance->animalController->ResetAnimals();
    Save();
    runtimeData->load();
}
