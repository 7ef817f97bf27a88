// The preferences file on any bytes: it loads without failing, and what it
// loaded survives a save and a second load unchanged.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/preferences.h"

namespace {

std::filesystem::path folder;

void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "preferences_fuzz: %s\n", what);
        std::abort();
    }
}

// The keys a fuzzed file most likely holds, read as all three types.
const char* const kKeys[] = {"a", "saveVersion", "k", "", "\xC3\xA9"};

struct Seen {
    bool has;
    int i;
    float f;
    std::string s;
};

// Asks for the key as each type, whatever the file holds. The odd fallbacks make a lost value
// show: with a fallback of 0, a stored 0 that vanished would read the same.
Seen read(const char* key) {
    using engine::Preferences;
    return {Preferences::hasKey(key), Preferences::getInt(key, -7), Preferences::getFloat(key, -7.5f),
            Preferences::getString(key, "-")};
}

bool same(const Seen& a, const Seen& b) {
    // NaN never equals itself, so without the second test a float that is NaN both times would
    // count as changed.
    const bool floats = a.f == b.f || (std::isnan(a.f) && std::isnan(b.f));
    return a.has == b.has && a.i == b.i && floats && a.s == b.s;
}

std::string fileText() {
    std::ifstream in(folder / engine::Preferences::kFileName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setEchoEnabled(false);
    // The process id keeps fuzzers running side by side from overwriting each other's file.
    folder = std::filesystem::temp_directory_path() / ("lorvale-fuzz-prefs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::Paths::setPersistentDataPath(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::Preferences;
    {
        // The inner block closes the stream, so the bytes are in the file before the preferences
        // are read.
        std::ofstream out(folder / Preferences::kFileName, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Preferences::reset();
    Seen before[std::size(kKeys)];
    for (std::size_t i = 0; i < std::size(kKeys); ++i) before[i] = read(kKeys[i]);
    check(Preferences::save(), "the preferences cannot be saved");
    // The reference is the text of the first save, not the fuzzed input, which may hold the same
    // values in another layout or none at all.
    const std::string first = fileText();
    Preferences::reset();
    // Compared after a reset, so that the values come from the saved file and not from memory.
    for (std::size_t i = 0; i < std::size(kKeys); ++i)
        check(same(before[i], read(kKeys[i])), "a preference changed through a save");
    check(Preferences::save(), "the preferences cannot be saved again");
    check(fileText() == first, "a second save wrote other preferences");
    return 0;
}
