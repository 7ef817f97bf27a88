/*
 * Holds typed settings in one process-wide map, filled from a JSON file on first use and written
 * back only by an explicit save. The getters and setters reach the map through ready(), which
 * triggers the load; setters change memory alone, so a reset or reload drops what was not saved.
 * In the file each key holds an object with a single member named after the type, such as
 * {"volume": {"float": 0.5}}, which keeps an int 1 and a float 1 apart.
 */
#include "engine/core/preferences.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <charconv>
#include <limits>
#include <optional>
#include <cmath>
#include <map>
#include <system_error>
#include <variant>

#include "engine/core/file_util.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct State {
    bool loaded = false;
    // The transparent std::less<> lets find() take a string_view without building a std::string.
    std::map<std::string, Value, std::less<>> values;
};

State& state() {
    static State s;
    return s;
}

// Loads at most once until reset(). load() itself must use state() rather than this function, or
// the two could call each other.
State& ready() {
    State& s = state();
    if (!s.loaded) Preferences::load();
    return s;
}

std::filesystem::path file() { return Paths::persistentDataPath() / Preferences::kFileName; }

// Gives null both for a missing key and for a value of another type, so getInt on a key stored as
// float returns the fallback. The pointer leads into the map and holds only until that entry is
// changed or erased; the getters copy from it at once.
template <class T>
const T* lookup(std::string_view key) {
    auto& values = ready().values;
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

// Replaces the type along with the value: setInt on a key that held a string leaves an int there.
void store(std::string_view key, Value value) {
    auto& values = ready().values;
    auto it = values.find(key);
    if (it == values.end()) values.emplace(std::string(key), std::move(value));
    else it->second = std::move(value);
}

// JSON has no infinities or NaN: those floats are kept as these texts.
constexpr const char* kInfinity = "Infinity";
constexpr const char* kMinusInfinity = "-Infinity";
constexpr const char* kNaN = "NaN";

nlohmann::ordered_json floatJson(float f);

// The float a stored "float" holds, or nullopt when it is no float.
std::optional<float> floatFrom(const nlohmann::json& v) {
    if (v.is_string()) {
        const std::string& t = v.get_ref<const std::string&>();
        if (t == kInfinity) return std::numeric_limits<float>::infinity();
        if (t == kMinusInfinity) return -std::numeric_limits<float>::infinity();
        if (t == kNaN) return std::numeric_limits<float>::quiet_NaN();
        return std::nullopt;
    }
    if (!v.is_number()) return std::nullopt;
    // Read as double first so that the range can be checked before narrowing; 1e300 is rejected
    // rather than converted.
    const double d = v.get<double>();
    const double max = std::numeric_limits<float>::max();
    if (std::fabs(d) <= max) return static_cast<float>(d);
    // The shortest text of the largest float reads back a little above it.
    if (std::fabs(d) <= max * (1 + 1e-7)) return static_cast<float>(std::copysign(max, d));
    return std::nullopt;
}

// The float as the double with its shortest decimal form, so the file reads well.
double tidy(float f) {
    // For 0.1f a plain widening gives 0.10000000149011612. The shortest text that identifies the
    // float is "0.1", and reading that as a double gives 0.1, which narrows to the same float
    // again.
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    double d = f;
    std::from_chars(buf, res.ptr, d);
    return d;
}

nlohmann::ordered_json floatJson(float f) {
    if (std::isnan(f)) return kNaN;
    if (std::isinf(f)) return f > 0 ? kInfinity : kMinusInfinity;
    return tidy(f);
}

bool fitsInt(const nlohmann::json& v) {
    // Unsigned values are compared as unsigned: 18446744073709551615 read as int64 would become -1
    // and pass the range test. A number with a fraction part, such as 1.0, is not an integer here
    // and fails.
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= INT32_MAX;
    return v.is_number_integer() && v.get<std::int64_t>() >= INT32_MIN && v.get<std::int64_t>() <= INT32_MAX;
}

}  // namespace

int Preferences::getInt(std::string_view key, int fallback) {
    const int* v = lookup<int>(key);
    return v ? *v : fallback;
}
void Preferences::setInt(std::string_view key, int value) { store(key, value); }

float Preferences::getFloat(std::string_view key, float fallback) {
    const float* v = lookup<float>(key);
    return v ? *v : fallback;
}
void Preferences::setFloat(std::string_view key, float value) { store(key, value); }

std::string Preferences::getString(std::string_view key, std::string_view fallback) {
    const std::string* v = lookup<std::string>(key);
    return v ? *v : std::string(fallback);
}
void Preferences::setString(std::string_view key, std::string_view value) { store(key, std::string(value)); }

bool Preferences::hasKey(std::string_view key) {
    auto& values = ready().values;
    return values.find(key) != values.end();
}

void Preferences::deleteKey(std::string_view key) {
    auto& values = ready().values;
    if (auto it = values.find(key); it != values.end()) values.erase(it);
}

void Preferences::deleteAll() { ready().values.clear(); }

bool Preferences::save() {
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    for (const auto& [key, value] : ready().values) {
        if (const int* i = std::get_if<int>(&value)) doc[key] = {{"int", *i}};
        else if (const float* f = std::get_if<float>(&value)) doc[key] = {{"float", floatJson(*f)}};
        else doc[key] = {{"string", std::get<std::string>(value)}};
    }
    std::string text;
    try {
        // The replace handler swaps invalid UTF-8 in a string for the replacement character; the
        // default handler would throw and lose the whole save.
        text = doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    } catch (const std::exception& e) {
        Log::error(std::string("Cannot write preferences: ") + e.what());
        return false;
    }
    std::string error;
    if (!writeFileAtomic(file(), text + "\n", &error)) {
        Log::error("Cannot save preferences: " + error);
        return false;
    }
    return true;
}

void Preferences::load() {
    State& s = state();
    // Set before any reading, so a missing or corrupt file also counts as loaded and is not read
    // again on every access.
    s.loaded = true;
    s.values.clear();
    const std::filesystem::path path = file();
    removeStaleTemporaries(path);
    std::string error;
    int errorNumber = 0;
    auto text = readFile(path, &error, &errorNumber);
    if (!text) {
        // A file that does not exist is the normal first run, so it leaves the map empty without a
        // message.
        if (errorNumber != ENOENT) Log::error("Cannot read preferences: " + error);
        return;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, tested below.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::error("Preferences file '" + path.string() + "' is corrupt; starting empty");
        return;
    }
    for (const auto& [key, item] : doc.items()) {
        // Exactly one member is required, which also makes begin() below valid to read. A bad
        // entry is skipped alone and the other keys still load.
        bool ok = item.is_object() && item.size() == 1;
        if (ok) {
            const auto it = item.begin();
            const std::string& type = it.key();
            const nlohmann::json& v = it.value();
            // fitsInt has already checked the range, so the cast to int keeps the value. The float
            // branch yields nullopt for other type names, which lets the chain go on to the string
            // test.
            if (type == "int" && fitsInt(v))
                s.values[key] = static_cast<int>(v.get<std::int64_t>());
            else if (const auto f = type == "float" ? floatFrom(v) : std::nullopt)
                s.values[key] = *f;
            else if (type == "string" && v.is_string())
                s.values[key] = v.get<std::string>();
            else
                ok = false;
        }
        if (!ok) Log::warning("Preferences: ignoring malformed key \"" + key + "\"");
    }
}

// Drops the values without saving; the next access loads again from wherever file() then points,
// so a changed data folder takes effect.
void Preferences::reset() {
    State& s = state();
    s.loaded = false;
    s.values.clear();
}

}  // namespace engine
