#include "game/care/KelCareMinigame.h"

#include <algorithm>

#include "engine/scene/object.h"

KelCareMinigame::~KelCareMinigame() {
    for (const engine::RoutineHandle& handle : routines_)
        if (handle.running()) engine::RoutineScheduler::instance().stop(handle);
}

engine::RoutineHandle KelCareMinigame::StartRoutineOn(engine::Component* owner, engine::Routine routine) {
    if (!owner) return {};
    std::erase_if(routines_, [](const engine::RoutineHandle& handle) { return !handle.running(); });
    const engine::RoutineHandle handle = owner->startRoutine(std::move(routine));
    if (handle.running()) routines_.push_back(handle);
    return handle;
}
