#include "app/GameApp.h"

#include <fstream>
#include <istream>
#include <memory>
#include <ostream>

#include "app/ScriptRunner.h"
#include "app/Window.h"
#include "engine/di_container.h"
#include "engine/paths.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "game/core/GameDataboxes.h"
#include "game/core/GameScenes.h"

namespace {

void shutdown() {
    engine::Runtime::instance().broadcastQuit();
    engine::Preferences::save();
    engine::Runtime::instance().reset();
}

}  // namespace

int GameApp::Run(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
    if (options.dataDir) engine::Paths::setPersistentDataPath(*options.dataDir);
    if (options.resourcesDir) engine::Paths::setResourcesPath(*options.resourcesDir);
    engine::Random::global().seed(options.seed);

    std::ifstream file;
    std::istream* script = nullptr;
    if (options.script) {
        if (*options.script == "-") {
            script = &in;
        } else {
            file.open(*options.script);
            if (!file) {
                err << "lorvale: cannot open script '" << *options.script << "'\n";
                return 2;
            }
            script = &file;
        }
    }

    // A window opens before anything of the game starts, so that a failure leaves nothing to undo.
    std::unique_ptr<GameWindow> window;
    if (!script && !options.headless && GameWindow::DisplayAvailable()) {
        std::string why;
        window = GameWindow::Open(why);
        if (!window) err << "lorvale: no window (" << why << "); running headless\n";
    }

    GameScenes::Register();
    engine::SceneManager::loadScene(GameScenes::BootSceneIndex);
    engine::HeadlessDriver driver(60);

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
            driver.runFrames(static_cast<int>(*options.frames));
        else
            driver.runSeconds(options.seconds.value_or(5.0));
        out << ScriptRunner::Dump() << std::endl;
    }
    shutdown();
    window.reset();
    return code;
}
