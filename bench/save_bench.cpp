// Cost of writing and reading a large save: the full durable save beside the bare
// durable write of the same bytes, what a frame pays for a save (its encoding),
// plain writes for comparison, and the full load.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "engine/core/data_store.h"
#include "engine/core/file_util.h"
#include "engine/core/log.h"
#include "engine/core/text_scramble.h"
#include "engine/scene/resources.h"

namespace {

namespace fs = std::filesystem;
using engine::DataStore;

// Settings of save version 1.
engine::StoreSettings versionOneSettings() {
    // buildLargeSave gives these settings to the stores it fills, and BM_SaveLoad and
    // BM_SaveDecodeOnly give them to their readers. Both sides must agree, or the readers could
    // not decode what the stores encoded.
    engine::StoreSettings s;
    s.compressJson = true;
    s.encryption = true;
    // BM_ScrambleOnly passes the same number as a literal, so a change here has to be made there
    // too.
    s.encryptionKey = 679;
    return s;
}

// Pads to at least two digits: 7 gives "07", while 123 stays "123". The buffer has room for seven
// characters and the terminator.
std::string two(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// "dd.mm.yyyy" and "hh:mm:ss" of the n-th day/second after a fixed start.
std::string dateText(int n) { return two(1 + n % 28) + "." + two(1 + (n / 28) % 12) + "." + std::to_string(2024 + n / 336); }
// For n = 100 this gives "04:40:40" (100 % 24, 700 % 60, 1300 % 60), and dateText gives
// "17.04.2024". A dateText year has 28 * 12 = 336 days, so different n give different dates, which
// keeps the photo keys built from them unique.
std::string timeText(int n) { return two(n % 24) + ":" + two((n * 7) % 60) + ":" + two((n * 13) % 60); }

// The modulus 14 in the lookups is this list's length written out; shorten the list and those
// lookups read past its end.
const char* const kNames[] = {"Mittens", "Biscuit", "Luna",   "Rocky",  "Pepper", "Shadow", "Daisy",
                              "Milo",    "Bella",   "Oscar",  "Ginger", "Toby",   "Coco",   "Max"};
// Indexed with n % 8, the length of this list, and directly with 0 to 4 for the waiting and lost
// animals.
const char* const kModels[] = {"CatTabby", "DogBeagle", "CatSiamese", "DogLabrador", "RabbitLop",
                               "DogCorgi", "CatPersian", "DogHusky"};

// Adds one row to the Animals table, with each value computed from `n` or fixed, so that every run
// builds the same rows. For n = 5 the row gets Health 75, Food 55, Hygiene 65 and Fun 85. The
// template argument sets the type a column is stored with.
void addAnimal(DataStore& db, const std::string& id, int n) {
    const std::string t = "Animals";
    db.add<std::int32_t>(t, id, "CageId", n % 6);
    db.add<std::string>(t, id, "Name", kNames[n % 14]);
    db.add<std::string>(t, id, "ModelName", kModels[n % 8]);
    db.add<std::int32_t>(t, id, "TextureIndex", n % 3);
    // Stays within 40 to 99: n = 9 gives 40 + 63 % 60 = 43.
    db.add<std::int32_t>(t, id, "Health", 40 + (n * 7) % 60);
    db.add<bool>(t, id, "ActiveExamine", n % 2 == 0);
    db.add<bool>(t, id, "ActiveMedicine", n % 3 == 0);
    db.add<bool>(t, id, "ActiveBandage", false);
    db.add<std::int32_t>(t, id, "WoundLevel", n % 3);
    db.add<std::int32_t>(t, id, "WoundLocation", n % 3 ? -1 : 2);
    // Odd n give a fraction (37.5 for n = 3) and even n a whole number, so the float column holds
    // both kinds.
    db.add<float>(t, id, "WoundAngle", static_cast<float>(n) * 12.5f);
    db.add<bool>(t, id, "HasBandage", n % 4 == 0);
    db.add<std::int32_t>(t, id, "Food", (n * 11) % 100);
    db.add<bool>(t, id, "ActiveFood", n % 2 == 1);
    db.add<bool>(t, id, "ActiveWater", false);
    db.add<bool>(t, id, "ActiveSnacke", n % 5 == 0);
    db.add<std::int32_t>(t, id, "Hygiene", (n * 13) % 100);
    db.add<std::int32_t>(t, id, "WashLevel", n % 4);
    db.add<std::int32_t>(t, id, "CleanLevel", (n + 1) % 4);
    // The remainder of n / 3 picks at most one of ActiveClean and ActiveWash: 1 sets the first, 2
    // the second, 0 neither.
    db.add<bool>(t, id, "ActiveClean", n % 3 == 1);
    db.add<bool>(t, id, "ActiveWash", n % 3 == 2);
    db.add<std::int32_t>(t, id, "Fun", (n * 17) % 100);
    db.add<bool>(t, id, "ActiveWalk", false);
    db.add<bool>(t, id, "ActivePet", n % 2 == 0);
    db.add<bool>(t, id, "ActiveBall", n % 2 == 1);
}

// Has 19 names, the bound of the loop in buildLargeSave that gives each of them an OwnedAmount.
const char* const kBuildings[] = {
    "EquipmentDumpster",        "DecorationPaintNormal",   "DecorationPaintLBlue",    "DecorationPaintPink",
    "DecorationPaintLGreen",    "DecorationPaintLWood",    "DecorationRoofNormal",    "DecorationRoofLBlue",
    "DecorationRoofPink",       "DecorationRoofLGreen",    "DecorationRoofLWood",     "DecorationMetalNormal",
    "DecorationRoofLBLue",      "DecorationRoofOrange",    "DecorationInteriorNormal", "DecorationInteriorLBlue",
    "DecorationInteriorPink",   "DecorationInteriorLGreen", "DecorationInteriorLWood"};

// The shipped defaults plus the tables of a long-played game.
void buildLargeSave(DataStore& db) {
    // The defaults are loaded first and the rows below are added to them. Without the defaults
    // there is nothing meaningful to measure, so a failed read or parse ends the process; the ||
    // keeps an absent text from being dereferenced.
    const auto initial = engine::Resources::loadText("InitialDatabase");
    if (!initial || !db.fromJson(*initial)) {
        std::fprintf(stderr, "save_bench: cannot read the initial database\n");
        std::exit(1);
    }
    // Ids run from 4 to 15. The Outfits and ChampionshipAnimals rows further down use the same 4 +
    // n, so they belong to these animals.
    for (int n = 0; n < 12; ++n) addAnimal(db, std::to_string(4 + n), n);
    for (int n = 0; n < 500; ++n) {
        const std::string e = std::to_string(n);
        db.add<std::string>("AdoptionHistory", e, "AdoptionDate", dateText(n));
        db.add<std::string>("AdoptionHistory", e, "AnimalName", kNames[n % 14]);
        db.add<std::string>("AdoptionHistory", e, "AnimalModel", kModels[n % 8]);
        db.add<std::int32_t>("AdoptionHistory", e, "AnimalTextureIndex", n % 3);
        db.add<std::int32_t>("AdoptionHistory", e, "AdoptionCandidateIndex", n % 5);
    }
    for (int n = 0; n < 200; ++n) {
        // One stamp serves the entry's key, its Path and its Date, so the three agree. Path is
        // just text in the save; no picture is written here.
        const std::string stamp = dateText(n) + "_" + timeText(n);
        const std::string e = "Photo_" + stamp;
        db.add<std::string>("SavedPhotos", e, "Path", "/home/player/.local/share/lorvale/Photos/" + e + ".png");
        db.add<std::string>("SavedPhotos", e, "Date", stamp);
        db.add<std::string>("SavedPhotos", e, "AnimalName", kNames[n % 14]);
        db.add<std::string>("SavedPhotos", e, "AnimalSpecies", n % 2 ? "Dog" : "Cat");
    }
    // Starts at 1 because the number is part of the id: the suffixes run from 01 to 46. Progress
    // wraps below 250, so n = 7 gives 259 % 250 = 9.
    for (int n = 1; n <= 46; ++n)
        db.add<std::int32_t>("Achievements", "CgkIo9XvqLkWEAIQ" + two(n), "CurrentProgress", (n * 37) % 250);
    for (int n = 0; n < 19; ++n) db.add<std::int32_t>("Buildings", kBuildings[n], "OwnedAmount", 1 + n % 3);
    for (int n = 0; n < 12; ++n) {
        const std::string id = std::to_string(4 + n);
        // The hat goes to odd n, but the three tests below are the other way round and pick the
        // multiples of 3, 4 and 5. So n = 3 gets HatCowboy and GlassesRound, and n = 0 gets the
        // glasses, shoes and costume.
        db.add<std::string>("Outfits", id, "HatSlot", n % 2 ? "HatCowboy" : "");
        db.add<std::string>("Outfits", id, "GlassesSlot", n % 3 ? "" : "GlassesRound");
        db.add<std::string>("Outfits", id, "ShoesSlot", n % 4 ? "" : "ShoesRed");
        db.add<std::string>("Outfits", id, "CostumeSlot", n % 5 ? "" : "CostumePirate");
        db.add<std::string>("ChampionshipAnimals", id, "AgilitPenSlotId", std::to_string(n % 4));
        db.add<std::int32_t>("ChampionshipAnimals", id, "TrainingLevel", n % 10);
        db.add<std::int32_t>("ChampionshipAnimals", id, "StartedChampionshipsCount", n);
        // Integer division keeps won <= completed <= started: n = 11 gives 2, 5 and 11.
        db.add<std::int32_t>("ChampionshipAnimals", id, "CompletedChampionshipsCount", n / 2);
        db.add<std::int32_t>("ChampionshipAnimals", id, "WonChampionshipsCount", n / 4);
        db.add<bool>("ChampionshipAnimals", id, "FirstNutrimentChecked", true);
        db.add<bool>("ChampionshipAnimals", id, "FirstTrainingChecked", n % 2 == 0);
    }
    for (int n = 0; n < 3; ++n) {
        const std::string e = std::to_string(n);
        db.add<std::string>("WaitingAnimals", e, "AnimalModel", kModels[n]);
        db.add<std::int32_t>("WaitingAnimals", e, "AnimalTextureIndex", n);
        db.add<std::int32_t>("WaitingAnimals", e, "AnimalSpriteIndex", n + 1);
        db.add<std::string>("WaitingAnimals", e, "AdoptionCondition", n == 0 ? "Green" : n == 1 ? "Orange" : "Purple");
    }
    for (int n = 0; n < 2; ++n) {
        const std::string e = std::to_string(71 + n);
        db.add<std::int32_t>("LostAnimals", e, "InitialPosterType", n);
        db.add<std::int32_t>("LostAnimals", e, "PosterType", n);
        db.add<std::int32_t>("LostAnimals", e, "AnimalSpecies", n);
        db.add<std::string>("LostAnimals", e, "AnimalName", kNames[n + 3]);
        db.add<std::string>("LostAnimals", e, "AnimalModel", kModels[n + 3]);
        db.add<std::int32_t>("LostAnimals", e, "AnimalMaterialIndex", n);
        db.add<std::int32_t>("LostAnimals", e, "RewardCoins", 5 + n);
        db.add<std::int32_t>("LostAnimals", e, "RewardMoney", 250 + 50 * n);
        // Far too large for the std::int32_t of the other numbers in this row, so it is stored as
        // decimal text.
        db.add<std::string>("LostAnimals", e, "ExpiredDateTime", std::to_string(639012345678901234LL + n));
        db.add<std::string>("LostAnimals", e, "CatchAnimalScene", "CatchAnimal" + std::to_string(n));
    }
    // Has to be set before the caller encodes or saves, so that the result can be read back with
    // the same settings.
    db.setSettings(versionOneSettings());
}

// One shared store, its file and its encoded text.
struct Fixture {
    // Holds SaveData and the target files of all the write benchmarks, so removing this one folder
    // cleans up after them.
    fs::path folder;
    DataStore store;
    // The encoded save, made once. The raw write benchmarks write these bytes without paying for
    // the encoding, and most benchmarks report its size.
    std::string encoded;
    // The JSON of the same store, the input of BM_ScrambleOnly.
    std::string json;

    Fixture() {
        std::random_device rd;
        // The random number makes it unlikely that two runs share a folder and delete each other's
        // files.
        folder = fs::temp_directory_path() / ("lorvale-bench-" + std::to_string(rd()));
        fs::create_directories(folder);
        buildLargeSave(store);
        store.setFilePath(folder / "SaveData");
        // Both texts are taken after the store is complete. The benchmarks add nothing to this
        // store, so the texts keep matching it.
        encoded = *store.encode();
        json = store.toJson(true);
        // Puts SaveData on disk before any benchmark runs, so BM_SaveLoad also works when a filter
        // selects it alone.
        if (!store.save()) std::exit(1);
    }
    // The error_code overload reports a failed removal through `ec`; an exception leaving a
    // destructor would end the process.
    ~Fixture() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

// Built on the first call and destroyed at normal process exit. `main` makes that first call, so
// the setup falls outside the benchmarks' times.
Fixture& fixture() {
    static Fixture f;
    return f;
}

// Call it after the timed loop, when the iteration count is final. The library wants the total:
// 1000 iterations of 200,000 bytes are 200 MB, from which it derives the throughput. `file_bytes`
// stays the size of one iteration.
void setBytes(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

// Times encoding and writing together, replacing the same SaveData in each iteration;
// BM_SaveEncodeOnly shows the encoding's part.
void BM_SaveWrite(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        if (!f.store.save()) state.SkipWithError("save failed");
    }
    setBytes(state, f.encoded.size());
}
// Waiting for the disk uses hardly any CPU time, so the wall clock has to set the iteration count
// and the rates.
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

// write() of the bytes to a new file, fsync, rename over the target, fsync of the
// folder: the least a durable replacement of the file costs.
bool bareDurableWrite(const fs::path& target, std::string_view bytes) {
    // Appends to a copy, leaving `target` as it is: "BareData" becomes "BareData.bare". The
    // temporary file shares the target's folder because rename() cannot cross file systems.
    const fs::path tmp = fs::path(target) += ".bare";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // A short write counts as a failure here; BM_AtomicWriteSteps loops over the remainder
    // instead.
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    // The call stands left of && so that it runs even after a failed write. The close below is
    // written the same way, which frees the descriptor on every path.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    // Reached with `ok` still true only when the data is on disk; otherwise the old target stays
    // in place.
    ok = ok && ::rename(tmp.c_str(), target.c_str()) == 0;
    // The rename is a change to the folder, so the folder needs its own fsync before the new name
    // is sure to survive a crash.
    const int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ok = ok && dir >= 0 && ::fsync(dir) == 0;
    if (dir >= 0) ::close(dir);
    return ok;
}

void BM_BareDurableWrite(benchmark::State& state) {
    Fixture& f = fixture();
    // A file of its own, so that SaveData stays as the store wrote it.
    const fs::path file = f.folder / "BareData";
    for (auto _ : state) {
        if (!bareDurableWrite(file, f.encoded)) state.SkipWithError("write failed");
    }
    setBytes(state, f.encoded.size());
}
BENCHMARK(BM_BareDurableWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The full save and the bare durable write of its bytes, taken in turns under the
// same conditions; reports both and their ratio.
void BM_SaveBesideBareWrite(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Fixture& f = fixture();
    const fs::path bare = f.folder / "BareData";
    double saveUs = 0, bareUs = 0;
    for (auto _ : state) {
        // `u` both ends the save and starts the bare write, so no time is lost between the two.
        // The benchmark's own time column covers both together.
        auto t = Clock::now();
        if (!f.store.save()) state.SkipWithError("save failed");
        auto u = Clock::now();
        if (!bareDurableWrite(bare, f.encoded)) state.SkipWithError("write failed");
        auto v = Clock::now();
        saveUs += std::chrono::duration<double, std::micro>(u - t).count();
        bareUs += std::chrono::duration<double, std::micro>(v - u).count();
    }
    // Makes the library divide a sum by the iterations: 5000 us over 10 of them shows as 500.
    const auto avg = [](double x) { return benchmark::Counter(x, benchmark::Counter::kAvgIterations); };
    state.counters["save_us"] = avg(saveUs);
    state.counters["bare_us"] = avg(bareUs);
    // A plain counter, since the iteration count cancels out: sums of 3000 and 2000 give 1.5.
    state.counters["ratio"] = bareUs > 0 ? saveUs / bareUs : 0;
    setBytes(state, f.encoded.size());
}
BENCHMARK(BM_SaveBesideBareWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

// What the frame pays for a save in the game: with write-behind, the request and
// the after-frame flush (the encoding); the durable write runs on the writer thread.
void BM_SaveFrameCost(benchmark::State& state) {
    Fixture& f = fixture();
    // A store and a file of its own, because write-behind would change what save() costs on the
    // shared store. Filling it happens before the timed loop.
    DataStore store;
    buildLargeSave(store);
    store.setFilePath(f.folder / "BehindData");
    store.setWriteBehind(true);
    for (auto _ : state) {
        store.save();
        if (!store.flushSave()) state.SkipWithError("flush failed");
    }
    // After the timed loop: the writes collapsed into these few.
    if (!store.waitForWrites()) state.SkipWithError("write failed");
    // Read after waitForWrites, so that the last pending write is counted too.
    state.counters["writes"] = static_cast<double>(store.writeStatus().finished);
    setBytes(state, f.encoded.size());
}
BENCHMARK(BM_SaveFrameCost)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The lower end for comparison: it overwrites the file in place without fsync, so the bytes may
// still be in the system's cache when the time stops.
void BM_PlainWrite(benchmark::State& state) {
    Fixture& f = fixture();
    const fs::path file = f.folder / "PlainData";
    for (auto _ : state) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(f.encoded.data(), static_cast<std::streamsize>(f.encoded.size()));
        // Closing flushes the stream's buffer and records a failure in the stream, so the check
        // has to come after it.
        out.close();
        if (!out) state.SkipWithError("write failed");
    }
    setBytes(state, f.encoded.size());
}
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Gives the engine's own helper the ready bytes, without encoding. Compare it with
// BM_BareDurableWrite, which does the same job with direct system calls.
void BM_PlainWriteAtomic(benchmark::State& state) {
    Fixture& f = fixture();
    const fs::path file = f.folder / "AtomicData";
    for (auto _ : state) {
        if (!engine::writeFileAtomic(file, f.encoded)) state.SkipWithError("write failed");
    }
    setBytes(state, f.encoded.size());
}
BENCHMARK(BM_PlainWriteAtomic)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The steps of an atomic write, timed one by one (microseconds per write), for the
// save's bytes and for a share of them (the argument, in percent).
void BM_AtomicWriteSteps(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Fixture& f = fixture();
    // Multiplies before dividing, so the share rounds down to whole bytes: 50 percent of 250,001
    // is 125,000. The view points into the fixture's text, which outlives it.
    const std::string_view bytes(f.encoded.data(), f.encoded.size() * static_cast<std::size_t>(state.range(0)) / 100);
    const fs::path target = f.folder / "StepData";
    const fs::path tmp = f.folder / "StepData.tmp";
    // These sums hide the system calls of the same names, which is why the calls below need their
    // leading ::.
    double open = 0, write = 0, fsync = 0, close = 0, rename = 0;
    // Returns the time since `t` and moves `t` to now, so that the steps join without gaps. If
    // open ends at 30 us and write at 80, they are charged 30 and 50.
    const auto since = [](Clock::time_point& t) {
        const auto now = Clock::now();
        const double us = std::chrono::duration<double, std::micro>(now - t).count();
        t = now;
        return us;
    };
    for (auto _ : state) {
        auto t = Clock::now();
        // O_EXCL fails if the temporary file exists. The rename at the end of each good iteration
        // takes that name away, so the next one can create it again.
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        open += since(t);
        std::size_t done = 0;
        // write() may take fewer bytes than asked, so the loop goes on from `done`: 60 of 100,
        // then 40. An error or a zero result leaves `done` short, which the check below reports.
        while (fd >= 0 && done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        write += since(t);
        const bool synced = fd >= 0 && ::fsync(fd) == 0;
        fsync += since(t);
        const bool closed = fd >= 0 && ::close(fd) == 0;
        close += since(t);
        // The folder is not synced afterwards, so the five columns do not add up to
        // BM_BareDurableWrite.
        const bool renamed = ::rename(tmp.c_str(), target.c_str()) == 0;
        rename += since(t);
        // Tested after the last time is taken, so the check is charged to no step. A failed open
        // shows up here too, through `synced` and `closed`.
        if (done != bytes.size() || !synced || !closed || !renamed) {
            state.SkipWithError("write failed");
            break;
        }
    }
    const auto avg = [](double v) { return benchmark::Counter(v, benchmark::Counter::kAvgIterations); };
    state.counters["open_us"] = avg(open);
    state.counters["write_us"] = avg(write);
    state.counters["fsync_us"] = avg(fsync);
    state.counters["close_us"] = avg(close);
    state.counters["rename_us"] = avg(rename);
    setBytes(state, bytes.size());
}
// The full save, half of it and one percent, to tell the costs that grow with the size from the
// fixed ones.
BENCHMARK(BM_AtomicWriteSteps)->Arg(100)->Arg(50)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SaveEncodeOnly(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        auto text = f.store.encode();
        // Keeps the compiler from dropping a result that nothing else uses.
        benchmark::DoNotOptimize(text);
    }
    setBytes(state, f.encoded.size());
}
// Without UseRealTime the CPU time sets the iterations and rates, unlike in the write benchmarks.
BENCHMARK(BM_SaveEncodeOnly)->Unit(benchmark::kMicrosecond);

// The two halves of the encoding.
void BM_SaveToJsonOnly(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        std::string text = f.store.toJson(true);
        benchmark::DoNotOptimize(text);
    }
    // Counts the JSON's bytes, so `file_bytes` here and in BM_ScrambleOnly differs from that of
    // the benchmarks on the encoded text.
    setBytes(state, f.json.size());
}
BENCHMARK(BM_SaveToJsonOnly)->Unit(benchmark::kMicrosecond);

void BM_ScrambleOnly(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        // Works on the JSON kept in the fixture, so producing that JSON is not timed.
        auto text = engine::scrambleUtf8(f.json, 679);
        benchmark::DoNotOptimize(text);
    }
    setBytes(state, f.json.size());
}
BENCHMARK(BM_ScrambleOnly)->Unit(benchmark::kMicrosecond);

void BM_SaveLoad(benchmark::State& state) {
    Fixture& f = fixture();
    // One reader serves all iterations: the first load fills a new store, the later ones load into
    // a store that already holds the save.
    DataStore reader;
    reader.setSettings(versionOneSettings());
    // The fixture's SaveData; the other benchmarks either save the same unchanged store to it or
    // write to other names.
    reader.setFilePath(f.store.filePath());
    for (auto _ : state) {
        if (reader.load() != engine::LoadResult::Loaded) state.SkipWithError("load failed");
    }
    setBytes(state, f.encoded.size());
}
BENCHMARK(BM_SaveLoad)->Unit(benchmark::kMicrosecond);

// The load without reading the file: unscramble and parse.
void BM_SaveDecodeOnly(benchmark::State& state) {
    Fixture& f = fixture();
    // Needs the settings but no file path, because decode() takes the text directly.
    DataStore reader;
    reader.setSettings(versionOneSettings());
    for (auto _ : state) {
        if (!reader.decode(f.encoded)) state.SkipWithError("decode failed");
    }
    setBytes(state, f.encoded.size());
}
BENCHMARK(BM_SaveDecodeOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Comes first so that the engine's log lines do not mix with the results.
    engine::Log::setEchoEnabled(false);
    benchmark::Initialize(&argc, argv);
    // A mistyped option ends the run here, before the fixture is built.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    {
        Fixture& f = fixture();
        // Goes to stderr, which leaves stdout to the benchmark report. The loop below adds the
        // number of entries in each table.
        std::fprintf(stderr, "save file: %zu bytes (JSON %zu bytes) in %s\nentries:", f.encoded.size(),
                     f.json.size(), f.folder.c_str());
        for (const std::string& table : f.store.tableNames())
            std::fprintf(stderr, " %s %zu", table.c_str(), f.store.entryNames(table).size());
        std::fprintf(stderr, "\n");
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
