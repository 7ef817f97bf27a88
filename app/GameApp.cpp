#include "app/GameApp.h"

#include <fstream>
#include <istream>
#include <ostream>

#include "app/ScriptRunner.h"
#include "engine/di_container.h"
#include "engine/paths.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "game/core/GameDataboxes.h"
#include "game/core/GameScenes.h"
#include "game/core/KelDatabaseController.h"
#include "game/core/KelGameManager.h"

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

    GameScenes::Register();
    engine::SceneManager::loadScene(GameScenes::BootSceneIndex);
    engine::HeadlessDriver driver(60);

    int code = 0;
    if (script) {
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
    // A save that could not be read stops the game: it must not run on without it.
    if (KelGameManager* gm = KelGameManager::instance.get();
        code == 0 && gm && gm->databaseController && gm->databaseController->LoadFailed())
        code = 1;
    shutdown();
    return code;
}
