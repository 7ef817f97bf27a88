/*
 * Keeps one translation table for the whole process and answers lookups in the current language.
 * load() parses the JSON text but stores only the texts of the current and the fallback language;
 * the source is kept, and readLanguage() goes through it again when another language is needed.
 * Loading a table or changing the language emits a signal once the new texts are in place, and
 * each enabled LocalizedText answers it by fetching its text anew. Device language detection is
 * separate: it only returns a language name and does not select it.
 */
#include "engine/ui/localization.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "engine/ui/ui_graphics.h"

namespace engine {

namespace {

// Serves both as the live state and as a scratch target that a reader fills before anything is
// taken over. `texts` maps a key to its texts by language, and has an entry for every key in
// `keys` even if none of its texts has been read.
struct Table {
    bool loaded = false;
    std::string name;
    std::vector<std::string> languages;
    std::vector<std::string> keys;
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> texts;
    // The table's text, kept for the languages read later, and the languages read from it so far.
    std::string source;
    std::unordered_set<std::string> read;
    bool readAll = false;
    std::string current = Localization::fallbackLanguage;
    Signal<> languageChanged;
    std::string deviceOverride;
};

// Never freed: labels destroyed during shutdown still unregister safely.
Table& table() {
    static auto* t = new Table;
    return *t;
}

void notifyListeners() { table().languageChanged.emit(); }

// The text of `key` in `language`, or nullptr when missing or empty.
const std::string* textOf(const std::unordered_map<std::string, std::string>& entry, const std::string& language) {
    // An empty text counts as untranslated, which lets get() move on to the fallback and
    // missingTranslations() report it.
    auto it = entry.find(language);
    return it != entry.end() && !it->second.empty() ? &it->second : nullptr;
}

// The cast to unsigned char is needed because tolower() is undefined for negative values other
// than EOF.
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

// One pass over a table's text that keeps the texts of some languages only (of
// all with `all`): the languages and keys are read each time, the other texts
// are skipped without being stored. `warn` logs what is malformed in the entries.
class TableReader : public nlohmann::json_sax<nlohmann::json> {
public:
    // The reader keeps references to all three objects, so they must outlive it. In load() the
    // wanted set is a member of `out` itself, which works because the reader leaves `out.read`
    // alone.
    TableReader(Table& out, const std::string& name, const std::unordered_set<std::string>& wanted, bool all, bool warn)
        : out_(out), name_(name), wanted_(wanted), all_(all), warn_(warn) {}

    /// True when the text is JSON with a "languages" array and an "entries" object in its root object.
    bool read(const std::string& text) {
        // The flags are set while parsing, so they are tested after sax_parse() has returned;
        // well-formed JSON of the wrong shape fails here.
        return nlohmann::json::sax_parse(text, this) && rootObject_ && languagesArray_ && entriesObject_;
    }

    bool null() override { return other(); }
    bool boolean(bool) override { return other(); }
    bool number_integer(number_integer_t) override { return other(); }
    bool number_unsigned(number_unsigned_t) override { return other(); }
    bool number_float(number_float_t, const string_t&) override { return other(); }
    bool binary(binary_t&) override { return other(); }
    // Every value but a string is out of place in the table.
    bool other() {
        scalar(false);
        return true;
    }
    // The depth tells what a string is: in
    // {"languages":["English"],"entries":{"ok":{"English":"OK"}}} the language name arrives at
    // depth 2 and "OK" at depth 3. Strings elsewhere are ignored. The handlers return true even
    // for misplaced values, since false would stop the parse.
    bool string(string_t& value) override {
        if (!scalar(true)) return true;
        if (section_ == Section::Languages && depth_ == 2) {
            if (value.empty()) {
                skippedLanguage();
            } else if (std::find(out_.languages.begin(), out_.languages.end(), value) == out_.languages.end()) {
                out_.languages.push_back(std::move(value));
            }
        } else if (section_ == Section::Entries && depth_ == 3 && entryObject_ && (all_ || wanted_.count(language_))) {
            (*entry_)[language_] = std::move(value);
        }
        return true;
    }
    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& name) override {
        if (depth_ == 1) {
            rootKey_ = name;
        } else if (depth_ == 2 && section_ == Section::Entries) {
            // `texts` doubles as the set of keys seen, so a repeated key is listed once and its
            // texts are merged.
            if (!out_.texts.count(name)) out_.keys.push_back(name);
            entryKey_ = name;
            // Creates the entry even if no wanted text follows, so has() knows the key. The
            // pointer stays valid as the map grows, because unordered_map does not move its
            // elements.
            entry_ = &out_.texts[name];
        } else if (depth_ == 3 && section_ == Section::Entries) {
            language_ = name;
        }
        return true;
    }
    // Returning false makes sax_parse() report failure, which read() passes on.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    enum class Section { None, Languages, Entries };

    // A value (a container's start among them) at the current depth: warns of
    // what is out of place; true when a string there is to be read.
    bool scalar(bool isString) {
        if (depth_ == 0) rootObject_ = false;
        if (depth_ == 1 && rootKey_ == "languages") languagesArray_ = false;
        if (depth_ == 1 && rootKey_ == "entries") entriesObject_ = false;
        if (depth_ == 2 && section_ == Section::Languages && !isString) skippedLanguage();
        if (depth_ == 2 && section_ == Section::Entries) notAnObject();
        if (depth_ == 3 && section_ == Section::Entries && entryObject_ && !isString && warn_)
            Log::warning("Localization table '" + name_ + "': text of '" + entryKey_ + "' in " + language_ +
                         " is not a string");
        return isString;
    }
    // The tests use the depth of the container itself, before it is raised for the contents. A
    // section of the wrong type sets Section::None, so what is inside it is skipped.
    bool open(bool object) {
        if (depth_ == 0) rootObject_ = object;
        if (depth_ == 1 && rootKey_ == "languages") {
            languagesArray_ = !object;
            section_ = object ? Section::None : Section::Languages;
        } else if (depth_ == 1 && rootKey_ == "entries") {
            entriesObject_ = object;
            section_ = object ? Section::Entries : Section::None;
        } else if (depth_ == 2 && section_ == Section::Entries) {
            entryObject_ = object;
            if (!object) notAnObject();
        } else if (depth_ >= 2) {
            scalar(false);
        }
        ++depth_;
        return true;
    }
    bool close() {
        // Back at depth 1 the section is over; otherwise the contents of the next root member
        // would be taken for languages or entries.
        if (--depth_ == 1) section_ = Section::None;
        return true;
    }
    void skippedLanguage() {
        if (warn_) Log::warning("Localization table '" + name_ + "': skipping a language that is not a name");
    }
    void notAnObject() {
        if (warn_) Log::warning("Localization table '" + name_ + "': entry '" + entryKey_ + "' is not an object");
    }

    Table& out_;
    const std::string& name_;
    const std::unordered_set<std::string>& wanted_;
    const bool all_;
    const bool warn_;
    // Number of containers open around the value being read: 0 for the root itself, 1 for its
    // members.
    int depth_ = 0;
    Section section_ = Section::None;
    bool rootObject_ = false, languagesArray_ = false, entriesObject_ = false, entryObject_ = false;
    std::string rootKey_, entryKey_, language_;
    // Points into `out_.texts` at the entry of the latest key; it is used only inside an entry
    // object, after key() has set it.
    std::unordered_map<std::string, std::string>* entry_ = nullptr;
};

// Reads the texts of `language` (of every language with `all`) from the loaded
// table's text, once.
void readLanguage(const std::string& language, bool all) {
    Table& t = table();
    if (!t.loaded || t.readAll || (!all && t.read.count(language))) return;
    // A language the table does not list is not worth a pass, as get() ignores it as well.
    if (!all && std::find(t.languages.begin(), t.languages.end(), language) == t.languages.end()) return;
    // A scratch table receives the pass, so that only texts are merged and the languages and keys,
    // which are read again, are dropped. Warnings are off because load() has already given them.
    Table fresh;
    const std::unordered_set<std::string> wanted{language};
    if (!TableReader(fresh, t.name, wanted, all, false).read(t.source)) return;
    for (auto& [key, texts] : fresh.texts)
        for (auto& [lang, text] : texts) t.texts[key][lang] = std::move(text);
    if (all)
        t.readAll = true;
    else
        t.read.insert(language);
}

}  // namespace

bool Localization::load(std::string_view tableName) {
    const std::string name(tableName);
    auto text = Resources::loadText(tableName);
    if (!text) {
        Log::error("Localization table '" + name + "' not found");
        return false;
    }
    // The current language and the fallback now; the others when they are asked for.
    Table& t = table();
    Table fresh;
    // The set says which languages to keep and is then stored as the record of what has been read.
    // The current language survives a change of table.
    fresh.read = {t.current, fallbackLanguage};
    // Parsing goes into `fresh`, so a malformed table leaves the previous one in use.
    if (!TableReader(fresh, name, fresh.read, false, true).read(*text)) {
        Log::error("Localization table '" + name + "' is malformed");
        return false;
    }
    t.loaded = true;
    t.name = name;
    t.languages = std::move(fresh.languages);
    t.keys = std::move(fresh.keys);
    t.texts = std::move(fresh.texts);
    t.source = std::move(*text);
    t.read = std::move(fresh.read);
    t.readAll = false;
    // Comes last because listeners call get() and must find the new table complete.
    notifyListeners();
    return true;
}

bool Localization::isLoaded() { return table().loaded; }

const std::string& Localization::tableName() { return table().name; }

const std::vector<std::string>& Localization::languages() { return table().languages; }

const std::vector<std::string>& Localization::keys() { return table().keys; }

const std::string& Localization::currentLanguage() { return table().current; }

void Localization::setCurrentLanguage(const std::string& name) {
    Table& t = table();
    if (t.current == name) return;
    t.current = name;
    // The texts must be read before the listeners run, or their get() would fall back to the other
    // language. The name need not be in the table; lookups then use the fallback.
    readLanguage(name, false);
    notifyListeners();
}

// Tries the current language, then the fallback, then returns the key itself, so a label shows its
// key when nothing is translated.
std::string Localization::get(std::string_view key) {
    const Table& t = table();
    auto it = t.texts.find(std::string(key));
    if (it == t.texts.end()) return std::string(key);
    // Texts in a language missing from the "languages" array are not used, even if the entry has
    // them.
    const bool known = std::find(t.languages.begin(), t.languages.end(), t.current) != t.languages.end();
    if (known)
        if (const std::string* s = textOf(it->second, t.current)) return *s;
    if (const std::string* s = textOf(it->second, fallbackLanguage)) return *s;
    return std::string(key);
}

bool Localization::has(std::string_view key) { return table().texts.count(std::string(key)) > 0; }

std::vector<MissingTranslation> Localization::missingTranslations() {
    // Languages not read yet would look untranslated, so all of them are read first; the language
    // argument is ignored in this mode.
    readLanguage({}, true);
    const Table& t = table();
    std::vector<MissingTranslation> out;
    for (const std::string& key : t.keys) {
        // at() finds each key because the reader fills `keys` and `texts` together.
        const auto& entry = t.texts.at(key);
        for (const std::string& language : t.languages)
            if (!textOf(entry, language)) out.push_back({key, language});
    }
    return out;
}

Connection Localization::onLanguageChanged(std::function<void()> listener) {
    if (!listener) return {};
    return table().languageChanged.connect([listener = std::move(listener)] {
        // Stops a listener's std::exception from reaching the code that loads a table or sets the
        // language. Exceptions of other types pass through.
        try {
            listener();
        } catch (const std::exception& e) {
            Log::error(std::string("Exception in a language-changed listener: ") + e.what());
        }
    });
}

// The override wins, then the first variable that is set and not empty. That variable decides even
// when its language is unknown, which gives the fallback.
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

std::string Localization::languageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; '-' also separates the territory.
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    // "pt_BR.UTF-8" is cut at '_' to "pt" and gives Portuguese; "C" becomes "c", matches nothing
    // and gives the fallback.
    const std::string code = lower(language);
    if (code.empty()) return fallbackLanguage;
    for (const auto& [iso, english] : kLanguageCodes) {
        if (code == iso) return english;
        // Full names are accepted as well, so "German_Germany" gives German. The length test keeps
        // short codes from being compared with names.
        if (code.size() > 3 && code == lower(english)) return english;
    }
    return fallbackLanguage;
}

void Localization::reset() {
    Table& t = table();
    t.loaded = false;
    t.name.clear();
    t.languages.clear();
    t.keys.clear();
    t.texts.clear();
    t.source.clear();
    t.read.clear();
    t.readAll = false;
    t.current = fallbackLanguage;
    // Listeners are dropped along with the table, so labels enabled now no longer follow language
    // changes until onEnable() connects them again.
    t.languageChanged.disconnectAll();
    t.deviceOverride.clear();
}

// ---- LocalizedText ----

void LocalizedText::setKey(const std::string& key) {
    key_ = key;
    refresh();
}

void LocalizedText::refresh() {
    // Without a key the label keeps the text it has.
    if (key_.empty()) return;
    if (auto* label = getComponent<TextLabel>()) label->setText(Localization::get(key_));
}

void LocalizedText::onEnable() {
    // The listener captures `this`, so onDisable() has to drop it before the component goes away.
    // The test prevents a second connection.
    if (!languageChanged_.connected()) languageChanged_ = Localization::onLanguageChanged([this] { refresh(); });
    // Catches up with a language or table change made while the component was disabled.
    refresh();
}

void LocalizedText::start() { refresh(); }

void LocalizedText::onDisable() {
    languageChanged_.reset();
}

}  // namespace engine
