#pragma once
#include <nlohmann/json_fwd.hpp>

#include "game/agility/championship/KelChampionshipLevelSo.h"

class KelChampionshipController;

// Stands in for the editor's data of the championship: the scene "KelChampionship" with its cameras,
// rings, arrow and screens, and the course models the tracks describe in data/championship.json.
class ChampionshipSceneBuilder {
public:
    static constexpr int SceneIndex = 10;
    // The layer of the course's ground (taps are cast against it).
    static constexpr int GroundLayer = 9;
    static constexpr const char* GroundTag = "Ground";

    // Registers the scene under its name.
    static void Register();
    // Gives the manager its settings and the main scene's objects it hides during a run.
    static void BuildManager(KelChampionshipController& manager);
    // The main scene's shelter objects the manager switches off during a run: every root object with
    // something drawn and no camera, canvas or animal in it.
    static void ListObjectsToHide(KelChampionshipController& manager);
    // The course model of one described course.
    static KelChampionshipLevelSo::CourseModel CourseModel(const nlohmann::json& course);
    // Fills the scene being loaded.
    static void BuildScene();
};
