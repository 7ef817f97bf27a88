#include "app/GameApp.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <memory>
#include <ostream>
#include <system_error>

#include "app/Numbers.h"
#include "app/ScriptRunner.h"
#include "app/Window.h"
#include "engine/core/di_container.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/core/GameScenes.h"
#include "game/core/KelDatabaseController.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UIMasterCanvas.h"
#include "game/services/platform/DeepLinkListener.h"
#include "game/services/platform/DeepLinkSocket.h"

namespace {

namespace fs = std::filesystem;

// Simulated seconds the boot may take before the run is given up.
constexpr int BootTimeoutSeconds = 60;

// Ends the run: quit calls (the exit save among them), preferences written, scenes
// gone. Returns why the exit save could not be written; empty when it was.
std::string shutdown() {
    engine::Runtime::instance().broadcastQuit();
    std::string lost;
    if (KelGameManager* gm = KelGameManager::instance.get(); gm && engine::alive(gm->databaseController))
        lost = gm->databaseController->ExitSaveFailure();
    engine::Preferences::save();
    engine::Runtime::instance().reset();
    return lost;
}

// Empty when the folder exists (or could be made) and takes a new file; else why not.
std::string unusableDataFolder(const fs::path& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        if (fs::exists(dir, ec)) return "it is not a folder";
        fs::create_directories(dir, ec);
        if (ec) return "it cannot be created: " + ec.message();
    }
    std::string probe = (dir / ".lorvale-write-check-XXXXXX").string();
    const int fd = mkstemp(probe.data());
    if (fd < 0) return std::string("it cannot be written: ") + std::strerror(errno);
    const bool written = write(fd, "ok", 2) == 2;
    const int writeErrno = errno;
    close(fd);
    fs::remove(probe, ec);
    if (!written) return std::string("it cannot be written: ") + std::strerror(writeErrno);
    return {};
}

bool saveLoaded() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm && gm->databaseController && gm->databaseController->dbInitLoaded;
}

// The main scene takes input: the save is loaded, the first screen is shown
// and clicks are no longer blocked.
bool interactive() {
    if (!saveLoaded()) return false;
    KelUIController* ui = KelGameManager::instance.get()->uiController;
    if (!ui || !ui->masterCanvas || ui->masterCanvas->FindVisibleCanvases().empty()) return false;
    return !(ui->GlobalClickBlocker && ui->GlobalClickBlocker->activeInHierarchy());
}

}  // namespace

int GameApp::Run(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
    if (options.resourcesDir) engine::Paths::setResourcesPath(*options.resourcesDir);
    const fs::path resources = engine::Paths::resourcesPath();
    std::error_code ec;
    if (!fs::is_directory(resources, ec)) {
        err << "lorvale: the resources folder '" << resources.string() << "' "
            << (fs::exists(resources, ec) ? "is not a folder" : "does not exist") << '\n';
        return 2;
    }

    std::ifstream file;
    std::istream* script = nullptr;
    if (options.script) {
        if (*options.script == "-") {
            script = &in;
        } else if (fs::is_directory(*options.script, ec)) {
            err << "lorvale: the script '" << *options.script << "' is a folder\n";
            return 2;
        } else {
            file.open(*options.script);
            if (!file) {
                err << "lorvale: cannot open script '" << *options.script << "'\n";
                return 2;
            }
            script = &file;
        }
    }

    // The folder given is checked (and made) before the engine sees it; the
    // engine's default one is made by the engine, then checked.
    if (options.dataDir) engine::Paths::setPersistentDataPath(*options.dataDir);
    const fs::path data = options.dataDir ? fs::path(*options.dataDir) : engine::Paths::persistentDataPath();
    if (const std::string why = unusableDataFolder(data); !why.empty()) {
        err << "lorvale: cannot use the data folder '" << data.string() << "': " << why << '\n';
        return 1;
    }
    // The console shows what a player should read; the whole log goes to the data folder (below).
    engine::Log::setEchoLevel(options.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
    struct LogBack {
        ~LogBack() {
            engine::Log::setFile({});
            engine::Log::setEchoLevel(engine::LogLevel::Info);
        }
    } logBack;
    // A link for a game already running with this data folder is handed to it, and this start ends.
    std::string socketWhy;
    const auto socketPath = DeepLinkSocket::PathFor(data, socketWhy);
    if (options.openUrl) {
        if (socketPath && DeepLinkSocket::HandOver(*socketPath, *options.openUrl)) {
            err << "lorvale: the link was handed to the game already running\n";
            return 0;
        }
        DeepLinkListener::LaunchUrl = *options.openUrl;
    }
    // Only the start that runs the game empties the log file: a start that hands its link over leaves
    // the running game's log alone.
    if (!engine::Log::setFile(data / "lorvale.log"))
        err << "lorvale: cannot write the log file '" << (data / "lorvale.log").string() << "'\n";
    engine::Random::global().seed(options.seed);
    // A window opens before anything of the game starts, so that a failure leaves nothing to undo.
    std::unique_ptr<GameWindow> window;
    const bool display = GameWindow::DisplayAvailable();
    if (!script && !options.headless && display) {
        std::string why;
        window = GameWindow::Open(why);
        if (!window) err << "lorvale: no window (" << why << "); running headless\n";
    } else {
        err << "lorvale runs headless, as "
            << (options.headless ? "--headless was given"
                : script         ? "a script was given"
                                 : "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)")
            << "; its screen is " << options.width << "x" << options.height << " pixels (--size WxH)\n";
    }
    if (!window) engine::Screen::setSize(options.width, options.height);

    GameScenes::Register();
    engine::SceneManager::loadScene(GameScenes::BootSceneIndex);
    engine::HeadlessDriver driver(Numbers::FramesPerSecond);

    driver.runUntil([] { return interactive() || engine::Application::quitRequested(); },
                    BootTimeoutSeconds * Numbers::FramesPerSecond);
    if (!interactive()) {
        if (!saveLoaded())
            err << "lorvale: the save in '" << data.string() << "' could not be loaded; the game does not run without it\n";
        else
            err << "lorvale: the game did not take input within " << BootTimeoutSeconds << " s of starting\n";
        if (saveLoaded()) {
            if (const std::string lost = shutdown(); !lost.empty()) err << "lorvale: " << lost << '\n';
        } else  // no exit save: nothing may be written over a save that was not read
            engine::Runtime::instance().reset();
        return 1;
    }

    // Later starts hand their links over this socket while the game runs.
    if (socketPath)
        if (auto* listener = engine::SceneManager::findObjectOfType<DeepLinkListener>()) {
            std::string why;
            if (auto socket = DeepLinkSocket::Listen(*socketPath, why))
                listener->Listen(std::move(socket));
            else
                engine::Log::info("Links of later starts are not taken: " + why);
        }
    int code = 0;
    if (window) {
        window->Run(options.seconds, options.frames);
        if (options.seconds || options.frames) out << ScriptRunner::Dump() << std::endl;
    } else if (script) {
        ScriptRunner runner(driver, out);
        try {
            runner.Run(*script);
        } catch (const ScriptError& e) {
            err << "lorvale: " << e.what() << '\n';
            code = 2;
        }
    } else {
        if (options.frames)
            driver.runFrames(*options.frames);
        else
            driver.runSeconds(options.seconds.value_or(5.0));
        out << ScriptRunner::Dump() << std::endl;
    }
    // A save that could not be read stops the game: it must not run on without it.
    if (KelGameManager* gm = KelGameManager::instance.get();
        code == 0 && gm && gm->databaseController && gm->databaseController->LoadFailed())
        code = 1;
    // The process ends only once the save is on disk: an exit save that failed is an error.
    if (const std::string lost = shutdown(); !lost.empty()) {
        err << "lorvale: " << lost << '\n';
        if (code == 0) code = 1;
    }
    window.reset();
    return code;
}
