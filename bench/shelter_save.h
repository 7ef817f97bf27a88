#pragma once
// A hand-written version-0 save of a long-played shelter, for the boot and frame
// benchmarks: level 20, every cage built, `animals` animals (the game puts the first twelve
// into the twelve cages; the others wait in the queue for a free cage), 500
// adoption records and 200 photo records.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace bench {

inline const char* const kSaveModels[] = {"CatTabby",     "DogBeagle", "CatSiamese", "DogLabrador",
                                          "Rabbit1",      "CatPersian", "DogDachshund", "Rabbit2"};
inline const char* const kSaveNames[] = {"Mittens", "Biscuit", "Luna",   "Rocky", "Pepper", "Shadow", "Daisy",
                                         "Milo",    "Bella",   "Oscar",  "Ginger", "Toby",  "Coco",   "Max"};
inline constexpr int kSaveCages = 12;

inline std::string saveTwo(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// "dd.mm.yyyy" of the n-th day after a fixed start, "hh:mm:ss" of the n-th second.
inline std::string saveDate(int n) {
    return saveTwo(1 + n % 28) + "." + saveTwo(1 + (n / 28) % 12) + "." + std::to_string(2024 + n / 336);
}
inline std::string saveTime(int n) {
    return saveTwo(n % 24) + ":" + saveTwo((n * 7) % 60) + ":" + saveTwo((n * 13) % 60);
}

// With `firstInNeed`, the first animal needs every care action.
inline std::string saveText(int animals, bool firstInNeed = false) {
    // Level 20: photo mode is open.
    std::string s = "{\"ProgressionData\": {\"GameManager\": {\"Level\": {\"int\": 20}}, "
                    "\"CageManager\": {\"EnabledCages\": {\"intList\": [";
    for (int c = 0; c < kSaveCages; ++c) s += (c ? ", " : "") + std::to_string(c);
    // A player past every tutorial chain.
    s += "]}}, \"TutorialController\": {\"ShelterTutorialLevel\": {\"int\": 99}, \"MapTutorialLevel\": {\"int\": 99}, "
         "\"UpgradeTutorialLevel\": {\"int\": 99}, \"PhotoModeTutorialLevel\": {\"int\": 99}, "
         "\"AgiltyTutorialLevel\": {\"int\": 99}}, "
         // Today's daily reward already taken: a due one would open over the shelter.
         "\"DailyRewardsController\": {\"LastYear\": {\"int\": 9999}, \"LastDayOfYear\": {\"int\": 366}}},\n \"Animals\": {";
    // One typed value: "key": {"kind": value}.
    auto value = [](const char* key, const char* kind, const std::string& v) {
        std::string out(1, '"');
        out.append(key).append("\": {\"").append(kind).append("\": ").append(v).append("}");
        return out;
    };
    auto i = [&](const char* k, int v) { return value(k, "int", std::to_string(v)); };
    auto b = [&](const char* k, bool v) { return value(k, "bool", v ? "true" : "false"); };
    auto t = [&](const char* k, const std::string& v) { return value(k, "string", std::string(1, '"').append(v).append(1, '"')); };
    for (int n = 0; n < animals; ++n) {
        const bool need = firstInNeed && n == 0;
        s += n ? ",\n\"" : "\n\"";
        s += std::to_string(n + 1);
        s += "\": {";
        s += i("CageId", n % kSaveCages) + ", " + t("Name", kSaveNames[n % 14]) + ", " +
             t("ModelName", kSaveModels[n % 8]) + ", " + i("TextureIndex", 0) + ", " +
             i("Health", need ? 20 : 40 + (n * 7) % 60) + ", " + b("ActiveExamine", need) + ", " +
             b("ActiveMedicine", need) + ", " + b("ActiveBandage", need) + ", " + i("WoundLevel", need ? 2 : 0) + ", " +
             i("WoundLocation", need ? 0 : -1) + ", \"WoundAngle\": {\"float\": 0.0}, " + b("HasBandage", false) + ", " +
             i("Food", need ? 20 : 30 + (n * 11) % 70) + ", " + b("ActiveFood", need) + ", " + b("ActiveWater", need) +
             ", " + b("ActiveSnacke", need) + ", " + i("Hygiene", need ? 20 : 30 + (n * 13) % 70) + ", " +
             i("WashLevel", need ? 3 : n % 3) + ", " + i("CleanLevel", need ? 3 : (n + 1) % 3) + ", " +
             b("ActiveClean", need) + ", " + b("ActiveWash", need) + ", " + i("Fun", need ? 20 : 30 + (n * 17) % 70) +
             ", " + b("ActiveWalk", need) + ", " + b("ActivePet", need) + ", " + b("ActiveBall", need) + "}";
    }
    s += "},\n \"AdoptionHistory\": {";
    for (int n = 0; n < 500; ++n)
    {
        s += n ? ",\n\"" : "\n\"";
        s += std::to_string(n);
        s += "\": {" + t("AdoptionDate", saveDate(n)) + ", " + t("AnimalName", kSaveNames[n % 14]) + ", " + t("AnimalModel", kSaveModels[n % 8]) + ", " +
             i("AnimalTextureIndex", 0) + ", " + i("AdoptionCandidateIndex", n % 5) + "}";
    }
    s += "},\n \"SavedPhotos\": {";
    for (int n = 0; n < 200; ++n) {
        const std::string entry = "Photo_" + saveDate(n) + "_" + saveTime(n);
        s += n ? ",\n\"" : "\n\"";
        s += entry;
        s += "\": {" +
             t("Path", "/home/player/.local/share/lorvale/Photos/" + entry + ".png") + ", " +
             t("Date", saveDate(n) + "_" + saveTime(n)) + ", " + t("AnimalName", kSaveNames[n % 14]) + ", " +
             t("AnimalSpecies", n % 2 ? "Dog" : "Cat") + "}";
    }
    s += "}}\n";
    return s;
}

// Writes the save, the preference that marks it as version 0 and the consent answers into `folder`
// (created when missing; an earlier save there is replaced).
inline void writeShelterSave(const std::filesystem::path& folder, int animals, bool firstInNeed = false) {
    std::filesystem::create_directories(folder);
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(e.path(), ec);
    std::ofstream(folder / "SaveData", std::ios::binary) << saveText(animals, firstInNeed);
    // A player who answered the consent screen before (both refused), so that it does not open over the shelter.
    std::ofstream(folder / "preferences.json", std::ios::binary)
        << "{\"saveVersion\":{\"int\":0},\"ANALYTICS_CONSENT\":{\"int\":0},\"ADVERTISEMENT_CONSENT\":{\"int\":0}}";
}

}  // namespace bench
