/*
 * Builds the championship settings from JSON text. Load reads the bounds, then the tracks, the
 * championships that refer to those tracks by id, and the competitors. The records live in deques,
 * while the public lists hold pointers into them, so a track is one shared object however many
 * championships use it.
 */
#include "game/agility/championship/KelChampionshipControllerSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

using nlohmann::json;

KelChampionshipControllerSettings KelChampionshipControllerSettings::Load(const std::string& text, const CourseFactory& courses) {
    KelChampionshipControllerSettings loaded;
    KelChampionshipControllerSettings* settings = &loaded;
    // With exceptions turned off for parsing, malformed text yields a discarded value, which the
    // next check turns into the default settings.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::error("The championship settings cannot be read");
        return loaded;
    }
    // A bound absent from the text keeps its default; without animalMaxEfectiveTrainingLevel, for
    // example, it stays 100.
    const json bounds = doc.value("bounds", json::object());
    settings->AnimalMinTrainingLevel = bounds.value("animalMinTrainingLevel", settings->AnimalMinTrainingLevel);
    settings->AnimalMaxTrainingLevel = bounds.value("animalMaxTrainingLevel", settings->AnimalMaxTrainingLevel);
    settings->AnimalMaxEfectiveTrainingLevel =
        bounds.value("animalMaxEfectiveTrainingLevel", settings->AnimalMaxEfectiveTrainingLevel);
    settings->AnimalStartTrainingLevel = bounds.value("animalStartTrainingLevel", settings->AnimalStartTrainingLevel);

    const json described = doc.value("courses", json::object());
    // Tracks must come before championships, because FindLevel searches the list filled here.
    for (const json& t : doc.value("tracks", json::array())) {
        KelChampionshipLevelSo level;
        level.Id = t.value("id", std::string{});
        level.RunTime = t.value("runTime", level.RunTime);
        level.MaxTimeDeviation = t.value("maxTimeDeviation", level.MaxTimeDeviation);
        const std::string course = t.value("course", std::string{});
        if (!described.contains(course)) {
            engine::Log::warning("The track " + level.Id + " names no described course (" + course + ")");
            continue;
        }
        // The lambda keeps its own copies of the factory and the course description, so it can run
        // after the document is gone. The model is made when the lambda is called, not while
        // loading.
        if (courses)
            level.courseModelReference = [courses, description = described[course]] { return courses(description); };
        // Adding to the end of a deque leaves earlier elements where they are, so the stored
        // pointers stay valid; a vector could move them as it grows.
        settings->Levels.push_back(&settings->levelRecords.emplace_back(std::move(level)));
    }
    for (const json& c : doc.value("championships", json::array())) {
        KelChampionshipSo championship;
        championship.ParticipateGoldCoinsPrice = c.value("participateGoldCoinsPrice", 0);
        championship.TryAgainGoldCoinsPrice = c.value("tryAgainGoldCoinsPrice", 0);
        championship.GoldCoinsPrize = c.value("goldCoinsPrize", 0);
        championship.ResetTime = c.value("resetTime", championship.ResetTime);
        for (const json& id : c.value("tracks", json::array())) {
            // An id that is not a string is handled like an unknown one, and so is the id of a
            // track skipped above for its course. The championship itself is still added, possibly
            // with no tracks.
            KelChampionshipLevelSo* level = id.is_string() ? settings->FindLevel(id.get<std::string>()) : nullptr;
            if (level)
                championship.ChampionshipTracks.push_back(level);
            else
                engine::Log::warning("A championship names an unknown track: " + id.dump());
        }
        settings->Championships.push_back(&settings->championshipRecords.emplace_back(std::move(championship)));
    }
    for (const json& p : doc.value("participants", json::array())) {
        KelChampionshipParticipant participant;
        participant.Name = p.value("name", std::string{});
        participant.Surname = p.value("surname", std::string{});
        const json animal = p.value("animal", json::object());
        participant.Animal.Name = animal.value("name", std::string{});
        participant.Animal.TrainingLevel = animal.value("trainingLevel", 0);
        participant.Animal.AnimalSo = animal.value("model", std::string{});
        settings->Participants.push_back(&settings->participantRecords.emplace_back(std::move(participant)));
    }
    return loaded;
}

// Ids are not checked for duplicates on loading; the earliest track in the text wins.
KelChampionshipLevelSo* KelChampionshipControllerSettings::FindLevel(const std::string& id) const {
    for (KelChampionshipLevelSo* level : Levels)
        if (level->Id == id) return level;
    return nullptr;
}
