/*
 * Holds the save schema, the shipped JSON databases and the key constants against each other. The
 * schema rows are the hub: one test walks the rows to find values the initial database lacks,
 * another walks that database to find values the schema does not know, and the key tests compare
 * rows and constants with lists written out here. Tables with one entry per item have a single
 * wildcard entry in the schema, so an item's id has to be swapped for it before a lookup. The
 * parsed databases are shared and read-only, so the tests can run in any order.
 */
#include "Initial_KEYS.h"
#include "Runtime_KEYS.h"
#include "SaveSchema.h"

#include "engine/core/data_store.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using SaveSchema::Kind;

// Throws when the file cannot be opened or parsed, so a test fails at once instead of checking an
// empty document. The ordered JSON type keeps the members in file order, which the check on the
// starting animals' ids relies on.
Json readDataFile(const std::string& name) {
    std::ifstream in(std::string(LORVALE_BUILTIN_DATA_DIR) + "/" + name);
    if (!in) throw std::runtime_error("cannot open data file " + name);
    return Json::parse(in);
}

// Parsed on the first call and kept for the whole run. If the read throws, the static stays
// uninitialised and the next test tries again. The result is const, and [] on a const object must
// not name an absent key, hence the contains() checks and at() calls in the tests.
const Json& initialDb() {
    static const Json db = readDataFile("InitialDatabase.json");
    return db;
}

// Cached in the same way as initialDb(), but for the template, which carries no animals.
const Json& templateDb() {
    static const Json db = readDataFile("Data.json");
    return db;
}

// Gives the raw text, since the data store does its own parsing. Unlike readDataFile it does not
// throw: a file that cannot be opened yields an empty text.
std::string readText(const std::string& name) {
    std::ifstream in(std::string(LORVALE_BUILTIN_DATA_DIR) + "/" + name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first row that matches all three names exactly, or null. For per-item tables pass the
// wildcard as the entry: "Animals", "*", "CageId" finds a row, while "Animals", "1", "CageId" does
// not. The loop binds by reference because the result points into the schema's own array; the
// address of a copy would dangle.
const SaveSchema::Row* findRow(std::string_view table, std::string_view entry, std::string_view value) {
    for (const auto& row : SaveSchema::Rows)
        if (row.table == table && row.entry == entry && row.value == value) return &row;
    return nullptr;
}

// Keeps the order of the schema, which the test on the map controller's names depends on. An
// unknown entry gives an empty list, on which none_of and range loops succeed without checking
// anything.
std::vector<const SaveSchema::Row*> rowsOf(std::string_view table, std::string_view entry) {
    std::vector<const SaveSchema::Row*> out;
    for (const auto& row : SaveSchema::Rows)
        if (row.table == table && row.entry == entry) out.push_back(&row);
    return out;
}

// Null for a name the schema does not list, so callers check the result before they read its
// flags.
const SaveSchema::Table* findTable(std::string_view name) {
    for (const auto& t : SaveSchema::Tables)
        if (t.name == name) return &t;
    return nullptr;
}

// Both tests are needed: 5.0 is a number but not an integer, and 3000000000 is an integer but lies
// above 2147483647, the largest value 32 bits can hold.
bool isInt32(const Json& j) {
    if (!j.is_number_integer()) return false;
    const auto v = j.get<std::int64_t>();
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

// Whether the kind object of a value name holds a well-formed value of `kind`.
bool holdsKind(const Json& kinds, Kind kind) {
    // A value is stored under the name of its kind, as in {"int": 5}, so a value saved with the
    // wrong kind shows up as a missing key.
    const std::string key(SaveSchema::kindName(kind));
    if (!kinds.is_object() || !kinds.contains(key)) return false;
    const Json& v = kinds[key];
    switch (kind) {
        case Kind::Int: return isInt32(v);
        case Kind::Bool: return v.is_boolean();
        // A whole number is accepted too, because JSON text may write 1 for 1.0.
        case Kind::Float: return v.is_number();
        case Kind::String: return v.is_string();
        // An empty array passes, as all_of is true when there is nothing to test. That suits lists
        // that start out empty.
        case Kind::IntList: return v.is_array() && std::all_of(v.begin(), v.end(), isInt32);
        case Kind::StringList:
            return v.is_array() && std::all_of(v.begin(), v.end(), [](const Json& e) { return e.is_string(); });
    }
    // Reached only for a kind the switch does not name, which then counts as malformed.
    return false;
}

// Serves as message text and also as the key of the uniqueness test. The separators keep table
// "ab" with entry "c" apart from table "a" with entry "bc".
std::string rowName(const SaveSchema::Row& row) {
    return std::string(row.table) + " / " + row.entry + " / " + row.value;
}

// from_chars stops at the first character that does not fit and still reports success, so the end
// position has to be checked too: "2024-01-01" reads 2024 and stops at the dash, which makes it
// false here. A number too large for 64 bits sets an error code.
bool parsesAsInt64(const std::string& text) {
    std::int64_t v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && ptr == text.data() + text.size() && !text.empty();
}

TEST(SaveSchemaRows, AreUniqueAndEveryTableIsListed) {
    std::set<std::string> seen;
    for (const auto& row : SaveSchema::Rows) {
        // insert() reports false in second when the name is already in the set, so the second of
        // two equal rows fails.
        EXPECT_TRUE(seen.insert(rowName(row)).second) << "listed twice: " << rowName(row);
        const auto* table = findTable(row.table);
        ASSERT_NE(table, nullptr) << rowName(row);
        // Works both ways: a per-item table may hold only wildcard rows, and a table with fixed
        // entries may hold none.
        EXPECT_EQ(table->perItem, row.entry == SaveSchema::AnyEntry) << rowName(row);
        // A row can be marked as having a key only when its table is marked too. The reverse is
        // allowed: a marked table may contain unmarked rows.
        EXPECT_FALSE(row.initialKeys && !table->initialKeys) << rowName(row);
        EXPECT_FALSE(row.runtimeKeys && !table->runtimeKeys) << rowName(row);
    }
}

// Collects all gaps before it reports, so one run gives their number instead of stopping at the
// first.
TEST(InitialDatabase, HoldsEveryFixedValueWithItsKind) {
    const Json& db = initialDb();
    std::vector<std::string> missing;
    for (const auto& row : SaveSchema::Rows) {
        // Wildcard rows have no fixed entry to look up; the starting animals are checked against
        // them in a test of their own.
        if (row.entry == SaveSchema::AnyEntry) continue;
        const Json::json_pointer at("/" + std::string(row.table) + "/" + row.entry);
        // The order of the three conditions matters. The database is const, so [] may be used only
        // after contains() has confirmed the level above.
        if (!db.contains(at) || !db[at].contains(row.value) || !holdsKind(db[at][row.value], row.kind))
            missing.push_back(rowName(row) + " (" + std::string(SaveSchema::kindName(row.kind)) + ")");
    }
    // front() would be undefined on an empty list, but the message is evaluated only when the
    // check fails, and then there is at least one entry.
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first: " << missing.front();
}

// The opposite direction of the test above: it starts from the data and looks each name up in the
// schema.
TEST(InitialDatabase, HoldsNothingOutsideTheSchema) {
    // A misspelt name in the data would be silently ignored by every reader.
    for (const auto& [tableName, table] : initialDb().items()) {
        const auto* schemaTable = findTable(tableName);
        ASSERT_NE(schemaTable, nullptr) << "unknown table " << tableName;
        for (const auto& [entryName, entry] : table.items()) {
            // The id of an item is replaced by the wildcard, so Animals / 3 / CageId is looked up
            // as Animals / * / CageId.
            const std::string entryKey = schemaTable->perItem ? std::string(SaveSchema::AnyEntry) : entryName;
            for (const auto& [valueName, kinds] : entry.items()) {
                const auto* row = findRow(tableName, entryKey, valueName);
                ASSERT_NE(row, nullptr) << "unknown value " << tableName << " / " << entryName << " / " << valueName;
                // holdsKind looks only at the expected kind, so a value that also carried a second
                // kind would get past it. The size check rules that out.
                EXPECT_EQ(kinds.size(), 1u) << rowName(*row);
                EXPECT_TRUE(holdsKind(kinds, row->kind)) << rowName(*row) << " for entry " << entryName;
            }
        }
    }
}

TEST(InitialDatabase, StartingAnimalsAreCompleteAndNeedCare) {
    const Json& animals = initialDb().at("Animals");
    std::vector<std::string> ids;
    for (const auto& [id, _] : animals.items()) ids.push_back(id);
    // The ids come in file order, so this fixes their order as well as which ones exist.
    ASSERT_EQ(ids, (std::vector<std::string>{"1", "3"}));

    const auto rows = rowsOf("Animals", SaveSchema::AnyEntry);
    // Together with the size check on each animal and the loop over these rows, this means that an
    // animal holds exactly the schema's values, none missing and none extra. A new animal column
    // needs both numbers changed.
    ASSERT_EQ(rows.size(), 25u);
    const auto& cages = initialDb()["ProgressionData"]["CageManager"]["EnabledCages"]["intList"];
    std::set<int> usedCages;
    for (const auto& id : ids) {
        const Json& a = animals[id];
        EXPECT_EQ(a.size(), 25u) << id;
        for (const auto* row : rows) EXPECT_TRUE(a.contains(row->value) && holdsKind(a[row->value], row->kind)) << id << " " << row->value;

        int full = 0;
        for (const char* stat : {"Health", "Food", "Hygiene", "Fun"}) {
            const int v = a[stat]["int"];
            EXPECT_GE(v, 5) << id << " " << stat;  // the floor of a stat
            EXPECT_LE(v, 100) << id << " " << stat;
            // Counts the stats that are at their maximum. With 100, 100, 100 and 60 the count is
            // 3, which passes; only 4 means that no stat is below 100.
            full += v == 100;
        }
        EXPECT_LT(full, 4) << id << " has nothing to care for";
        bool anyOpen = false;
        // Picks the care flags by kind and prefix from the schema, so a new flag named the same
        // way is covered without a change here. The name is wrapped in a string_view because a
        // plain C string has no starts_with.
        for (const auto* row : rows)
            if (row->kind == Kind::Bool && std::string_view(row->value).starts_with("Active")) anyOpen |= a[row->value]["bool"].get<bool>();
        EXPECT_TRUE(anyOpen) << id << " has no open care need";
        EXPECT_GE(a["WashLevel"]["int"].get<int>(), 0);
        EXPECT_LE(a["WashLevel"]["int"].get<int>(), 5);
        EXPECT_GE(a["CleanLevel"]["int"].get<int>(), 0);
        EXPECT_LE(a["CleanLevel"]["int"].get<int>(), 5);
        EXPECT_FALSE(a["ModelName"]["string"].get<std::string>().empty()) << id;
        EXPECT_FALSE(a["Name"]["string"].get<std::string>().empty()) << id;

        const int cage = a["CageId"]["int"];
        // The set lives outside the loop over the animals, so the second animal's cage is compared
        // with the first one's.
        EXPECT_TRUE(usedCages.insert(cage).second) << "two animals in cage " << cage;
        // The cage must be among those enabled in the progression data of the same file, so moving
        // an animal can mean editing both places.
        EXPECT_NE(std::find(cages.begin(), cages.end(), cage), cages.end()) << id << " lives in an unbuilt cage";
    }
    EXPECT_EQ(animals["1"]["ModelName"]["string"], "CatTabby");
    EXPECT_EQ(animals["3"]["ModelName"]["string"], "DogBeagle");
}

// The starting animals are the only items the initial database ships. The other per-item tables
// still have to exist, as empty objects.
TEST(InitialDatabase, PerItemTablesOtherThanAnimalsArePresentAndEmpty) {
    for (const auto& table : SaveSchema::Tables) {
        if (!table.perItem || std::string_view(table.name) == "Animals") continue;
        // Has to be fatal, because the next line uses [] on a const object, which needs the key to
        // be there.
        ASSERT_TRUE(initialDb().contains(table.name)) << table.name;
        EXPECT_TRUE(initialDb()[table.name].is_object() && initialDb()[table.name].empty()) << table.name;
    }
}

TEST(InitialDatabase, ProgressionDefaultsArePlayable) {
    const Json& p = initialDb().at("ProgressionData");
    EXPECT_GE(p["GameManager"]["Level"]["int"].get<int>(), 1);
    EXPECT_EQ(p["GameManager"]["CompletedMissions"]["int"], 0);

    // Counts that fell from one level to the next could never be met again.
    const auto counts = p["GameManager"]["MissionsToCompleteList"]["intList"].get<std::vector<int>>();
    // front() below needs at least one element.
    ASSERT_FALSE(counts.empty());
    // A positive first count and a list that never falls make every count positive. Equal
    // neighbours pass: 2, 3, 3 is accepted and 3, 2 is not.
    EXPECT_GT(counts.front(), 0);
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));

    const auto cages = p["CageManager"]["EnabledCages"]["intList"].get<std::vector<int>>();
    // A set drops duplicates, so equal sizes mean that no cage is listed twice.
    EXPECT_EQ(std::set<int>(cages.begin(), cages.end()).size(), cages.size());
    // Valid cage ids run from 0 to 11.
    for (int id : cages) EXPECT_TRUE(id >= 0 && id < 12) << id;

    const Json& tools = p["MinigameController"];
    const std::pair<const char*, const char*> toolLists[] = {
        {"DefaultBroom", "UnlockedBrooms"}, {"DefaultBall", "UnlockedBalls"}, {"DefaultHose", "UnlockedHoses"}};
    // Each default tool must be in its own unlocked list. The two names of a pair belong together,
    // so a new tool type needs one more pair here.
    for (const auto& [def, list] : toolLists) {
        const auto unlocked = tools[list]["stringList"].get<std::vector<std::string>>();
        const std::string id = tools[def]["string"];
        EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), id), unlocked.end()) << def;
    }

    // The adoption load reads exactly three slots.
    EXPECT_EQ(p["AdoptionController"]["SlotAvailableAt"]["stringList"].size(), 3u);
    // Has to stay as long as SlotAvailableAt, with one candidate for each slot.
    EXPECT_EQ(p["AdoptionController"]["SlotCandidate"]["intList"].size(), 3u);
    EXPECT_EQ(p["PenCustomisationController"]["SlotOptions"]["stringList"].size(), 6u);
    EXPECT_EQ(p["CageCustomisationController"]["SlotOptions"]["stringList"].size(), 24u);

    // Binary dates must parse, or the reader falls back to its own default.
    const std::pair<const char*, const char*> dates[] = {
        {"LostAnimalsController", "NextAdPosterDateTime"}, {"LostAnimalsController", "LastLostAnimalDateTime"},
        {"LuckySpinController", "NextResetTime"}, {"LuckySpinController", "LastResetDateTime"},
        {"PremiumShopController", "NextFreeMoneyResetTime"}, {"PremiumShopController", "NextFreeCoinsResetTime"},
        {"PremiumShopController", "NextActiveSpecialPackResetTime"}, {"ChampionshipController", "ChampionshipResetDateTime"},
        {"ChampionshipController", "Initial_KEYS.ProgressionData.ChampionshipController._FinishedChampionshipCount"},
    };
    // Only the text form is tested, not whether the date is plausible: any whole number that fits
    // 64 bits passes.
    for (const auto& [entry, value] : dates) EXPECT_TRUE(parsesAsInt64(p[entry][value]["string"])) << entry << " / " << value;
    EXPECT_TRUE(parsesAsInt64(initialDb()["FPP"]["Coins"]["LastCoinsRefresh"]["string"]));
    // Builds the names from "0AvailableAt" to "4AvailableAt", one for each map level.
    for (int l = 0; l <= 4; ++l)
        EXPECT_TRUE(parsesAsInt64(p["MapController"][std::to_string(l) + "AvailableAt"]["string"])) << l;
}

// The template leaves out the Animals table altogether, while the other per-item tables are
// present and empty.
TEST(TemplateData, HasNoAnimalsAndOnlyEmptyPerItemTables) {
    const Json& data = templateDb();
    ASSERT_TRUE(data.is_object());
    EXPECT_FALSE(data.contains("Animals"));
    for (const auto& table : SaveSchema::Tables) {
        if (!table.perItem || std::string_view(table.name) == "Animals") continue;
        ASSERT_TRUE(data.contains(table.name)) << table.name;
        EXPECT_TRUE(data[table.name].is_object() && data[table.name].empty()) << table.name;
    }
    // Checks table names only. Entries and values are compared with the schema for the initial
    // database, not for the template.
    for (const auto& [name, table] : data.items()) EXPECT_NE(findTable(name), nullptr) << "unknown table " << name;
}

// Sends both files through the store's own loader, where the other tests read them with the JSON
// library alone.
TEST(TemplateData, BothDatabasesLoadIntoTheStore) {
    engine::DataStore initial;
    std::string error;
    ASSERT_TRUE(initial.fromJson(readText("InitialDatabase.json"), &error)) << error;
    const auto* level = initial.peek<std::int32_t>("ProgressionData", "GameManager", "Level");
    // peek returns a pointer, which has to be checked before the next line reads through it.
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(*level, 1);
    EXPECT_EQ(initial.entryNames("Animals"), (std::vector<std::string>{"1", "3"}));

    engine::DataStore runtime;
    ASSERT_TRUE(runtime.fromJson(readText("Data.json"), &error)) << error;
    EXPECT_FALSE(runtime.hasTable("Animals"));
    EXPECT_TRUE(runtime.hasTable("Achievements"));
}

// A C++ name cannot start with a digit or contain a dot, so the constants have a leading
// underscore and underscores in place of dots, while their text keeps the saved form: _2A1Name
// holds "2A1Name". Odd spellings such as "ActiveSnacke" are part of the saved names and must stay.
TEST(KeyTables, ConstantsHoldTheSavedNames) {
    // Views compare by content. Two plain C string pointers would be compared by address in the
    // check below.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {Initial_KEYS::ProgressionData::TableName, "ProgressionData"},
        {Initial_KEYS::ProgressionData::GameManager::EntryName, "GameManager"},
        {Initial_KEYS::ProgressionData::GameManager::_Level, "Level"},
        {Runtime_KEYS::ProgressionData::GameManager::_GoldCoins, "GoldCoins"},
        {Initial_KEYS::OptionsData::AudioController::_SFXOn, "SFXOn"},
        {Runtime_KEYS::Animals::_4::EntryName, "4"},
        {Runtime_KEYS::Animals::_5::_ActiveSnacke, "ActiveSnacke"},
        {Initial_KEYS::Animals::_3::_CageId, "CageId"},
        {Initial_KEYS::ProgressionData::MapController::_2A1Name, "2A1Name"},
        {Runtime_KEYS::ProgressionData::MapController::_0A0Chance, "0A0Chance"},
        {Initial_KEYS::ProgressionData::MapController::_4AvailableUnitl, "4AvailableUnitl"},
        {Initial_KEYS::ProgressionData::TutorialController::_AgiltyTutorialAnimalId, "AgiltyTutorialAnimalId"},
        {Initial_KEYS::ProgressionData::ChampionshipController::_showedChampionshipPreview, "showedChampionshipPreview"},
        {Initial_KEYS::ProgressionData::ChampionshipController::
             _Initial_KEYS_ProgressionData_ChampionshipController__ChampionshipResetDateTime,
         "Initial_KEYS.ProgressionData.ChampionshipController._ChampionshipResetDateTime"},
        {Initial_KEYS::ProgressionData::ChampionshipController::
             _Initial_KEYS_ProgressionData_ChampionshipController__FinishedChampionshipCount,
         "Initial_KEYS.ProgressionData.ChampionshipController._FinishedChampionshipCount"},
        {Initial_KEYS::ProgressionData::CageCustomisationController::EntryName, "CageCustomisationController"},
        {Runtime_KEYS::ProgressionData::MissionController::EntryName, "MissionController"},
        {Runtime_KEYS::ProgressionData::LostAnimalsController::_NextAdPosterDateTime, "NextAdPosterDateTime"},
        {Runtime_KEYS::Buildings::DecorationRoofLBLue::EntryName, "DecorationRoofLBLue"},
        {Runtime_KEYS::Buildings::DecorationRoofLBlue::_OwnedAmount, "OwnedAmount"},
        {Runtime_KEYS::LostAnimals::_71::_ExpiredDateTime, "ExpiredDateTime"},
        {Runtime_KEYS::AdoptionHistory::_0::_AdoptionDate, "AdoptionDate"},
        {Initial_KEYS::ChampionshipAnimals::TableName, "ChampionshipAnimals"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

// One row to look up, with the key flags expected for it. The entry is "*" for per-item tables.
// The test on guards reuses the type for its three names only and leaves both flags false.
struct KeyCase {
    const char* table;
    const char* entry;
    const char* value;
    bool initial;
    bool runtime;
};

// The cases cover all four combinations: a key in both sets, in the initial set only, in the
// runtime set only, and in neither. A value without any key still has to have a row.
TEST(KeyTables, NameTheValuesTheirExportHeld) {
    const KeyCase cases[] = {
        {"ProgressionData", "GameManager", "Level", true, true},
        {"ProgressionData", "GameManager", "AppStartupCount", false, false},
        {"ProgressionData", "TutorialController", "MapTutorialLevel", true, true},
        {"ProgressionData", "TutorialController", "UpgradeTutorialLevel", true, false},
        {"ProgressionData", "TutorialController", "AgiltyTutorialLevel", true, false},
        {"ProgressionData", "StatsController", "NumberOfPhotosTaken", true, false},
        {"ProgressionData", "StatsController", "NumberOfTimesUIMenuOpened", true, true},
        {"ProgressionData", "LostAnimalsController", "LostAnimalPostersCount", true, true},
        {"ProgressionData", "LostAnimalsController", "NextAdPosterDateTime", false, true},
        {"ProgressionData", "LostAnimalsController", "LastLostAnimalDateTime", false, false},
        {"ProgressionData", "PenCustomisationController", "SlotOptions", true, true},
        {"ProgressionData", "PenCustomisationController", "PersistentUnlockedOptions", false, false},
        {"ProgressionData", "CageCustomisationController", "SlotOptions", true, false},
        {"ProgressionData", "CarController", "CarLevel", true, false},
        {"ProgressionData", "LuckySpinController", "UnlockedCageDecorations", true, false},
        {"ProgressionData", "LuckySpinController", "FreePrizesViewShowed", false, false},
        {"ProgressionData", "AnimalController", "FunDecreaseTimer", true, true},
        {"ProgressionData", "MapController", "4YCoord", true, true},
        {"FPP", "Coins", "CollectedCoins", false, false},
        {"FPP", "Tutorial", "ThrowAwayPoop", false, false},
        {"Animals", "*", "WoundAngle", true, true},
        {"AdoptionHistory", "*", "AdoptionCandidateIndex", false, true},
        {"Achievements", "*", "CurrentProgress", false, true},
        {"Buildings", "*", "OwnedAmount", false, true},
        {"LostAnimals", "*", "AnimalSpecies", false, true},
        {"LostAnimals", "*", "ExpiredDateTime", false, true},
        {"LostAnimals", "*", "PosterType", false, false},
        {"LostAnimals", "*", "CatchAnimalScene", false, false},
        {"WaitingAnimals", "*", "AdoptionCondition", false, false},
        {"ChampionshipAnimals", "*", "AgilitPenSlotId", false, false},
    };
    for (const auto& c : cases) {
        const auto* row = findRow(c.table, c.entry, c.value);
        // Fatal because the row is read right below, so a name missing from the schema hides the
        // cases that follow it.
        ASSERT_NE(row, nullptr) << c.table << " / " << c.entry << " / " << c.value;
        EXPECT_EQ(row->initialKeys, c.initial) << rowName(*row);
        EXPECT_EQ(row->runtimeKeys, c.runtime) << rowName(*row);
    }
}

TEST(KeyTables, RuntimeLacksTheNewerControllersAndTables) {
    for (const char* entry : {"CageCustomisationController", "CarController", "LuckySpinController",
                              "PremiumShopController", "AgilityPenController", "ChampionshipController"}) {
        const auto rows = rowsOf("ProgressionData", entry);
        // Needed before the next check, since none_of is also true for an empty list and a
        // misspelt entry would pass.
        ASSERT_FALSE(rows.empty()) << entry;
        EXPECT_TRUE(std::none_of(rows.begin(), rows.end(), [](auto* r) { return r->runtimeKeys; })) << entry;
        // Asks for one initial key only, because some rows of these controllers have none, such as
        // FreePrizesViewShowed of the lucky spin.
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](auto* r) { return r->initialKeys; })) << entry;
    }
    // Counts the rows of one entry that carry the initial or the runtime key, depending on the
    // flag.
    auto count = [](const char* entry, bool runtime) {
        const auto rows = rowsOf("ProgressionData", entry);
        return std::count_if(rows.begin(), rows.end(), [&](auto* r) { return runtime ? r->runtimeKeys : r->initialKeys; });
    };
    // Neither set contains the other: NumberOfPhotosTaken has only an initial key,
    // NextAdPosterDateTime only a runtime one. That is why the initial count is higher here and
    // lower for the lost animals.
    EXPECT_EQ(count("StatsController", false), 15);
    EXPECT_EQ(count("StatsController", true), 14);
    EXPECT_EQ(count("TutorialController", false), 7);
    EXPECT_EQ(count("TutorialController", true), 2);
    EXPECT_EQ(count("LostAnimalsController", false), 3);
    EXPECT_EQ(count("LostAnimalsController", true), 4);

    for (const char* name : {"SavedPhotos", "Outfits", "ChampionshipAnimals"}) {
        const auto* t = findTable(name);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->initialKeys && !t->runtimeKeys) << name;
    }
    const auto* fpp = findTable("FPP");
    ASSERT_NE(fpp, nullptr);
    // FPP is listed as a table and has rows, but is marked in neither key set.
    EXPECT_FALSE(fpp->initialKeys || fpp->runtimeKeys);
}

TEST(KeyTables, MapControllerHas282NamesInExportOrder) {
    const auto rows = rowsOf("ProgressionData", "MapController");
    // Fatal because the fixed positions below go up to 281.
    ASSERT_EQ(rows.size(), 282u);
    std::vector<std::string> names;
    for (const auto* r : rows) names.emplace_back(r->value);
    // The order is not alphabetical: level 1 comes first and level 0 starts at position 24.
    // Sorting the schema rows would break these checks.
    EXPECT_EQ(names[0], "1AvailableAt");
    EXPECT_EQ(names[23], "4YCoord");
    EXPECT_EQ(names[24], "0AvailableAt");
    EXPECT_EQ(names[30], "0A0Name");
    EXPECT_EQ(names[281], "3A2Chance");
    for (const char* name : {"2A1Name", "0A0Chance", "3A0ActiveSnacke", "1A2Fun", "3YCoord"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    // Level 4 has values of its own, such as 4YCoord, but no animal names.
    EXPECT_EQ(std::find(names.begin(), names.end(), "4A0Name"), names.end());
    // The first character of a name is its level, so 4YCoord must be marked unused and 3YCoord
    // used.
    for (const auto* r : rows) EXPECT_EQ(r->used, r->value[0] != '4') << r->value;
}

TEST(KeyTables, AchievementIdentifiersShareTheirPrefix) {
    const Json schema = readDataFile("schema.json");
    std::vector<std::string> ids;
    for (const auto& t : schema["tables"])
        if (t["name"] == "Achievements")
            for (const auto& e : t["keyEntries"]) ids.push_back(e["entry"]);
    // The prefix check below calls front(), so an empty list has to stop the test here.
    ASSERT_EQ(ids.size(), 46u);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 46u);
    for (const auto& id : ids) {
        EXPECT_EQ(id.size(), 18u) << id;
        // Each id has 18 characters and shares the first 16 with the others, so only the last two
        // tell the 46 ids apart.
        EXPECT_EQ(id.substr(0, 16), ids.front().substr(0, 16)) << id;
    }
}

TEST(SaveSchemaRows, KeepTheSavedSpellingsAndGuards) {
    // Each odd spelling is checked to exist and, in two cases, its regular form to be absent.
    // Correcting a name in the schema would cut it off from the values already saved under the old
    // one.
    EXPECT_NE(findRow("ProgressionData", "MapController", "0AvailableUnitl"), nullptr);
    EXPECT_EQ(findRow("ProgressionData", "MapController", "0AvailableUntil"), nullptr);
    EXPECT_NE(findRow("Animals", "*", "ActiveSnacke"), nullptr);
    EXPECT_EQ(findRow("Animals", "*", "ActiveSnack"), nullptr);
    EXPECT_NE(findRow("ProgressionData", "TutorialController", "AgiltyTutorialLevel"), nullptr);
    EXPECT_NE(findRow("Buildings", "*", "OwnedAmount"), nullptr);

    // The last flag of each pair is the expected guard; the two inside the braces are not read.
    // Guards belong to single rows, not to whole entries: of the cage customisation values,
    // SlotOptions has none and PersistentUnlockedOptions has one.
    const std::pair<KeyCase, bool> guards[] = {
        {{"ProgressionData", "GameManager", "AppStartupCount", false, false}, true},
        {{"ProgressionData", "GameManager", "Level", false, false}, false},
        {{"ProgressionData", "TutorialController", "ShelterTutorialLevel", false, false}, false},
        {{"ProgressionData", "TutorialController", "AgiltyTutorialAnimalId", false, false}, true},
        {{"ProgressionData", "LostAnimalsController", "LastLostAnimalId", false, false}, true},
        {{"ProgressionData", "CageCustomisationController", "SlotOptions", false, false}, false},
        {{"ProgressionData", "CageCustomisationController", "PersistentUnlockedOptions", false, false}, true},
        {{"ProgressionData", "ChampionshipController", "showedChampionshipPreview", false, false}, true},
        {{"ProgressionData", "DailyRewardsController", "LastYear", false, false}, false},
    };
    for (const auto& [c, guarded] : guards) {
        const auto* row = findRow(c.table, c.entry, c.value);
        ASSERT_NE(row, nullptr) << c.value;
        EXPECT_EQ(row->guarded, guarded) << rowName(*row);
    }
    // In these five controllers every row is guarded. The cage customisation controller is left
    // out because its SlotOptions is not. A loop over no rows would pass silently, but
    // RuntimeLacksTheNewerControllersAndTables already requires each of these entries to have
    // rows.
    for (const char* entry : {"CarController", "LuckySpinController", "PremiumShopController", "AgilityPenController",
                              "ChampionshipController"})
        for (const auto* r : rowsOf("ProgressionData", entry)) EXPECT_TRUE(r->guarded) << rowName(*r);
}

}  // namespace
