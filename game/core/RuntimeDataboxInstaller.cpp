#include "game/core/RuntimeDataboxInstaller.h"

#include "game/core/ProjectInjectables.h"

void RuntimeDataboxInstaller::installBindings(engine::DiContainer& container) {
    if (!RuntimeDatabox) return;
    if (!RuntimeDatabox->isLoaded()) RuntimeDatabox->load();
    container.bind(ProjectInjectables::RuntimeDatabox, RuntimeDatabox);
}
