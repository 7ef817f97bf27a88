#pragma once
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

// One authored championship track: its course model and the competitors' base time.
class KelChampionshipLevelSo {
public:
    // Builds a fresh copy of the course under the given parent (nullptr: a scene root) and returns its root.
    using CourseModel = std::function<engine::GameObject*(engine::GameObject* parent)>;
    // Loads the course model; what the asset system does for a referenced model.
    using CourseModelReference = std::function<CourseModel()>;

    // Unique among the tracks; saved as the current track.
    std::string Id;
    // The course model when set directly.
    CourseModel courseModel;
    // Where the course model loads from when it is not set.
    CourseModelReference courseModelReference;
    // The competitors' base time in seconds.
    float RunTime = 60.f;
    // The largest change of a competitor's time in seconds.
    float MaxTimeDeviation = 10.f;

    // Loads the course model through its reference when it is not loaded yet. The manager calls it
    // before the scene loads, so that building the course never waits on a load.
    void LoadCourseModel();
    // True once the course model is there.
    bool IsCourseModelLoaded() const { return static_cast<bool>(courseModel); }
    // The course model; loads it first when nobody did (the scene then waits for it).
    const CourseModel& GetCourseModel();
    // Hands a model loaded through the reference back (the field keeps its value).
    void ReleaseCourseModel() { ++releases; }
    // How often the model was handed back.
    int releases = 0;
    // How often the model was loaded through its reference.
    int loads = 0;
};
