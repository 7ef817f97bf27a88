#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/agility/championship/KelChampionshipLevelSo.h"
#include "game/agility/championship/KelChampionshipParticipant.h"
#include "game/agility/championship/KelChampionshipSo.h"

// The authored championship data the manager holds (data/championship.json): the training-level
// bounds, the championships with their tracks, and the competitors.
class KelChampionshipControllerSettings {
public:
    KelChampionshipControllerSettings() = default;
    // The lists point into the records, which move along (a copy would point into the original's).
    KelChampionshipControllerSettings(KelChampionshipControllerSettings&&) = default;
    KelChampionshipControllerSettings& operator=(KelChampionshipControllerSettings&&) = default;
    KelChampionshipControllerSettings(const KelChampionshipControllerSettings&) = delete;
    KelChampionshipControllerSettings& operator=(const KelChampionshipControllerSettings&) = delete;

    std::int32_t AnimalMinTrainingLevel = 0;
    std::int32_t AnimalMaxTrainingLevel = std::numeric_limits<std::int32_t>::max();
    // The level from which training no longer makes a run faster.
    std::int32_t AnimalMaxEfectiveTrainingLevel = 100;
    // The level an animal entering the pen starts with.
    std::int32_t AnimalStartTrainingLevel = 10;
    std::vector<KelChampionshipSo*> Championships;
    std::vector<KelChampionshipParticipant*> Participants;
    // Every track.
    std::vector<KelChampionshipLevelSo*> Levels;

    // Makes the course model of one described course.
    using CourseFactory = std::function<KelChampionshipLevelSo::CourseModel(const nlohmann::json& course)>;
    // The settings of the text; a text that cannot be read gives the defaults without championships (and
    // logs why). A track naming an unknown course, or a championship naming an unknown track, is left out
    // with a warning. `courses` makes the course models (none: tracks without a course).
    static KelChampionshipControllerSettings Load(const std::string& text, const CourseFactory& courses);
    // The first track with that id, or nullptr.
    KelChampionshipLevelSo* FindLevel(const std::string& id) const;

private:
    // The records the lists above point to.
    std::deque<KelChampionshipSo> championshipRecords;
    std::deque<KelChampionshipParticipant> participantRecords;
    std::deque<KelChampionshipLevelSo> levelRecords;
};
