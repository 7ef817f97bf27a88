/*
 * Resolves ids through a chain of containers and builds the project container on demand. A look-up
 * climbs parent_ until some container holds the id, so a nearer binding hides those above it.
 * Installers and the project container share one function-local static state, which reset()
 * empties.
 */
#include "engine/core/di_container.h"

#include "engine/core/log.h"

namespace engine {

bool DiContainer::setParent(const DiContainer* parent) {
    // find() would loop forever on a cycle for an unbound id, so the new chain is walked first. A
    // refusal keeps the old parent; null skips the loop and detaches.
    for (const DiContainer* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::error("DiContainer: refused a parent that would make a cycle");
            return false;
        }
    }
    parent_ = parent;
    return true;
}

const DiContainer::Binding* DiContainer::find(int id) const {
    for (const DiContainer* c = this; c; c = c->parent_) {
        auto it = c->bindings_.find(id);
        if (it != c->bindings_.end()) return &it->second;
    }
    return nullptr;
}

void DiContainer::put(int id, Binding binding) {
    // Binding has no default constructor because of its type_index, so operator[] would not
    // compile here.
    bindings_.insert_or_assign(id, std::move(binding));
}

namespace {

class FunctionInstaller : public DiInstaller {
public:
    explicit FunctionInstaller(std::function<void(DiContainer&)> f) : f_(std::move(f)) {}
    void installBindings(DiContainer& container) override { f_(container); }

private:
    std::function<void(DiContainer&)> f_;
};

struct ProjectState {
    std::vector<std::shared_ptr<DiInstaller>> installers;
    std::unique_ptr<DiContainer> container;
};

ProjectState& project() {
    static ProjectState state;
    return state;
}

}  // namespace

void ProjectContext::registerInstaller(std::shared_ptr<DiInstaller> installer) {
    if (!installer) return;
    ProjectState& s = project();
    s.installers.push_back(installer);
    // Also covers an installer registered by another during the build: it runs here, and the
    // copied list in container() keeps it from running twice.
    if (s.container) installer->installBindings(*s.container);
}

void ProjectContext::registerInstaller(std::function<void(DiContainer&)> install) {
    if (!install) return;
    registerInstaller(std::make_shared<FunctionInstaller>(std::move(install)));
}

std::size_t ProjectContext::installerCount() { return project().installers.size(); }

bool ProjectContext::exists() { return project().container != nullptr; }

DiContainer& ProjectContext::container() {
    ProjectState& s = project();
    if (!s.container) {
        // Made before the installers run, so an installer asking for the
        // container gets this one instead of starting a second build.
        s.container = std::make_unique<DiContainer>();
        // Appending to the list being iterated could invalidate the loop's iterators.
        auto installers = s.installers;  // an installer may register another
        for (const auto& installer : installers) installer->installBindings(*s.container);
    }
    return *s.container;
}

DiContainer ProjectContext::makeSceneContainer() { return DiContainer(&container()); }

void ProjectContext::reset() {
    ProjectState& s = project();
    // Goes first, so the container's shares in bound objects are released while the installers
    // still exist.
    s.container.reset();
    s.installers.clear();
}

}  // namespace engine
