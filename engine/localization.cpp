/*
 * Looks up interface texts by key and language in one table shared by the whole program, and tells
 * listeners when the answers may have changed. A table is read from a JSON resource and replaces
 * the previous one, while the chosen language and the listeners carry over. LocalizedText sits on
 * top: while enabled it keeps a listener registered, and it writes the text for its key into the
 * TextLabel beside it. The device language is worked out separately and is not applied to the
 * current language here.
 */
#include "engine/localization.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/ui_graphics.h"

namespace engine {

namespace {

struct Listener {
    std::uint64_t id;
    std::function<void()> fn;
};

// State behind the static methods of Localization. A second instance serves in load() as a scratch
// area that is filled before anything shared is touched.
struct Table {
    bool loaded = false;
    std::string name;
    // In the order of the file, without duplicates.
    std::vector<std::string> languages;
    std::vector<std::string> keys;
    // Key, then language, then text. Each entry of `keys` has an element here, even when it holds
    // no text.
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> texts;
    // May name a language the table does not list; get() then goes straight to the fallback
    // language.
    std::string current = Localization::fallbackLanguage;
    std::vector<Listener> listeners;
    // Starts at 1 because LocalizedText uses 0 for "not registered".
    std::uint64_t nextListenerId = 1;
    // Empty means the environment variables decide.
    std::string deviceOverride;
};

// Never freed: labels destroyed during shutdown still unregister safely.
Table& table() {
    static auto* t = new Table;
    return *t;
}

// Calls the listeners from a copy of the list, since a callback may add or remove listeners and so
// move the elements of the real one. One added during the pass is first called at the next change.
void notifyListeners() {
    Table& t = table();
    const auto snapshot = t.listeners;
    for (const Listener& l : snapshot) {
        // A listener removed by an earlier callback of this pass must be skipped: its owner may
        // already be destroyed, and the copied function would still point to it.
        const bool stillThere = std::any_of(t.listeners.begin(), t.listeners.end(),
                                            [&](const Listener& other) { return other.id == l.id; });
        if (!stillThere) continue;
        // An exception is logged here so that the remaining listeners still hear of the change.
        try {
            l.fn();
        } catch (const std::exception& e) {
            Log::error(std::string("Exception in a language-changed listener: ") + e.what());
        }
    }
}

// The text of `key` in `language`, or nullptr when missing or empty.
const std::string* textOf(const std::unordered_map<std::string, std::string>& entry, const std::string& language) {
    auto it = entry.find(language);
    return it != entry.end() && !it->second.empty() ? &it->second : nullptr;
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// bytes above 127 can be where char is signed.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// ISO 639 language codes and the English names of their languages.
const std::pair<const char*, const char*> kLanguageCodes[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},      {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},    {"zh", "Chinese"},    {"cs", "Czech"},       {"da", "Danish"},     {"nl", "Dutch"},
    {"en", "English"},    {"et", "Estonian"},   {"fo", "Faroese"},     {"fi", "Finnish"},    {"fr", "French"},
    {"de", "German"},     {"el", "Greek"},      {"he", "Hebrew"},      {"iw", "Hebrew"},     {"hi", "Hindi"},
    {"hu", "Hungarian"},  {"is", "Icelandic"},  {"id", "Indonesian"},  {"in", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"},   {"ko", "Korean"},     {"lv", "Latvian"},     {"lt", "Lithuanian"}, {"ms", "Malay"},
    {"nb", "Norwegian"},  {"nn", "Norwegian"},  {"no", "Norwegian"},   {"pl", "Polish"},     {"pt", "Portuguese"},
    {"ro", "Romanian"},   {"ru", "Russian"},    {"sr", "Serbian"},     {"hr", "Croatian"},   {"bs", "Bosnian"},
    {"sk", "Slovak"},     {"sl", "Slovenian"},  {"es", "Spanish"},     {"sv", "Swedish"},    {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},  {"fil", "Filipino"},  {"tl", "Filipino"},
};

}  // namespace

// Reads everything into a scratch table first, so a missing or malformed resource returns false
// and leaves the table in use as it was. Single bad languages or texts are skipped with a warning
// and do not fail the load.
bool Localization::load(std::string_view tableName) {
    const std::string name(tableName);
    const auto text = Resources::loadText(tableName);
    if (!text) {
        Log::error("Localization table '" + name + "' not found");
        return false;
    }
    // With exceptions turned off, a syntax error gives a discarded value, which the next check
    // catches.
    const auto root = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("languages") || !root["languages"].is_array() ||
        !root.contains("entries") || !root["entries"].is_object()) {
        Log::error("Localization table '" + name + "' is malformed");
        return false;
    }
    Table fresh;
    for (const auto& language : root["languages"]) {
        if (!language.is_string() || language == "") {
            Log::warning("Localization table '" + name + "': skipping a language that is not a name");
            continue;
        }
        const std::string lang = language.get<std::string>();
        if (std::find(fresh.languages.begin(), fresh.languages.end(), lang) == fresh.languages.end())
            fresh.languages.push_back(lang);
    }
    for (const auto& [key, entry] : root["entries"].items()) {
        fresh.keys.push_back(key);
        // Creates the element before the entry is checked, so a key whose entry is not an object
        // still exists. missingTranslations() relies on this when it calls at().
        auto& texts = fresh.texts[key];
        if (!entry.is_object()) {
            Log::warning("Localization table '" + name + "': entry '" + key + "' is not an object");
            continue;
        }
        for (const auto& [language, value] : entry.items()) {
            if (value.is_string())
                texts[language] = value.get<std::string>();
            else
                Log::warning("Localization table '" + name + "': text of '" + key + "' in " + language +
                             " is not a string");
        }
    }

    // Only the table's own data is replaced; the current language, listeners and device override
    // stay.
    Table& t = table();
    t.loaded = true;
    t.name = name;
    t.languages = std::move(fresh.languages);
    t.keys = std::move(fresh.keys);
    t.texts = std::move(fresh.texts);
    // Needed although the language is the same, because the texts behind the keys may differ now.
    notifyListeners();
    return true;
}

bool Localization::isLoaded() { return table().loaded; }

const std::string& Localization::tableName() { return table().name; }

// Refers to the live list, whose contents change with load() and reset(); copy it to keep it
// across either.
const std::vector<std::string>& Localization::languages() { return table().languages; }

const std::vector<std::string>& Localization::keys() { return table().keys; }

const std::string& Localization::currentLanguage() { return table().current; }

// Any name is accepted, listed or not. Setting the current name again returns early and calls no
// listener.
void Localization::setCurrentLanguage(const std::string& name) {
    Table& t = table();
    if (t.current == name) return;
    t.current = name;
    notifyListeners();
}

// Tries the current language if the table lists it, then the fallback language, and finally
// returns the key itself, so a missing text shows up as its key. An empty text counts as missing
// at both steps.
std::string Localization::get(std::string_view key) {
    const Table& t = table();
    auto it = t.texts.find(std::string(key));
    if (it == t.texts.end()) return std::string(key);
    const bool known = std::find(t.languages.begin(), t.languages.end(), t.current) != t.languages.end();
    if (known)
        if (const std::string* s = textOf(it->second, t.current)) return *s;
    if (const std::string* s = textOf(it->second, fallbackLanguage)) return *s;
    return std::string(key);
}

// True for a key without any usable text as well; get() returns the key itself in that case.
bool Localization::has(std::string_view key) { return table().texts.count(std::string(key)) > 0; }

// Reports gaps key by key, with the languages in table order. The fallback language does not fill
// a gap here, so a pair can be listed although get() finds a text for it.
std::vector<MissingTranslation> Localization::missingTranslations() {
    const Table& t = table();
    std::vector<MissingTranslation> out;
    for (const std::string& key : t.keys) {
        const auto& entry = t.texts.at(key);
        for (const std::string& language : t.languages)
            if (!textOf(entry, language)) out.push_back({key, language});
    }
    return out;
}

std::uint64_t Localization::onLanguageChanged(std::function<void()> listener) {
    Table& t = table();
    const std::uint64_t id = t.nextListenerId++;
    t.listeners.push_back({id, std::move(listener)});
    return id;
}

void Localization::removeOnLanguageChanged(std::uint64_t id) {
    std::erase_if(table().listeners, [&](const Listener& l) { return l.id == id; });
}

// The override wins. Otherwise the first variable that is set and not empty decides, even if its
// value is unknown and maps to the fallback language.
std::string Localization::deviceLanguage() {
    const Table& t = table();
    if (!t.deviceOverride.empty()) return t.deviceOverride;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return languageFromLocale(value);
    }
    return fallbackLanguage;
}

void Localization::setDeviceLanguage(const std::string& name) { table().deviceOverride = name; }

// Maps a locale to an English language name: "pt_BR.UTF-8" is cut to "pt" and gives "Portuguese".
// Unknown codes such as "C" give the fallback language.
std::string Localization::languageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; '-' also separates the territory.
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    const std::string code = lower(language);
    if (code.empty()) return fallbackLanguage;
    for (const auto& [iso, english] : kLanguageCodes) {
        if (code == iso) return english;
        // Also accepts a spelled-out name, as in "German_Germany.1252", which is cut to "german".
        // The length test skips this comparison for two- and three-letter codes.
        if (code.size() > 3 && code == lower(english)) return english;
    }
    return fallbackLanguage;
}

// Drops the listeners without calling them. The id counter is left running, so an id handed out
// earlier cannot remove a listener added later.
void Localization::reset() {
    Table& t = table();
    t.loaded = false;
    t.name.clear();
    t.languages.clear();
    t.keys.clear();
    t.texts.clear();
    t.current = fallbackLanguage;
    t.listeners.clear();
    t.deviceOverride.clear();
}

// ---- LocalizedText ----

LocalizedText::~LocalizedText() {
    if (listener_) Localization::removeOnLanguageChanged(listener_);
}

void LocalizedText::setKey(const std::string& key) {
    key_ = key;
    refresh();
}

// An empty key leaves the label's text alone, and an object without a TextLabel is ignored.
void LocalizedText::refresh() {
    if (key_.empty()) return;
    if (auto* label = getComponent<TextLabel>()) label->setText(Localization::get(key_));
}

void LocalizedText::onEnable() {
    // The callback captures `this`, so it must be removed before the component goes away;
    // onDisable() and the destructor both do so. The test on `listener_` prevents a second
    // registration.
    if (!listener_) listener_ = Localization::onLanguageChanged([this] { refresh(); });
    refresh();
}

void LocalizedText::start() { refresh(); }

void LocalizedText::onDisable() {
    if (listener_) Localization::removeOnLanguageChanged(listener_);
    // Back to 0 so that the next onEnable() registers again and the destructor has nothing to
    // remove.
    listener_ = 0;
}

}  // namespace engine
