#pragma once
#include "engine/core/data_store.h"
#include "engine/core/di_container.h"

// Installer of the project-wide container: binds the runtime database,
// loading it once first if it has not been loaded yet.
class RuntimeDataboxInstaller : public engine::DiInstaller {
public:
    explicit RuntimeDataboxInstaller(engine::DataStore* runtimeDatabox) : RuntimeDatabox(runtimeDatabox) {}
    void installBindings(engine::DiContainer& container) override;

    engine::DataStore* RuntimeDatabox = nullptr;
};
