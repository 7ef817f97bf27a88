#pragma once
// Translated texts: a table of keys and languages read from a resource, the
// current language, and a component that keeps a label in that language.
// Table layout: {"languages":["English",...],
//                "entries":{"UI.OK":{"English":"OK","German":"OK",...}, ...}}
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace engine {

/// A key of the table without a text in one of its languages.
struct MissingTranslation {
    std::string key;       ///< the entry's key
    std::string language;  ///< the language lacking a text
    /// Field-wise equality.
    bool operator==(const MissingTranslation&) const = default;
};

/// The localization table and the current language. All members are static.
class Localization {
public:
    /// The language used when the current one has no text: "English".
    static constexpr const char* fallbackLanguage = "English";

    /// Reads the table from a resource, replacing the loaded one, and tells the
    /// language-changed listeners; false (with an error logged, the old table
    /// kept) when it is missing or malformed.
    static bool load(std::string_view tableName = "KelLocalization");
    /// True once a table was loaded.
    static bool isLoaded();
    /// Name of the loaded table ("" before any load).
    static const std::string& tableName();
    /// The table's languages, in table order.
    static const std::vector<std::string>& languages();
    /// The table's keys, in table order.
    static const std::vector<std::string>& keys();

    /// The current language (default "English"), as set, even when the table lacks it.
    static const std::string& currentLanguage();
    /// Sets the current language (any name; a name the table lacks reads as
    /// English) and tells the listeners when it changed.
    static void setCurrentLanguage(const std::string& name);

    /// The key's text in the current language; else its English text; else the
    /// key itself (unknown key, or no English text either).
    static std::string get(std::string_view key);
    /// True when the table has the key.
    static bool has(std::string_view key);
    /// Every (key, language) of the table whose text is missing or empty, in
    /// key order, then language order.
    static std::vector<MissingTranslation> missingTranslations();

    /// Adds a listener called after the language (or the table) changes, until
    /// its connection ends (also from inside a notification). A listener that
    /// throws is logged; the others still run.
    [[nodiscard]] static Connection onLanguageChanged(std::function<void()> listener);

    /// The system language as an English word ("French", "German", ...): the
    /// override if set, else the first non-empty of $LC_ALL, $LC_MESSAGES, $LANG
    /// read by `languageFromLocale`.
    static std::string deviceLanguage();
    /// Overrides the system language (tests, the command line); "" removes the override.
    static void setDeviceLanguage(const std::string& name);
    /// The language of a locale value: "fr_FR.UTF-8" → "French", "pt-BR" →
    /// "Portuguese", "German_Germany.1252" → "German"; unknown, empty, "C" and
    /// "POSIX" → "English".
    static std::string languageFromLocale(std::string_view locale);

    /// Unloads the table, returns to English, drops the listeners and the override (tests).
    static void reset();
};

/// Writes the text of `key` in the current language into the TextLabel on the
/// same object: when enabled, on its first frame, and whenever the language changes.
class LocalizedText : public Component {
public:
    /// No key yet: the label is left alone.
    LocalizedText() = default;
    /// Shows the text of `key`.
    explicit LocalizedText(std::string key) : key_(std::move(key)) {}
    /// The key shown.
    const std::string& key() const { return key_; }
    /// Changes the key and updates the label at once.
    void setKey(const std::string& key);
    /// Writes the current text into the label (nothing without a key or a label).
    void refresh();

protected:
    void onEnable() override;
    void start() override;
    void onDisable() override;

private:
    std::string key_;
    ScopedConnection languageChanged_;
};

}  // namespace engine
