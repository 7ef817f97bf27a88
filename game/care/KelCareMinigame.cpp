/*
 * Keeps the handles of the minigame's bound routines, so that its destructor can stop those still
 * running.
 */
#include "game/care/KelCareMinigame.h"

#include <algorithm>

KelCareMinigame::~KelCareMinigame() {
    for (const engine::RoutineHandle& handle : routines_)
        if (handle.running()) engine::RoutineScheduler::instance().stop(handle);
}

void KelCareMinigame::BindRoutine() {
    const engine::RoutineHandle handle = engine::RoutineScheduler::instance().currentHandle();
    if (!handle.running()) return;
    // Ended routines are dropped at each binding, so the list doesn't grow with every movement
    // that is started anew.
    std::erase_if(routines_, [](const engine::RoutineHandle& kept) { return !kept.running(); });
    if (std::none_of(routines_.begin(), routines_.end(),
                     [&](const engine::RoutineHandle& kept) { return kept.id() == handle.id(); }))
        routines_.push_back(handle);
}
