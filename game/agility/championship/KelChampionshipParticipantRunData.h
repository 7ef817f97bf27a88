#pragma once
#include <string>

struct KelChampionshipParticipant;

// One entrant of a run as the tables show it.
class KelChampionshipParticipantRunData {
public:
    // The player's entry.
    KelChampionshipParticipantRunData(bool isPlayer, std::string animalName, std::string animalModel, int animalTrainingLevel);
    // A competitor's entry.
    explicit KelChampionshipParticipantRunData(const KelChampionshipParticipant& participant);

    bool IsPlayer = false;
    std::string AnimalName;
    // The catalogue key, for the portrait.
    std::string AnimalModel;
    int AnimalTrainingLevel = 0;
    // The run time in seconds (0 until the run is finished).
    float Time = 0.f;

    // "UI.YOU" in the current language for the player, else the owner's name and surname.
    std::string OwnerName() const;

    // m:ss:hh with at least two digits each ("{0:00}:{1:00}:{2:00}"). Hundredths are taken from the time
    // rounded to the nearest hundredth, so 59.996 s reads 01:00:00 and never 00:59:100.
    static std::string GetTimeString(float time);

private:
    std::string ownerName;
};
