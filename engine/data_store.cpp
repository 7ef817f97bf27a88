/*
 * Keeps tables of entries of named values in memory and turns them into JSON text and back, with
 * an optional scrambling step for files. Saving goes from Writer through Out into one string, then
 * through the scrambling, then into an atomic file write. Loading goes the other way: Reader fills
 * a fresh Tables from parser events, and tables_ is replaced only once the whole text was
 * accepted, so a failed load leaves the old content. Handlers for loading and saving run last,
 * when the new content or the file is already in place.
 */
#include "engine/data_store.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#include "engine/file_util.h"
#include "engine/log.h"
#include "engine/text_scramble.h"

namespace engine {

using store_detail::Entry;
using store_detail::Table;
using store_detail::Tables;
using store_detail::ValueSet;

// ---- notifications ---------------------------------------------------------

class DataStore::Handlers {
public:
    // The position in list_ is the calling order, so atFront puts the handler before those
    // registered earlier. It is held by shared_ptr because raise keeps its own copies of the
    // pointers while handlers run.
    void add(HandlerId id, std::function<void()> fn, bool atFront) {
        auto handler = std::make_shared<Handler>(Handler{id, std::move(fn), false});
        if (atFront) list_.insert(list_.begin(), std::move(handler));
        else list_.push_back(std::move(handler));
    }
    // Flags the handler before erasing it: a raise in progress still has it in its snapshot and
    // sees the flag through the shared object. An unknown id does nothing.
    void remove(HandlerId id) {
        auto it = std::find_if(list_.begin(), list_.end(), [&](const auto& h) { return h->id == id; });
        if (it == list_.end()) return;
        (*it)->removed = true;
        list_.erase(it);
    }
    bool has(HandlerId id) const {
        return std::any_of(list_.begin(), list_.end(), [&](const auto& h) { return h->id == id; });
    }
    // Runs the handlers registered when it starts, skipping those removed meanwhile.
    // False when a handler threw.
    bool raise(const char* what, bool stopOnError) {
        // Copying the pointers lets a handler add or remove handlers, itself included, without
        // invalidating this loop. The copies also keep a running function alive after its own
        // removal. A handler added meanwhile first runs at the next raise.
        const std::vector<std::shared_ptr<Handler>> snapshot = list_;
        bool ok = true;
        for (const auto& handler : snapshot) {
            if (handler->removed) continue;
            try {
                handler->fn();
            } catch (const std::exception& e) {
                Log::error(std::string("Data store ") + what + " handler failed: " + e.what());
                ok = false;
            } catch (...) {
                Log::error(std::string("Data store ") + what + " handler failed with an unknown exception");
                ok = false;
            }
            // Without stopOnError the remaining handlers still run, and the failure shows only in
            // the log and the result.
            if (!ok && stopOnError) break;
        }
        return ok;
    }

private:
    struct Handler {
        HandlerId id;
        std::function<void()> fn;
        bool removed;
    };
    std::vector<std::shared_ptr<Handler>> list_;
};

// ---- JSON writing ----------------------------------------------------------

namespace {

// Kind names by the bit position of the kind in ValueSet::kinds.
constexpr const char* kKindNames[] = {"int", "bool", "float", "string", "intList", "stringList"};
// Reader computes 1u << index from the position in kKindNames, and Writer passes the same
// positions to its key tables. The build stops here if ValueSet's bits no longer follow that
// order, since names and values would then be mixed up.
static_assert(ValueSet::bit<std::int32_t>() == 1 << 0 && ValueSet::bit<bool>() == 1 << 1 &&
              ValueSet::bit<float>() == 1 << 2 && ValueSet::bit<std::string>() == 1 << 3 &&
              ValueSet::bit<std::vector<std::int32_t>>() == 1 << 4 &&
              ValueSet::bit<std::vector<std::string>>() == 1 << 5);

// Length of a valid UTF-8 sequence starting at s[i], 0 when malformed.
std::size_t utf8Length(std::string_view s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = b(i);
    std::size_t n;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    // C0 and C1 are left out because they could only start overlong forms of ASCII.
    if (b0 >= 0xC2 && b0 <= 0xDF) n = 2;
    else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        // E0 followed by less than A0 would be an overlong form of a two-byte character.
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;  // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        // Below 90 the character would have fitted in three bytes.
        if (b0 == 0xF0) lo = 0x90;
        // Above 8F the value would exceed U+10FFFF, the last code point.
        if (b0 == 0xF4) hi = 0x8F;
    } else return 0;
    // Must come before the continuation bytes are read, or a sequence cut off at the end of `s`
    // would be read past that end.
    if (s.size() - i < n) return 0;
    if (b(i + 1) < lo || b(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if ((b(i + k) & 0xC0) != 0x80) return 0;
    return n;
}

// Growable output with unchecked writes after `reserve`.
class Out {
public:
    explicit Out(std::size_t hint) : text_(std::max<std::size_t>(hint, 256), '\0') {}
    // Makes room for `n` more bytes and returns where they go.
    char* reserve(std::size_t n) {
        // Doubling keeps the total cost of many small writes low, and the second operand covers
        // one write bigger than that. With 256 bytes, 250 of them used and 600 more needed, the
        // new size is max(512, 850) = 850.
        if (used_ + n > text_.size()) text_.resize(std::max(text_.size() * 2, used_ + n));
        // A later reserve may move the text, so the pointer holds only until then.
        return text_.data() + used_;
    }
    // `end` must lie in the room given by the latest reserve. Bytes reserved but not committed are
    // overwritten by the next write.
    void commit(char* end) { used_ = static_cast<std::size_t>(end - text_.data()); }
    void put(char c) {
        *reserve(1) = c;
        ++used_;
    }
    void put(std::string_view s) {
        std::memcpy(reserve(s.size()), s.data(), s.size());
        used_ += s.size();
    }
    // Cuts off the unused tail before moving the text out. used_ keeps its old value, so the
    // object is finished with after this call.
    std::string take() {
        text_.resize(used_);
        return std::move(text_);
    }

private:
    // Its size is the room available, not the length written; what lies past used_ has no meaning.
    std::string text_;
    std::size_t used_ = 0;
};

// Appends `s` as a JSON string; malformed UTF-8 becomes U+FFFD.
void appendString(Out& out, std::string_view s) {
    static constexpr char hex[] = "0123456789abcdef";
    char* p = out.reserve(s.size() * 6 + 2);  // worst case: every byte as \u00XX
    *p++ = '"';
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
            *p++ = static_cast<char>(c);
            ++i;
            continue;
        }
        if (c >= 0x80) {
            if (std::size_t n = utf8Length(s, i)) {
                std::memcpy(p, s.data() + i, n);
                p += n, i += n;
            } else {
                std::memcpy(p, "\xEF\xBF\xBD", 3);
                // Only one byte is skipped, so the next one gets its own chance to start a
                // character. The bytes E2 82 followed by 'a' give two U+FFFD and then the 'a'.
                p += 3, ++i;
            }
            continue;
        }
        *p++ = '\\';
        switch (c) {
            case '"': *p++ = '"'; break;
            case '\\': *p++ = '\\'; break;
            case '\n': *p++ = 'n'; break;
            case '\r': *p++ = 'r'; break;
            case '\t': *p++ = 't'; break;
            case '\b': *p++ = 'b'; break;
            case '\f': *p++ = 'f'; break;
            default:
                // Control characters without a short form get four hex digits: 0x1F uses hex[1]
                // and hex[15] and ends in 001f.
                std::memcpy(p, "u00", 3);
                p[3] = hex[c >> 4];
                p[4] = hex[c & 0xF];
                p += 5;
        }
        ++i;
    }
    *p++ = '"';
    // Gives back the part of the worst-case room that was not needed.
    out.commit(p);
}

// Twelve bytes hold the longest value, -2147483648, which takes eleven. to_chars writes no
// terminator and returns the end, which is what commit needs.
void appendInt(Out& out, std::int32_t v) {
    char* p = out.reserve(12);
    out.commit(std::to_chars(p, p + 12, v).ptr);
}

// Writes the shortest text that reads back as the same float. A whole number such as 3.0f comes
// out as 3, which the parser reports as an integer, so Reader::integer has to accept it for a
// float.
void appendFloat(Out& out, float v) {
    // JSON has no infinity or NaN. Reader::null turns null into NaN, so an infinity does not come
    // back as one.
    if (!std::isfinite(v)) return out.put("null");
    // to_chars would write -0, which the parser reads as the integer 0, and the sign would be
    // lost.
    if (v == 0.0f && std::signbit(v)) return out.put("-0.0");
    char* p = out.reserve(32);
    out.commit(std::to_chars(p, p + 32, v).ptr);
}

// Tables, entries and value names are three nested objects that share objectOf; the innermost
// object of kinds is written by values. Indented output gives each name its own line but keeps the
// kinds of a value together, as in "hp": {"int": 5, "float": 0.5}.
class Writer {
public:
    Writer(Out& out, bool minified) : out_(out), minified_(minified) {}

    void write(const Tables& tables) {
        objectOf(tables, 0, [&](const Table& table, int depth) {
            objectOf(table, depth, [&](const Entry& entry, int depth2) {
                objectOf(entry, depth2, [&](const ValueSet& set, int) { values(set); });
            });
        });
    }

private:
    // `body` gets the depth of the member it writes, one more than the object's own, so the
    // indentation follows the nesting without any stored state.
    template <class Map, class Body>
    void objectOf(const Map& map, int depth, Body&& body) {
        // An empty table or entry is still written, and so survives a reload.
        if (map.empty()) return out_.put("{}");
        out_.put('{');
        bool first = true;
        map.forEach([&](std::string_view key, const auto& value) {
            if (!first) out_.put(',');
            first = false;
            newline(depth + 1);
            appendString(out_, key);
            out_.put(minified_ ? std::string_view(":") : std::string_view(": "));
            body(value, depth + 1);
        });
        // Back at the object's own depth, so the closing brace lines up with the line that opened
        // it.
        newline(depth);
        out_.put('}');
    }

    void newline(int depth) {
        if (minified_) return;
        // One byte for the line break and two spaces per level: depth 2 gives 5 bytes.
        const std::size_t n = static_cast<std::size_t>(depth) * 2 + 1;
        char* p = out_.reserve(n);
        *p = '\n';
        std::memset(p + 1, ' ', n - 1);
        out_.commit(p + n);
    }

    // A set can hold several kinds at once; those it has are written in the order of kKindNames. A
    // set without kinds gives {}, which Reader drops again.
    void values(const ValueSet& set) {
        out_.put('{');
        bool first = true;
        const auto key = [&](int kind) {
            if (!first) out_.put(minified_ ? std::string_view(",") : std::string_view(", "));
            first = false;
            out_.put(minified_ ? kMinifiedKeys[kind] : kIndentedKeys[kind]);
        };
        if (set.has<std::int32_t>()) key(0), appendInt(out_, set.intValue);
        if (set.has<bool>()) key(1), out_.put(set.boolValue ? "true" : "false");
        if (set.has<float>()) key(2), appendFloat(out_, set.floatValue);
        if (set.has<std::string>()) key(3), appendString(out_, set.text);
        if (set.has<std::vector<std::int32_t>>()) {
            key(4);
            list(set.intList, [&](std::int32_t v) { appendInt(out_, v); });
        }
        if (set.has<std::vector<std::string>>()) {
            key(5);
            list(set.textList, [&](const std::string& v) { appendString(out_, v); });
        }
        out_.put('}');
    }

    template <class List, class Item>
    void list(const List& items, Item&& item) {
        out_.put('[');
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i) out_.put(minified_ ? std::string_view(",") : std::string_view(", "));
            item(items[i]);
        }
        out_.put(']');
    }

    // Indexed by the position in kKindNames. The names must match those there, or Reader would
    // reject what Writer produced.
    static constexpr std::string_view kMinifiedKeys[] = {"\"int\":",     "\"bool\":",    "\"float\":",
                                                         "\"string\":",  "\"intList\":", "\"stringList\":"};
    static constexpr std::string_view kIndentedKeys[] = {"\"int\": ",    "\"bool\": ",    "\"float\": ",
                                                         "\"string\": ", "\"intList\": ", "\"stringList\": "};
    Out& out_;
    bool minified_;
};

// ---- JSON reading ----------------------------------------------------------

using Json = nlohmann::json;

// Builds the tables straight from the parser's events.
class Reader final : public nlohmann::json_sax<Json> {
public:
    // `out` is filled as events arrive. Each event method returns true to go on and false to stop
    // the parse.
    explicit Reader(Tables& out) : tables_(out) {}
    std::string error;

    // Only a float may be null, since that is how appendFloat writes values that are not finite.
    bool null() override {
        if (kind_ == 2 && !inList_) return take(&ValueSet::floatValue, std::numeric_limits<float>::quiet_NaN());
        return fail("null is not a value");
    }
    bool boolean(bool v) override {
        if (kind_ == 1 && !inList_) return take(&ValueSet::boolValue, v);
        return fail("unexpected boolean");
    }
    // The parser sends negative integers here and the others to number_unsigned. The narrowed
    // value is meaningful only when the range test passed, so integer looks at `fits` before
    // storing it.
    bool number_integer(number_integer_t v) override {
        return integer(v >= INT32_MIN && v <= INT32_MAX, static_cast<std::int32_t>(v), static_cast<float>(v));
    }
    bool number_unsigned(number_unsigned_t v) override {
        return integer(v <= INT32_MAX, static_cast<std::int32_t>(v), static_cast<float>(v));
    }
    // Parses the original digits as a float instead of narrowing the parser's double, since
    // rounding twice can land on a neighbouring float.
    bool number_float(number_float_t v, const string_t& text) override {
        if (kind_ != 2 || inList_) return fail("unexpected number " + text);
        std::string digits = text;
        std::replace(digits.begin(), digits.end(), ',', '.');  // lexer may use the locale's point
        float f = 0.0f;
        auto res = std::from_chars(digits.data(), digits.data() + digits.size(), f);
        if (res.ec != std::errc() || res.ptr != digits.data() + digits.size()) {
            // from_chars may also refuse numbers too small for a float. 1e-60 passes this test and
            // becomes 0, while 1e39 exceeds FLT_MAX and is an error.
            if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(FLT_MAX))
                return fail("float out of range: " + text);
            f = static_cast<float>(v);
        }
        return take(&ValueSet::floatValue, f);
    }
    bool string(string_t& v) override {
        // List items are appended without take, because kind_ has to stay set until end_array.
        if (inList_ && kind_ == 5) {
            set_->textList.push_back(std::move(v));
            return true;
        }
        if (kind_ == 3 && !inList_) return take(&ValueSet::text, std::move(v));
        return fail("unexpected string \"" + v + "\"");
    }
    bool binary(binary_t&) override { return fail("unexpected binary value"); }

    bool start_object(std::size_t) override {
        // An object is valid only as the next nesting level, not as the value of a kind or as a
        // list item. kind_ is -1 while no kind awaits its value.
        if (inList_ || kind_ != -1) return fail("unexpected object");
        switch (level_) {
            case Level::Start: level_ = Level::Tables; return true;
            case Level::Tables: level_ = Level::Table; return true;
            case Level::Table: level_ = Level::Entry; return true;
            case Level::Entry: level_ = Level::Values; return true;
            default: return fail("unexpected object");
        }
    }
    // Above Level::Values a key names a table, entry or value and creates it at once; inside
    // Values it selects the kind that the next event must deliver. A repeated name is an error
    // instead of replacing the earlier one.
    bool key(string_t& k) override {
        switch (level_) {
            case Level::Tables:
                if (tables_.find(k)) return fail("duplicate table \"" + k + "\"");
                // The name is kept for error messages. table_ is renewed with each table name, so
                // it is not used across a later growth of tables_.
                tableName_ = k;
                table_ = &tables_.getOrAdd(k);
                break;
            case Level::Table:
                if (table_->find(k)) return fail("duplicate entry \"" + k + "\"");
                entryName_ = k;
                entry_ = &table_->getOrAdd(k);
                break;
            case Level::Entry:
                if (entry_->find(k)) return fail("duplicate value \"" + k + "\"");
                valueName_ = k;
                set_ = &entry_->getOrAdd(k);
                break;
            case Level::Values: {
                auto it = std::find(std::begin(kKindNames), std::end(kKindNames), k);
                if (it == std::end(kKindNames)) return fail("unknown kind \"" + k + "\"");
                // The position is also the kind's bit number: "string" gives 3, tested below as 1
                // << 3 = 8.
                kind_ = static_cast<int>(it - std::begin(kKindNames));
                if (set_->kinds & (1u << kind_)) return fail("duplicate kind \"" + k + "\"");
                return true;
            }
            default: return fail("unexpected key");
        }
        return true;
    }
    // Steps one level back out. Names and pointers of the closed level stay as they were until the
    // next key replaces them.
    bool end_object() override {
        switch (level_) {
            case Level::Tables: level_ = Level::Done; break;
            case Level::Table: level_ = Level::Tables; break;
            case Level::Entry: level_ = Level::Table; break;
            case Level::Values:
                if (set_->kinds == 0) entry_->erase(valueName_);  // a name without values does not exist
                level_ = Level::Entry;
                break;
            default: return fail("unexpected end of object");
        }
        return true;
    }
    bool start_array(std::size_t) override {
        if (inList_ || (kind_ != 4 && kind_ != 5)) return fail("unexpected list");
        inList_ = true;
        // The bit is set at the opening bracket, so an empty list still counts as present:
        // "intList": [] sets bit 4, which is 16.
        set_->kinds |= static_cast<std::uint8_t>(1u << kind_);
        return true;
    }
    bool end_array() override {
        inList_ = false;
        // Ends the kind that start_array left pending, as take does for single values.
        kind_ = -1;
        return true;
    }
    // Called by the parser itself for text that is not valid JSON, whereas fail handles valid JSON
    // of the wrong shape.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        error = e.what();
        return false;
    }

private:
    // The order matters: fail compares levels with >= to decide which names are known.
    enum class Level { Start, Tables, Table, Entry, Values, Done };

    // Shared by both integer events. The range counts only for the 32-bit targets: 3000000000 is
    // refused as an int but accepted as a float.
    bool integer(bool fits, std::int32_t v, float asFloat) {
        if (inList_ && kind_ == 4) {
            if (!fits) return fail("integer out of 32-bit range in list");
            set_->intList.push_back(v);
            return true;
        }
        if (inList_) return fail("unexpected number in list");
        if (kind_ == 0) {
            if (!fits) return fail("integer out of 32-bit range");
            return take(&ValueSet::intValue, v);
        }
        if (kind_ == 2) return take(&ValueSet::floatValue, asFloat);
        return fail("unexpected number");
    }

    // Stores a single value, flags its kind and clears kind_, so that the next value must be
    // announced by its own key. The flag needs kind_, so the reset comes last.
    template <class M, class V>
    bool take(M ValueSet::*member, V&& v) {
        set_->*member = std::forward<V>(v);
        set_->kinds |= static_cast<std::uint8_t>(1u << kind_);
        kind_ = -1;
        return true;
    }

    // Returns false in every case, so callers can return it directly to stop the parse. The first
    // message is kept, with the names known at the current depth, as in: unexpected boolean in
    // table "a", entry "b", value "c".
    bool fail(const std::string& what) {
        if (error.empty()) {
            error = what;
            if (level_ >= Level::Table) error += " in table \"" + tableName_ + "\"";
            if (level_ >= Level::Entry) error += ", entry \"" + entryName_ + "\"";
            if (level_ >= Level::Values) error += ", value \"" + valueName_ + "\"";
            // Nothing was opened yet, so whatever came first was not an object; this replaces the
            // more specific message.
            if (level_ == Level::Start) error = "database text is not an object";
        }
        return false;
    }

    Tables& tables_;
    Level level_ = Level::Start;
    bool inList_ = false;
    int kind_ = -1;             // index in kKindNames awaiting its value
    // Targets of the current path, each null until the first key of its level.
    Table* table_ = nullptr;
    Entry* entry_ = nullptr;
    ValueSet* set_ = nullptr;
    std::string tableName_, entryName_, valueName_;
};

// On failure `out` may be partly filled, so callers parse into a fresh Tables and hand it to
// replaceContent only on success.
bool parseTables(std::string_view json, Tables& out, std::string* error) {
    Reader reader(out);
    // Text after the closing brace also fails, because sax_parse is strict by default.
    const bool ok = Json::sax_parse(json.data(), json.data() + json.size(), &reader);
    if (!ok && error) *error = reader.error.empty() ? "malformed database text" : reader.error;
    return ok;
}

}  // namespace

// ---- DataStore -------------------------------------------------------------

DataStore::DataStore() : loadedHandlers_(std::make_unique<Handlers>()), savedHandlers_(std::make_unique<Handlers>()) {}
// Defined here, where Handlers is a complete type, as deleting it through the unique_ptr members
// requires.
DataStore::~DataStore() = default;

// A missing table or entry gives null and stays missing, but a missing name is added to an
// existing entry. findValues is the lookup that leaves the store unchanged.
ValueSet* DataStore::valuesForRead(std::string_view table, std::string_view entry, std::string_view name) {
    Table* t = tables_.find(table);
    if (!t) return nullptr;
    Entry* e = t->find(entry);
    if (!e) return nullptr;
    return &e->getOrAdd(name);
}

// Creates each missing level on the way, so there is a set to return in every case.
ValueSet& DataStore::valuesForAdd(std::string_view table, std::string_view entry, std::string_view name) {
    return tables_.getOrAdd(table).getOrAdd(entry).getOrAdd(name);
}

// Null when any of the three levels is missing; nothing is added.
ValueSet* DataStore::findValues(std::string_view table, std::string_view entry, std::string_view name) {
    Table* t = tables_.find(table);
    Entry* e = t ? t->find(entry) : nullptr;
    return e ? e->find(name) : nullptr;
}

const ValueSet* DataStore::findValues(std::string_view table, std::string_view entry, std::string_view name) const {
    const Table* t = tables_.find(table);
    const Entry* e = t ? t->find(entry) : nullptr;
    return e ? e->find(name) : nullptr;
}

void DataStore::throwDuplicate(std::string_view table, std::string_view entry, std::string_view name) {
    throw std::runtime_error("Value already exists: " + std::string(table) + " : " + std::string(entry) + " : " +
                             std::string(name));
}

// The entry stays even when its last value is gone, and toJson then writes it as {}.
void DataStore::removeValue(std::string_view table, std::string_view entry, std::string_view name) {
    Table* t = tables_.find(table);
    if (Entry* e = t ? t->find(entry) : nullptr) e->erase(name);
}

bool DataStore::removeEntry(std::string_view table, std::string_view entry) {
    Table* t = tables_.find(table);
    return t && t->erase(entry);
}

bool DataStore::removeTable(std::string_view table) { return tables_.erase(table); }

bool DataStore::hasTable(std::string_view table) const { return tables_.find(table) != nullptr; }

bool DataStore::hasEntry(std::string_view table, std::string_view entry) const {
    const Table* t = tables_.find(table);
    return t && t->find(entry);
}

// An unknown table and an empty one both give an empty list; hasTable tells them apart.
std::vector<std::string> DataStore::entryNames(std::string_view table) const {
    const Table* t = tables_.find(table);
    return t ? t->keys() : std::vector<std::string>{};
}

std::vector<std::string> DataStore::valueNames(std::string_view table, std::string_view entry) const {
    const Table* t = tables_.find(table);
    const Entry* e = t ? t->find(entry) : nullptr;
    return e ? e->keys() : std::vector<std::string>{};
}

std::vector<std::string> DataStore::tableNames() const { return tables_.keys(); }

// Drops the content only; handlers, settings, file path and isLoaded_ stay.
void DataStore::clear() { tables_.clear(); }

// Doubtful settings are logged, not refused: they are stored as given and apply from the next
// encode or decode.
void DataStore::setSettings(const StoreSettings& settings) {
    if (settings.serializer != 0) Log::warning("Data store: only the JSON serializer exists; using JSON");
    if (settings.encryption && !isSafeScrambleKey(static_cast<std::uint32_t>(settings.encryptionKey)))
        Log::warning("Data store: scrambling key " + std::to_string(settings.encryptionKey) +
                     " may produce text that cannot be written");
    settings_ = settings;
}

std::string DataStore::toJson(bool minified) const {
    // The previous length is the guess for the next one: after 8000 bytes the buffer starts with
    // 8000 + 1000 + 1024 = 10024, enough for modest growth without a copy. sizeHint_ is updated
    // below even though the method is const.
    Out out(sizeHint_ + sizeHint_ / 8 + 1024);
    Writer(out, minified).write(tables_);
    std::string text = out.take();
    sizeHint_ = text.size();
    return text;
}

// Takes plain JSON whatever the settings say, and neither runs the loaded handlers nor sets
// isLoaded_; loadFromText goes through raiseLoaded for that.
bool DataStore::fromJson(std::string_view json, std::string* error) {
    Tables parsed;
    if (!parseTables(json, parsed, error)) return false;
    replaceContent(std::move(parsed));
    return true;
}

std::optional<std::string> DataStore::encode() const {
    std::string json = toJson(settings_.compressJson);
    if (!settings_.encryption) return json;
    // Only the low 16 bits of the key take part, so 65541 works like 5. This call is the only
    // source of nullopt here.
    return scrambleUtf8(json, static_cast<std::uint16_t>(settings_.encryptionKey));
}

// Applies the same function and key as encode, so it depends on scrambling twice giving back the
// original text. Whether to unscramble is decided by the current settings, not by the text, so
// they must match those used for saving.
bool DataStore::decodeInto(std::string_view fileText, Tables& out, std::string* error) const {
    if (!settings_.encryption) return parseTables(fileText, out, error);
    auto json = scrambleUtf8(fileText, static_cast<std::uint16_t>(settings_.encryptionKey));
    if (!json) {
        if (error) *error = "text cannot be unscrambled with the key";
        return false;
    }
    return parseTables(*json, out, error);
}

// For file text that the caller already has: unscrambles like load, but reads no file and runs no
// handlers.
bool DataStore::decode(std::string_view fileText, std::string* error) {
    Tables parsed;
    if (!decodeInto(fileText, parsed, error)) return false;
    replaceContent(std::move(parsed));
    return true;
}

void DataStore::replaceContent(Tables&& content) {
    tables_ = std::move(content);
}

// isLoaded_ is set after the handlers, so they still see its earlier value. With
// stopOnHandlerError_ a failing handler leaves it unchanged, although the new content is already
// in place.
void DataStore::raiseLoaded() {
    const bool ok = loadedHandlers_->raise("loaded", stopOnHandlerError_);
    if (ok || !stopOnHandlerError_) isLoaded_ = true;
}

// An empty path or an absent file gives Missing, and other failures give Unreadable; the current
// content stays in both cases. Loaded means that the content was replaced, even if a handler
// failed.
LoadResult DataStore::load() {
    const std::string where = "'" + filePath_.string() + "'";
    if (filePath_.empty()) {
        Log::warning("Data store: no file to load");
        return LoadResult::Missing;
    }
    std::error_code ec;
    // The error_code form reports problems such as a forbidden folder instead of throwing.
    const bool exists = std::filesystem::exists(filePath_, ec);
    if (ec) {
        Log::error("Cannot load database " + where + ": " + ec.message());
        return LoadResult::Unreadable;
    }
    if (!exists) return LoadResult::Missing;
    std::string error;
    auto text = readFile(filePath_, &error);
    Tables parsed;
    // decodeInto runs only when the file was read, so `error` comes from whichever step failed.
    if (!text || !decodeInto(*text, parsed, &error)) {
        Log::error("Cannot load database " + where + ": " + error);
        return LoadResult::Unreadable;
    }
    replaceContent(std::move(parsed));
    raiseLoaded();
    return LoadResult::Loaded;
}

// The text is not unscrambled, whatever the settings say. On failure the content and isLoaded_
// stay and no handler runs.
bool DataStore::loadFromText(std::string_view json) {
    std::string error;
    Tables parsed;
    if (!parseTables(json, parsed, &error)) {
        Log::error("Cannot load database text: " + error);
        return false;
    }
    replaceContent(std::move(parsed));
    raiseLoaded();
    return true;
}

bool DataStore::save() {
    const std::string where = "'" + filePath_.string() + "'";
    if (filePath_.empty()) {
        Log::error("Cannot save database: no file");
        return false;
    }
    // The whole text is built before the file is touched, so an encoding failure leaves the old
    // file alone.
    auto text = encode();
    if (!text) {
        Log::error("Cannot save database " + where + ": text cannot be scrambled with key " +
                   std::to_string(settings_.encryptionKey));
        return false;
    }
    std::string error;
    if (!writeFileAtomic(filePath_, *text, &error)) {
        Log::error("Cannot save database " + where + ": " + error);
        return false;
    }
    // The file is already written, so a failing handler is logged by raise and does not change the
    // result.
    savedHandlers_->raise("saved", stopOnHandlerError_);
    return true;
}

// Both handler lists draw their ids from nextHandlerId_, so an id belongs to one list only, and
// removing it from the other does nothing.
DataStore::HandlerId DataStore::addLoadedHandler(std::function<void()> handler, bool atFront) {
    const HandlerId id = nextHandlerId_++;
    loadedHandlers_->add(id, std::move(handler), atFront);
    return id;
}
void DataStore::removeLoadedHandler(HandlerId id) { loadedHandlers_->remove(id); }
bool DataStore::hasLoadedHandler(HandlerId id) const { return loadedHandlers_->has(id); }

DataStore::HandlerId DataStore::addSavedHandler(std::function<void()> handler, bool atFront) {
    const HandlerId id = nextHandlerId_++;
    savedHandlers_->add(id, std::move(handler), atFront);
    return id;
}
void DataStore::removeSavedHandler(HandlerId id) { savedHandlers_->remove(id); }
bool DataStore::hasSavedHandler(HandlerId id) const { return savedHandlers_->has(id); }

}  // namespace engine
