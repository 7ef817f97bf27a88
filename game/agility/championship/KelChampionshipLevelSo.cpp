/*
 * Fills the course model through its reference when it is empty, either ahead of time or, with a
 * warning, when it is first asked for.
 */
#include "game/agility/championship/KelChampionshipLevelSo.h"

#include "engine/core/log.h"

void KelChampionshipLevelSo::LoadCourseModel() {
    if (courseModel || !courseModelReference) return;
    courseModel = courseModelReference();
    ++loads;
}

const KelChampionshipLevelSo::CourseModel& KelChampionshipLevelSo::GetCourseModel() {
    if (!courseModel && courseModelReference) {
        engine::Log::warning("The course of the track " + Id + " was not loaded before its run");
        LoadCourseModel();
    }
    // With neither a model nor a reference this is an empty function, so callers must test it
    // before calling.
    return courseModel;
}
