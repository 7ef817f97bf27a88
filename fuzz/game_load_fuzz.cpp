// The whole game starting on a mutated save, in process: a save that decodes
// under a known version loads and keeps its balances; one that does not is kept
// aside byte for byte and a new game starts. The first input byte chooses the
// recorded save version (0 or 1), the rest is the file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/core/data_store.h"
#include "engine/core/di_container.h"
#include "engine/core/log.h"
#include "engine/core/messenger.h"
#include "engine/core/paths.h"
#include "engine/core/preferences.h"
#include "engine/core/screen.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/audio.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/localization.h"
#include "game/core/GameDataboxes.h"
#include "game/core/GameScenes.h"
#include "game/core/GameSettings.h"
#include "game/core/KelDatabaseController.h"
#include "game/core/KelGameManager.h"

namespace {

namespace fs = std::filesystem;
fs::path folder;
constexpr std::size_t kMaxAnimals = 12;

void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "game_load_fuzz: %s\n", what);
        std::abort();
    }
}

// Everything a run of the game leaves in the process, as a new start finds it.
void resetGame() {
    GameScenes::ResetProcess();
}

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The saved balance, when the save holds one the game reads as it is.
bool savedInt(engine::DataStore& store, const char* value, std::uint32_t& out) {
    const auto* v = store.peek<std::int32_t>("ProgressionData", "GameManager", value);
    if (v) out = static_cast<std::uint32_t>(*v);
    return v != nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setEchoEnabled(false);
    folder = fs::temp_directory_path() / ("lorvale-fuzz-game-" + std::to_string(::getpid()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int version = data[0] & 1;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    {
        std::ofstream(folder / "SaveData", std::ios::binary) << bytes;
        std::ofstream(folder / "preferences.json") << "{\"saveVersion\":{\"int\":" << version << "}}";
    }
    // What the game should make of the file: the first known version that decodes it.
    const GameSettings settings = GameSettings::Load();
    engine::DataStore probe;
    bool readable = false;
    for (int v : {version, 1 - version}) {
        engine::StoreSettings s;
        s.compressJson = s.encryption = v == 1;
        s.encryptionKey = settings.saveEncryptionKey;
        probe.setSettings(s);
        if (probe.decode(bytes)) {
            readable = true;
            break;
        }
    }
    // A big shelter is a matter of speed, measured by the benchmarks, not of loading.
    if (readable && (probe.entryNames("Animals").size() > kMaxAnimals ||
                     probe.entryNames("WaitingAnimals").size() > kMaxAnimals))
        return -1;

    resetGame();
    engine::Paths::setPersistentDataPath(folder);
    GameScenes::Register();
    engine::SceneManager::loadScene(GameScenes::MainSceneIndex);
    engine::HeadlessDriver driver(60);
    driver.runFrames(2);
    KelDatabaseController* db = KelGameManager::instance ? KelGameManager::instance->databaseController : nullptr;
    check(db != nullptr, "no save controller");
    check(!db->LoadFailed(), "a save that can be read was refused");
    check(db->dbInitLoaded, "the save did not load");

    bool keptAside = false;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (!e.path().filename().string().starts_with("SaveData.unreadable-")) continue;
        check(readAll(e.path()) == bytes, "the save kept aside differs from the file");
        keptAside = true;
    }
    check(keptAside == !readable, readable ? "a readable save was set aside" : "an unreadable save was not kept aside");
    if (readable) {
        std::uint32_t money = 0, gold = 0;
        if (savedInt(probe, "Money", money)) check(KelGameManager::Money == money, "the money changed on load");
        if (savedInt(probe, "GoldCoins", gold)) check(KelGameManager::GoldCoins == gold, "the gold coins changed on load");
    }
    engine::Runtime::instance().broadcastQuit();
    engine::Preferences::save();
    resetGame();
    return 0;
}
