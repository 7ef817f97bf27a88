#pragma once
// A database of tables, entries and typed values, kept in memory and written to
// one JSON file (optionally minified and XOR-scrambled).
//
// Layout of the JSON text: an object of tables; each table an object of entries;
// each entry an object of value names; each value name an object of the kinds it
// holds, spelled "int", "bool", "float", "string", "intList" and "stringList":
//   {"Progress":{"Player":{"Level":{"int":1},"Name":{"string":"Kel"}}},"Empty":{}}
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/file_util.h"

namespace engine {

/// How a store writes and reads its file.
struct StoreSettings {
    int serializer = 0;               ///< 0 = JSON, the only serializer; others are treated as JSON
    bool compressJson = false;        ///< write minified JSON instead of indented
    bool encryption = false;          ///< XOR-scramble the file text (see text_scramble.h)
    std::int32_t encryptionKey = 0;   ///< scrambling key; only its low 16 bits are used
    int serializerFormat = 0;         ///< format of another serializer; unused with JSON
    bool checksum = false;            ///< end the file text with a checksum of it (see `encode`)
};

/// Outcome of `DataStore::load`.
enum class LoadResult {
    Loaded,      ///< the file was read and the content replaced
    Missing,     ///< there is no file; nothing changed and nothing was raised
    Unreadable,  ///< the file was read but its content cannot be decoded; nothing changed
    ReadFailed,  ///< the file exists but could not be read (disk error, no permission,
                 ///< a folder in its place); nothing changed
};

/// True for the six value types a store holds.
template <class T>
inline constexpr bool isStoreValue =
    std::is_same_v<T, std::int32_t> || std::is_same_v<T, bool> || std::is_same_v<T, float> ||
    std::is_same_v<T, std::string> || std::is_same_v<T, std::vector<std::int32_t>> ||
    std::is_same_v<T, std::vector<std::string>>;

namespace store_detail {

/// Name-keyed map that keeps insertion order. Small maps are searched in order;
/// larger ones keep a hash index. Adding a key may move the other values.
template <class V>
class OrderedMap {
public:
    OrderedMap() = default;
    OrderedMap(const OrderedMap&) = delete;
    OrderedMap& operator=(const OrderedMap&) = delete;
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    /// The value under `key`, or null.
    V* find(std::string_view key) {
        const std::size_t i = indexOf(key);
        return i == npos ? nullptr : &items_[i].second;
    }
    /// The value under `key`, or null.
    const V* find(std::string_view key) const {
        const std::size_t i = indexOf(key);
        return i == npos ? nullptr : &items_[i].second;
    }
    /// The value under `key`, appended first when missing.
    V& getOrAdd(std::string_view key) {
        if (const std::size_t i = indexOf(key); i != npos) return items_[i].second;
        items_.emplace_back(std::string(key), V{});
        if (!index_.empty()) {
            index_.emplace(items_.back().first, items_.size() - 1);
        } else if (items_.size() > kLinear) {
            reindex();
        }
        return items_.back().second;
    }
    /// Removes `key`; false when it was not there.
    bool erase(std::string_view key) {
        const std::size_t i = indexOf(key);
        if (i == npos) return false;
        if (!index_.empty()) {
            // The index follows the removal: the key leaves it and the later places move down by one.
            index_.erase(index_.find(key));
            if (i + 1 < items_.size())
                for (auto& [name, place] : index_)
                    if (place > i) --place;
        }
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
        if (items_.size() <= kLinear) index_.clear();
        return true;
    }
    /// Removes everything.
    void clear() {
        index_.clear();
        items_.clear();
    }
    /// Number of keys.
    std::size_t size() const { return items_.size(); }
    /// Whether there are no keys.
    bool empty() const { return items_.empty(); }
    /// The keys in insertion order.
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        out.reserve(items_.size());
        for (const auto& item : items_) out.push_back(item.first);
        return out;
    }
    /// Calls `f(key, value)` for every key in insertion order.
    template <class F>
    void forEach(F&& f) const {
        for (const auto& item : items_) f(std::string_view(item.first), item.second);
    }

private:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    static constexpr std::size_t kLinear = 8;  // up to this many keys, no index

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::size_t indexOf(std::string_view key) const {
        if (index_.empty()) {
            for (std::size_t i = 0; i < items_.size(); ++i)
                if (items_[i].first == key) return i;
            return npos;
        }
        auto it = index_.find(key);
        return it == index_.end() ? npos : it->second;
    }
    void reindex() {
        index_.clear();
        index_.reserve(items_.size());
        for (std::size_t i = 0; i < items_.size(); ++i) index_.emplace(items_[i].first, i);
    }

    std::vector<std::pair<std::string, V>> items_;
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;
};

/// The values held under one name: at most one of each kind.
struct ValueSet {
    /// Bit of a kind in `kinds`.
    template <class T>
    static constexpr std::uint8_t bit() {
        if constexpr (std::is_same_v<T, std::int32_t>) return 1;
        else if constexpr (std::is_same_v<T, bool>) return 2;
        else if constexpr (std::is_same_v<T, float>) return 4;
        else if constexpr (std::is_same_v<T, std::string>) return 8;
        else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) return 16;
        else return 32;
    }
    /// The storage of a kind (meaningful only when the kind is held).
    template <class T>
    T& slot() {
        if constexpr (std::is_same_v<T, std::int32_t>) return intValue;
        else if constexpr (std::is_same_v<T, bool>) return boolValue;
        else if constexpr (std::is_same_v<T, float>) return floatValue;
        else if constexpr (std::is_same_v<T, std::string>) return text;
        else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) return intList;
        else return textList;
    }
    /// The storage of a kind (meaningful only when the kind is held).
    template <class T>
    const T& slot() const {
        return const_cast<ValueSet*>(this)->slot<T>();
    }
    /// Whether a value of that kind is held.
    template <class T>
    bool has() const {
        return (kinds & bit<T>()) != 0;
    }
    /// Holds `value` as the value of its kind.
    template <class T>
    void put(T value) {
        slot<T>() = std::move(value);
        kinds |= bit<T>();
    }
    /// Drops the value of a kind.
    template <class T>
    void drop() {
        slot<T>() = T{};
        kinds &= static_cast<std::uint8_t>(~bit<T>());
    }

    std::uint8_t kinds = 0;              ///< bits of the kinds held
    std::int32_t intValue = 0;           ///< "int"
    bool boolValue = false;              ///< "bool"
    float floatValue = 0.0f;             ///< "float"
    std::string text;                    ///< "string"
    std::vector<std::int32_t> intList;   ///< "intList"
    std::vector<std::string> textList;   ///< "stringList"
};

using Entry = OrderedMap<ValueSet>;  ///< value names of an entry
using Table = OrderedMap<Entry>;     ///< entries of a table
using Tables = OrderedMap<Table>;    ///< tables of a database

}  // namespace store_detail

/// A table/entry/value database with a file and loaded/saved notifications.
/// Used on the main thread only. Not copyable or movable (handlers refer to it).
class DataStore {
public:
    /// Identifies a registered notification handler; never 0.
    using HandlerId = std::uint64_t;

    /// An empty store without a file.
    DataStore();
    /// Drops the content and every handler.
    ~DataStore();
    DataStore(const DataStore&) = delete;             ///< not copyable
    DataStore& operator=(const DataStore&) = delete;  ///< not copyable

    // ---- values -------------------------------------------------------------

    /// Reads the value of kind T under `name`. When the table and entry exist but
    /// hold no value of that name and kind, the empty default of the kind (0, false,
    /// 0, "", empty list) is added under that name and the read still reports
    /// false. `out` is set only when the result is true.
    template <class T>
    bool tryGet(std::string_view table, std::string_view entry, std::string_view name, T& out) {
        static_assert(isStoreValue<T>, "not a store value type (text is std::string)");
        store_detail::ValueSet* set = valuesForRead(table, entry, name);
        if (!set) return false;
        if (!set->has<T>()) {
            set->put<T>(T{});
            return false;
        }
        out = set->slot<T>();
        return true;
    }

    /// Whether a value of kind T exists under `name`; has the same side effect as
    /// `tryGet` (a missing value of an existing entry is added as the default).
    template <class T>
    bool has(std::string_view table, std::string_view entry, std::string_view name) {
        static_assert(isStoreValue<T>, "not a store value type (text is std::string)");
        store_detail::ValueSet* set = valuesForRead(table, entry, name);
        if (!set) return false;
        if (!set->has<T>()) {
            set->put<T>(T{});
            return false;
        }
        return true;
    }

    /// The value of kind T under `name` without any side effect, or null. The
    /// pointer is valid until the store is next changed.
    template <class T>
    const T* peek(std::string_view table, std::string_view entry, std::string_view name) const {
        static_assert(isStoreValue<T>, "not a store value type (text is std::string)");
        const store_detail::ValueSet* set = findValues(table, entry, name);
        return set && set->has<T>() ? &set->slot<T>() : nullptr;
    }

    /// Replaces the value of kind T under `name`; false (and nothing changes) when
    /// there is no value of that name and kind.
    template <class T>
    bool replace(std::string_view table, std::string_view entry, std::string_view name, const T& value) {
        static_assert(isStoreValue<T>, "not a store value type (text is std::string)");
        store_detail::ValueSet* set = findValues(table, entry, name);
        if (!set || !set->has<T>()) return false;
        set->slot<T>() = value;
        return true;
    }

    /// Adds a value of kind T under `name`, creating the table and entry as needed.
    /// Throws std::runtime_error when a value of that name and kind already exists.
    template <class T>
    void add(std::string_view table, std::string_view entry, std::string_view name, const T& value) {
        static_assert(isStoreValue<T>, "not a store value type (text is std::string)");
        store_detail::ValueSet& set = valuesForAdd(table, entry, name);
        if (set.has<T>()) throwDuplicate(table, entry, name);
        set.put<T>(value);
    }

    /// Removes every value (of any kind) under `name`.
    void removeValue(std::string_view table, std::string_view entry, std::string_view name);

    /// Removes the value of kind T under `name`; the other kinds stay.
    template <class T>
    void removeValue(std::string_view table, std::string_view entry, std::string_view name) {
        static_assert(isStoreValue<T>, "not a store value type (text is std::string)");
        store_detail::ValueSet* set = findValues(table, entry, name);
        if (!set || !set->has<T>()) return;
        set->drop<T>();
        if (set->kinds == 0) removeValue(table, entry, name);
    }

    /// Removes an entry with all its values; false when it did not exist.
    bool removeEntry(std::string_view table, std::string_view entry);
    /// Removes a table with all its entries; false when it did not exist.
    bool removeTable(std::string_view table);
    /// Whether the table exists.
    bool hasTable(std::string_view table) const;
    /// Whether the entry exists in the table.
    bool hasEntry(std::string_view table, std::string_view entry) const;
    /// The entry names of a table in the order they were added; empty when missing.
    std::vector<std::string> entryNames(std::string_view table) const;
    /// The value names of an entry in the order they were added; empty when missing.
    std::vector<std::string> valueNames(std::string_view table, std::string_view entry) const;
    /// The table names in the order they were added.
    std::vector<std::string> tableNames() const;
    /// Removes every table.
    void clear();

    // ---- settings and file --------------------------------------------------

    /// Sets how the file is written and read.
    void setSettings(const StoreSettings& settings);
    /// The settings in force.
    const StoreSettings& settings() const { return settings_; }
    /// Sets the file used by `load` and `save`.
    void setFilePath(const std::filesystem::path& path) { filePath_ = path; }
    /// The file used by `load` and `save`.
    const std::filesystem::path& filePath() const { return filePath_; }
    /// Whether a load has completed its loaded notification.
    bool isLoaded() const { return isLoaded_; }

    /// The content as JSON text, minified or indented by two spaces.
    std::string toJson(bool minified) const;
    /// Replaces the whole content with the parsed JSON text. On a syntax or shape
    /// error (wrong types, unknown kinds) returns false, leaves the content
    /// unchanged and fills `error`. A value that cannot be held is left out and
    /// logged as a warning, the rest is read: an integer beyond 32 bits, a float
    /// beyond the float range, null (but for a float, where it is NaN), a list with
    /// such an element, and a name or kind given twice in the same place (tables
    /// and entries given twice are merged). A leading byte order mark is skipped.
    bool fromJson(std::string_view json, std::string* error = nullptr);
    /// The file text under the current settings (JSON, scrambled when encryption is
    /// on); nullopt when the text cannot be scrambled with the key. With `checksum`
    /// the JSON ends with one more table, "#Checksum", holding 2^32 plus the CRC-32
    /// of the text before it: a reader that does not check it still reads the file.
    std::optional<std::string> encode() const;
    /// Replaces the content with that of a file text under the current settings,
    /// like `fromJson` (no notification). Lets a caller test a file without loading.
    /// A byte order mark in front of a scrambled text is skipped. A text that ends
    /// with a checksum (whatever the settings) is refused when the checksum does not
    /// match, and the checksum is not part of the content; a text without one reads.
    bool decode(std::string_view fileText, std::string* error = nullptr);

    /// Loads the file: replaces the content, raises the loaded notification, then
    /// sets `isLoaded`. A missing file changes nothing and raises nothing; a file
    /// that cannot be read or decoded is logged as an error and changes nothing.
    /// With write-behind, a pending save is handed to the writer and every write
    /// finished first, so that the load reads what was saved.
    LoadResult load();
    /// Loads a file text already read (under the current settings) like `load`;
    /// false when it cannot be decoded (content unchanged, nothing raised, `error`
    /// filled, nothing logged).
    bool loadFileText(std::string_view fileText, std::string* error = nullptr);
    /// Loads built-in JSON text (never scrambled) like `load`; false when it does
    /// not parse (logged, content unchanged, nothing raised).
    bool loadFromText(std::string_view json);
    /// Raises the loaded notification on the content as it is, as a load of a
    /// file holding it would, and sets `isLoaded`.
    void reloadInPlace();
    /// Writes the content to the file atomically under the current settings, then
    /// raises the saved notification. On failure logs an error and returns false.
    /// With write-behind it only asks for a write (see `flushSave`) and returns true.
    bool save();

    // ---- write-behind -------------------------------------------------------

    /// Switches write-behind on or off. With it, `save` only marks a save as
    /// pending; `flushSave` encodes the content on the calling thread and hands
    /// the text to a background writer, so that any number of saves asked for
    /// before a flush cost one encoding and one write. Switching it off waits for
    /// the writes under way; a pending save stays pending until the next `save`.
    void setWriteBehind(bool on);
    /// Whether write-behind is on.
    bool writeBehind() const { return writeBehind_; }
    /// Whether a save was asked for since the last flush (write-behind only).
    bool savePending() const { return savePending_; }
    /// Encodes the content now and hands it to the background writer when a save
    /// is pending (or `force`), then raises the saved notification. False when
    /// nothing was due, or when the text cannot be encoded (logged; stays pending).
    bool flushSave(bool force = false);
    /// Blocks until every text handed to the background writer is written.
    /// True when the last write succeeded (or none was made).
    bool waitForWrites();
    /// The outcome of the background writes finished so far.
    BackgroundFileWriter::Status writeStatus() const;

    // ---- notifications ------------------------------------------------------

    /// Registers a handler of the loaded notification, last or (atFront) first.
    HandlerId addLoadedHandler(std::function<void()> handler, bool atFront = false);
    /// Unregisters a loaded handler; it does not run even in a notification under way.
    void removeLoadedHandler(HandlerId id);
    /// Whether the loaded handler is registered.
    bool hasLoadedHandler(HandlerId id) const;
    /// Registers a handler of the saved notification, last or (atFront) first.
    HandlerId addSavedHandler(std::function<void()> handler, bool atFront = false);
    /// Unregisters a saved handler; it does not run even in a notification under way.
    void removeSavedHandler(HandlerId id);
    /// Whether the saved handler is registered.
    bool hasSavedHandler(HandlerId id) const;
    /// What a notification does when a handler throws: by default the error is
    /// logged and the later handlers still run; with `stop` the later handlers are
    /// skipped and, for the loaded notification, `isLoaded` is not set.
    void setStopOnHandlerError(bool stop) { stopOnHandlerError_ = stop; }

private:
    class Handlers;

    store_detail::ValueSet* valuesForRead(std::string_view table, std::string_view entry,
                                          std::string_view name);
    store_detail::ValueSet& valuesForAdd(std::string_view table, std::string_view entry,
                                         std::string_view name);
    store_detail::ValueSet* findValues(std::string_view table, std::string_view entry,
                                       std::string_view name);
    const store_detail::ValueSet* findValues(std::string_view table, std::string_view entry,
                                             std::string_view name) const;
    [[noreturn]] static void throwDuplicate(std::string_view table, std::string_view entry,
                                            std::string_view name);
    bool decodeInto(std::string_view fileText, store_detail::Tables& out, std::string* error,
                    std::vector<std::string>* warnings) const;
    void replaceContent(store_detail::Tables&& content);
    void raiseLoaded();

    store_detail::Tables tables_;
    StoreSettings settings_;
    std::filesystem::path filePath_;
    bool isLoaded_ = false;
    bool stopOnHandlerError_ = false;
    mutable std::size_t sizeHint_ = 0;
    HandlerId nextHandlerId_ = 1;
    std::unique_ptr<Handlers> loadedHandlers_;
    std::unique_ptr<Handlers> savedHandlers_;
    bool writeBehind_ = false;
    bool savePending_ = false;
    // Declared last: destroyed first, finishing its writes while the rest still exists.
    std::unique_ptr<BackgroundFileWriter> writer_;
};

}  // namespace engine
