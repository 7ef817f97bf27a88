#include "game/core/RuntimeDataboxInstaller.h"

#include "game/core/ProjectInjectables.h"

void RuntimeDataboxInstaller::installBindings(engine::DiContainer& container) {
    if (!RuntimeDatabox) return;
    // A database without its file yet is loaded by the save controller, which
    // reads the save once.
    if (!RuntimeDatabox->isLoaded() && !RuntimeDatabox->filePath().empty()) RuntimeDatabox->load();
    container.bind(ProjectInjectables::RuntimeDatabox, RuntimeDatabox);
}
