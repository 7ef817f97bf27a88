#include "engine/core/data_store.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cerrno>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <set>
#include <system_error>

#include "engine/core/file_util.h"
#include "engine/core/log.h"
#include "engine/core/text_scramble.h"

namespace engine {

using store_detail::Entry;
using store_detail::Table;
using store_detail::Tables;
using store_detail::ValueSet;

// ---- notifications ---------------------------------------------------------

class DataStore::Handlers {
public:
    void add(HandlerId id, std::function<void()> fn, bool atFront) {
        auto handler = std::make_shared<Handler>(Handler{id, std::move(fn), false});
        if (atFront) list_.insert(list_.begin(), std::move(handler));
        else list_.push_back(std::move(handler));
    }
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
constexpr std::string_view kKindNames[] = {"int", "bool", "float", "string", "intList", "stringList"};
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
    if (b0 >= 0xC2 && b0 <= 0xDF) n = 2;
    else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;  // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else return 0;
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
        if (text_.size() - used_ < n) grow(n);
        return text_.data() + used_;
    }
    void commit(char* end) { used_ = static_cast<std::size_t>(end - text_.data()); }
    void put(char c) {
        *reserve(1) = c;
        ++used_;
    }
    void put(std::string_view s) {
        std::memcpy(reserve(s.size()), s.data(), s.size());
        used_ += s.size();
    }
    std::string take() {
        text_.resize(used_);
        return std::move(text_);
    }

private:
    void grow(std::size_t n) { text_.resize(std::max(text_.size() * 2, used_ + n)); }

    std::string text_;
    std::size_t used_ = 0;
};

// Plain bytes go into JSON strings as they are: printable ASCII but '"' and '\\'.
constexpr std::array<bool, 256> kPlainBytes = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
    return plain;
}();

bool isPlainByte(char c) { return kPlainBytes[static_cast<unsigned char>(c)]; }

std::uint64_t load8(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// Whether a word holds a byte that is not plain: a control character, '"', '\\' or
// a byte of a multi-byte character. Only a byte below `n` (n <= 0x80) can set its
// high bit in (v - n * ones) & ~v, so each test is exact.
bool hasNonPlainByte(std::uint64_t w) {
    constexpr std::uint64_t ones = 0x0101010101010101, high = 0x8080808080808080;
    const auto hasBelow = [](std::uint64_t v, std::uint64_t n) { return (v - n * ones) & ~v & high; };
    return ((w & high) | hasBelow(w, 0x20) | hasBelow(w ^ ('"' * ones), 1) | hasBelow(w ^ ('\\' * ones), 1)) != 0;
}

// True when every byte of `s` is plain, so its JSON form is itself in quotes.
bool isPlainText(std::string_view s) {
    if (s.size() < 8) return std::all_of(s.begin(), s.end(), isPlainByte);
    // Fast path: eight bytes at a time, the last word overlapping the one before.
    for (std::size_t i = 0; i + 8 < s.size(); i += 8)
        if (hasNonPlainByte(load8(s.data() + i))) return false;
    return !hasNonPlainByte(load8(s.data() + s.size() - 8));
}

// Appends `s` as a JSON string, escaping what needs it; malformed UTF-8 becomes U+FFFD.
void appendEscaped(Out& out, std::string_view s) {
    static constexpr char hex[] = "0123456789abcdef";
    char* p = out.reserve(s.size() * 6 + 2);  // worst case: every byte as \u00XX
    *p++ = '"';
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (isPlainByte(s[i])) {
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
                std::memcpy(p, "u00", 3);
                p[3] = hex[c >> 4];
                p[4] = hex[c & 0xF];
                p += 5;
        }
        ++i;
    }
    *p++ = '"';
    out.commit(p);
}

// Appends `s` as a JSON string.
void appendString(Out& out, std::string_view s) {
    if (!isPlainText(s)) return appendEscaped(out, s);
    // Fast path: plain text is copied in one go.
    char* p = out.reserve(s.size() + 2);
    *p = '"';
    std::memcpy(p + 1, s.data(), s.size());
    p[s.size() + 1] = '"';
    out.commit(p + s.size() + 2);
}

void appendInt(Out& out, std::int32_t v) {
    char* p = out.reserve(12);
    out.commit(std::to_chars(p, p + 12, v).ptr);
}

void appendFloat(Out& out, float v) {
    if (!std::isfinite(v)) return out.put("null");
    if (v == 0.0f && std::signbit(v)) return out.put("-0.0");
    char* p = out.reserve(32);
    out.commit(std::to_chars(p, p + 32, v).ptr);
}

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
    template <class Map, class Body>
    void objectOf(const Map& map, int depth, Body&& body) {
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
        newline(depth);
        out_.put('}');
    }

    void newline(int depth) {
        if (minified_) return;
        const std::size_t n = static_cast<std::size_t>(depth) * 2 + 1;
        char* p = out_.reserve(n);
        *p = '\n';
        std::memset(p + 1, ' ', n - 1);
        out_.commit(p + n);
    }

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

    static constexpr std::string_view kMinifiedKeys[] = {"\"int\":",     "\"bool\":",    "\"float\":",
                                                         "\"string\":",  "\"intList\":", "\"stringList\":"};
    static constexpr std::string_view kIndentedKeys[] = {"\"int\": ",    "\"bool\": ",    "\"float\": ",
                                                         "\"string\": ", "\"intList\": ", "\"stringList\": "};
    Out& out_;
    bool minified_;
};

// ---- JSON reading ----------------------------------------------------------

// The value of a JSON number as strtod reads it, whatever the locale's decimal point.
double toDouble(std::string_view text) {
    std::string digits(text);
    std::replace(digits.begin(), digits.end(), '.', *std::localeconv()->decimal_point);
    return std::strtod(digits.c_str(), nullptr);
}

// Builds the tables straight from the parser's events; false stops the parse.
// A value that cannot be held is left out with a warning instead (see fromJson).
class Reader {
public:
    explicit Reader(Tables& out) : tables_(out) {}
    std::string error;
    std::vector<std::string> warnings;

    bool null() {
        if (inList_) return skipElement("null in the list");
        if (kind_ == 2) return take(&ValueSet::floatValue, std::numeric_limits<float>::quiet_NaN());
        if (kind_ != -1) return skipValue("null");
        // null in place of a table, an entry or a value's kinds: that one is missing.
        switch (level_) {
            case Level::Tables: dropNew(tables_, tableName_, "the table is null"); return true;
            case Level::Table: dropNew(*table_, entryName_, "the entry is null"); return true;
            case Level::Entry: dropNew(*entry_, valueName_, "the value is null"); return true;
            default: return fail("null is not a value");
        }
    }
    bool boolean(bool v) {
        if (kind_ == 1 && !inList_) return take(&ValueSet::boolValue, v);
        return fail("unexpected boolean");
    }
    bool number_integer(std::int64_t v) {
        return integer(v >= INT32_MIN && v <= INT32_MAX, static_cast<std::int32_t>(v), static_cast<float>(v));
    }
    bool number_unsigned(std::uint64_t v) {
        return integer(v <= INT32_MAX, static_cast<std::int32_t>(v), static_cast<float>(v));
    }
    // A number with a fraction or exponent (`integer` false), or an integer too
    // large for 64 bits (`integer` true).
    bool number_float(std::string_view text, bool integer) {
        if (integer && kind_ == 4 && inList_) return skipElement("integer out of 32-bit range in the list");
        if (integer && kind_ == 0 && !inList_) return skipValue("integer out of 32-bit range");
        if (kind_ != 2 || inList_) return fail("unexpected number " + std::string(text));
        float f = 0.0f;
        auto res = std::from_chars(text.data(), text.data() + text.size(), f);
        if (res.ec != std::errc() || res.ptr != text.data() + text.size()) {
            const double v = toDouble(text);  // below the float range it rounds to zero
            if (!(std::fabs(v) <= static_cast<double>(FLT_MAX))) return skipValue("float out of range");
            f = static_cast<float>(v);
        }
        return take(&ValueSet::floatValue, f);
    }
    bool string(std::string& v) {
        if (inList_ && kind_ == 5) {
            if (!discard_) set_->textList.push_back(std::move(v));
            return true;
        }
        if (kind_ == 3 && !inList_) return take(&ValueSet::text, std::move(v));
        return fail("unexpected string \"" + v + "\"");
    }
    bool start_object() {
        if (inList_ || kind_ != -1) return fail("unexpected object");
        switch (level_) {
            case Level::Start: level_ = Level::Tables; return true;
            case Level::Tables: level_ = Level::Table; return true;
            case Level::Table: level_ = Level::Entry; return true;
            case Level::Entry: level_ = Level::Values; return true;
            default: return fail("unexpected object");
        }
    }
    bool key(const std::string& k) {
        switch (level_) {
            case Level::Tables:
                tableName_ = k;
                table_ = &open(tables_, k, "table");
                break;
            case Level::Table:
                entryName_ = k;
                entry_ = &open(*table_, k, "entry");
                break;
            case Level::Entry:
                valueName_ = k;
                set_ = &open(*entry_, k, "value");
                break;
            case Level::Values: {
                auto it = std::find(std::begin(kKindNames), std::end(kKindNames), k);
                if (it == std::end(kKindNames)) return fail("unknown kind \"" + k + "\"");
                kind_ = static_cast<int>(it - std::begin(kKindNames));
                discard_ = false;
                if (conflicts_.count(conflictKey())) {
                    discard_ = true;
                } else if (set_->kinds & (1u << kind_)) {
                    // Given twice: neither can be trusted over the other.
                    dropKind(*set_, kind_);
                    conflicts_.insert(conflictKey());
                    warn("the kind \"" + k + "\" is given twice");
                    discard_ = true;
                }
                return true;
            }
            default: return fail("unexpected key");
        }
        return true;
    }
    bool end_object() {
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
    bool start_array() {
        if (inList_ || (kind_ != 4 && kind_ != 5)) return fail("unexpected list");
        inList_ = true;
        listBad_ = false;
        if (!discard_) set_->kinds |= static_cast<std::uint8_t>(1u << kind_);
        return true;
    }
    bool end_array() {
        if (listBad_ && !discard_) dropKind(*set_, kind_);
        inList_ = false;
        listBad_ = false;
        discard_ = false;
        kind_ = -1;
        return true;
    }

private:
    enum class Level { Start, Tables, Table, Entry, Values, Done };
    static constexpr std::size_t kMaxWarnings = 20;

    // The map's item under `k`, added when missing. A table, entry or value name
    // given twice is merged with the first (`what` names it in the warning); the
    // kinds of a value are then checked one by one.
    template <class V>
    V& open(store_detail::OrderedMap<V>& map, const std::string& k, const char* what) {
        created_ = map.find(k) == nullptr;
        if (!created_) warn(std::string("the ") + what + " is given twice", "both are read");
        return map.getOrAdd(k);
    }
    // Removes what the key just opened when it was new (null in its place).
    template <class Map>
    void dropNew(Map& map, const std::string& k, const char* why) {
        if (created_) map.erase(k);
        warn(why);
    }

    static void dropKind(ValueSet& set, int kind) {
        switch (kind) {
            case 0: set.drop<std::int32_t>(); break;
            case 1: set.drop<bool>(); break;
            case 2: set.drop<float>(); break;
            case 3: set.drop<std::string>(); break;
            case 4: set.drop<std::vector<std::int32_t>>(); break;
            default: set.drop<std::vector<std::string>>(); break;
        }
    }

    std::string conflictKey() const {
        return tableName_ + '\x1f' + entryName_ + '\x1f' + valueName_ + '\x1f' + std::to_string(kind_);
    }

    // The value awaited is left out: the read then finds it missing.
    bool skipValue(const std::string& why) {
        warn(why);
        kind_ = -1;
        discard_ = false;
        return true;
    }
    // An element that cannot be held drops its whole list.
    bool skipElement(const std::string& why) {
        if (!listBad_ && !discard_) warn(why);
        listBad_ = true;
        return true;
    }

    bool integer(bool fits, std::int32_t v, float asFloat) {
        if (inList_ && kind_ == 4) {
            if (!fits) return skipElement("integer out of 32-bit range in the list");
            if (!discard_) set_->intList.push_back(v);
            return true;
        }
        if (inList_) return fail("unexpected number in list");
        if (kind_ == 0) {
            if (!fits) return skipValue("integer out of 32-bit range");
            return take(&ValueSet::intValue, v);
        }
        if (kind_ == 2) return take(&ValueSet::floatValue, asFloat);
        return fail("unexpected number");
    }

    template <class M, class V>
    bool take(M ValueSet::*member, V&& v) {
        if (!discard_) {
            set_->*member = std::forward<V>(v);
            set_->kinds |= static_cast<std::uint8_t>(1u << kind_);
        }
        kind_ = -1;
        discard_ = false;
        return true;
    }

    std::string where() const {
        std::string at;
        if (level_ >= Level::Tables) at += " in table \"" + tableName_ + "\"";
        if (level_ >= Level::Table) at += ", entry \"" + entryName_ + "\"";
        if (level_ >= Level::Entry) at += ", value \"" + valueName_ + "\"";
        return at;
    }

    void warn(const std::string& what, const char* outcome = "it is read as missing") {
        if (warnings.size() < kMaxWarnings) warnings.push_back(what + where() + "; " + outcome);
        else if (warnings.size() == kMaxWarnings) warnings.push_back("and more values are read as missing");
    }

    bool fail(const std::string& what) {
        if (error.empty()) {
            error = what;
            if (level_ >= Level::Table) error += " in table \"" + tableName_ + "\"";
            if (level_ >= Level::Entry) error += ", entry \"" + entryName_ + "\"";
            if (level_ >= Level::Values) error += ", value \"" + valueName_ + "\"";
            if (level_ == Level::Start) error = "database text is not an object";
        }
        return false;
    }

    Tables& tables_;
    Level level_ = Level::Start;
    bool inList_ = false;
    bool listBad_ = false;   // the list being read holds an element that cannot be held
    bool discard_ = false;   // the value being read is read over and not kept
    bool created_ = false;   // the last key opened a new item
    int kind_ = -1;             // index in kKindNames awaiting its value
    Table* table_ = nullptr;
    Entry* entry_ = nullptr;
    ValueSet* set_ = nullptr;
    std::string tableName_, entryName_, valueName_;
    std::set<std::string> conflicts_;  // kinds given twice, by conflictKey
};

// Appends `cp` as UTF-8.
void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Reads strict JSON (optionally after a UTF-8 byte order mark) and hands its
// events to a Reader in text order, stopping at the first refusal.
class Parser {
public:
    Parser(std::string_view text, Reader& reader) : text_(text), reader_(reader) {}
    std::string error;  // what is wrong with the text, when it is not JSON

    bool parse() {
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        if (!value()) return false;
        skipSpace();
        return pos_ == text_.size() || fail("text after the end");
    }

private:
    bool value() {
        switch (peek()) {
            case '{': return object();
            case '[': return array();
            case '"': return string(buffer_) && reader_.string(buffer_);
            case 't': return literal("true") && reader_.boolean(true);
            case 'f': return literal("false") && reader_.boolean(false);
            case 'n': return literal("null") && reader_.null();
            default: return number();
        }
    }

    bool object() {
        ++pos_;
        if (!reader_.start_object()) return false;
        if (skip('}')) return reader_.end_object();
        do {
            if (peek() != '"') return fail("expected a key");
            if (!string(buffer_) || !reader_.key(buffer_)) return false;
            if (!skip(':')) return fail("expected ':'");
            if (!value()) return false;
        } while (skip(','));
        return skip('}') ? reader_.end_object() : fail("expected ',' or '}'");
    }

    bool array() {
        ++pos_;
        if (!reader_.start_array()) return false;
        if (skip(']')) return reader_.end_array();
        do {
            if (!value()) return false;
        } while (skip(','));
        return skip(']') ? reader_.end_array() : fail("expected ',' or ']'");
    }

    // Reads the string whose opening quote is at the current position.
    bool string(std::string& out) {
        out.clear();
        ++pos_;
        for (;;) {
            const std::size_t run = plainRun();
            out.append(text_.data() + pos_, run);
            pos_ += run;
            if (pos_ == text_.size()) return fail("unterminated string");
            const unsigned char c = static_cast<unsigned char>(text_[pos_]);
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c == '\\') {
                if (!escape(out)) return false;
                continue;
            }
            if (c < 0x20) return fail("control character in string");
            const std::size_t n = utf8Length(text_, pos_);
            if (n == 0) return fail("invalid UTF-8 in string");
            out.append(text_.data() + pos_, n);
            pos_ += n;
        }
    }

    // Fast path: the number of plain bytes from the current position, taken eight at a time.
    std::size_t plainRun() const {
        std::size_t i = pos_;
        while (text_.size() - i >= 8 && !hasNonPlainByte(load8(text_.data() + i))) i += 8;
        while (i < text_.size() && isPlainByte(text_[i])) ++i;
        return i - pos_;
    }

    // Reads the escape at the current backslash.
    bool escape(std::string& out) {
        if (text_.size() - pos_ < 2) return fail("unterminated string");
        const char c = text_[pos_ + 1];
        pos_ += 2;
        switch (c) {
            case '"': case '\\': case '/': out += c; return true;
            case 'b': out += '\b'; return true;
            case 'f': out += '\f'; return true;
            case 'n': out += '\n'; return true;
            case 'r': out += '\r'; return true;
            case 't': out += '\t'; return true;
            case 'u': return unicodeEscape(out);
            default: return fail("invalid escape");
        }
    }

    // Reads the four digits after "\u", and a second "\uXXXX" after a high surrogate.
    bool unicodeEscape(std::string& out) {
        std::uint32_t cp, low;
        if (!hex4(cp)) return false;
        if (cp >= 0xDC00 && cp <= 0xDFFF) return fail("low surrogate without a high one");
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (text_.substr(pos_, 2) != "\\u") return fail("high surrogate without a low one");
            pos_ += 2;
            if (!hex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return fail("high surrogate without a low one");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(out, cp);
        return true;
    }

    bool hex4(std::uint32_t& unit) {
        if (text_.size() - pos_ < 4) return fail("unterminated string");
        unit = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text_[pos_ + k];
            const int digit = c >= '0' && c <= '9' ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) return fail("invalid \\u escape");
            unit = unit * 16 + static_cast<std::uint32_t>(digit);
        }
        pos_ += 4;
        return true;
    }

    // Integers go to the reader as 64-bit values when they fit, other numbers as text.
    bool number() {
        const std::size_t start = pos_;
        bool integer = true;
        if (!scanNumber(integer)) return false;
        const std::string_view token = text_.substr(start, pos_ - start);
        const char* end = token.data() + token.size();
        if (integer && token[0] == '-') {
            std::int64_t v;
            if (std::from_chars(token.data(), end, v).ec == std::errc()) return reader_.number_integer(v);
        } else if (integer) {
            std::uint64_t v;
            if (std::from_chars(token.data(), end, v).ec == std::errc()) return reader_.number_unsigned(v);
        }
        return reader_.number_float(token, integer);
    }

    // Steps over a number; `integer` tells whether it lacks a fraction and an exponent.
    bool scanNumber(bool& integer) {
        if (at('-')) ++pos_;
        if (at('0')) ++pos_;
        else if (digits() == 0) return fail(pos_ == text_.size() ? "unexpected end" : "unexpected character");
        if (at('.')) {
            ++pos_, integer = false;
            if (digits() == 0) return fail("expected digits");
        }
        if (at('e') || at('E')) {
            ++pos_, integer = false;
            if (at('+') || at('-')) ++pos_;
            if (digits() == 0) return fail("expected digits");
        }
        return true;
    }

    std::size_t digits() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
        return pos_ - start;
    }

    bool literal(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) return fail("unexpected character");
        pos_ += word.size();
        return true;
    }

    bool at(char c) const { return pos_ < text_.size() && text_[pos_] == c; }

    void skipSpace() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\r' ||
                                       text_[pos_] == '\t'))
            ++pos_;
    }

    // The next character after white space, '\0' at the end.
    char peek() {
        skipSpace();
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }

    // Steps over `c` when it comes next after white space.
    bool skip(char c) {
        if (peek() != c) return false;
        ++pos_;
        return true;
    }

    bool fail(const char* what) {
        const std::string_view before = text_.substr(0, pos_);
        const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
        const std::size_t lineStart = before.rfind('\n');
        const std::size_t column = pos_ - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
        error = "syntax error at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what;
        return false;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    Reader& reader_;
    std::string buffer_;  // the string being read, reused
};

bool parseTables(std::string_view json, Tables& out, std::string* error, std::vector<std::string>* warnings) {
    Reader reader(out);
    Parser parser(json, reader);
    const bool ok = parser.parse();
    if (!ok && error) *error = !reader.error.empty() ? reader.error : parser.error;
    if (ok && warnings) *warnings = std::move(reader.warnings);
    return ok;
}

void logWarnings(const std::vector<std::string>& warnings) {
    for (const std::string& w : warnings) Log::warning("Data store: " + w);
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// ---- checksum --------------------------------------------------------------

// The table that ends a file text written with a checksum, up to the number: 2^32
// plus the CRC-32 of every byte of the JSON text before it. The number is beyond
// 32 bits on purpose: a reader that does not know the checksum reads the table
// without it (see fromJson) and writes it back empty, so that a save it rewrote is
// not mistaken for a damaged one.
constexpr std::string_view kChecksumTable = "#Checksum";
constexpr std::string_view kChecksumStart = "\"#Checksum\":{\"text\":{\"crc32\":{\"int\":";
constexpr std::string_view kChecksumEnd = "}}}}";
constexpr std::string_view kChecksumDropped = "\"#Checksum\":{\"text\":{}}";
constexpr std::int64_t kChecksumOffset = std::int64_t{1} << 32;

constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char b : bytes) c = kCrcTable[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Ends the JSON text of the tables (which ends with its closing brace) with the
// checksum table.
void appendChecksum(std::string& json) {
    json.pop_back();
    const bool empty = json.find_first_not_of(" \n", 1) == std::string::npos;  // only the opening brace is left
    if (!empty) json += ',';
    const std::int64_t sum = kChecksumOffset + crc32(json);
    json += kChecksumStart;
    json += std::to_string(sum);
    json += kChecksumEnd;
}

enum class Checksum {
    None,     ///< the text has none
    Matches,  ///< it has one and it matches
    Dropped,  ///< a reader that does not check it rewrote the text, dropping its number
    Damaged,  ///< it has one that does not match, or its table is damaged
};

// Whether the JSON text ends with a checksum table, and whether it matches.
Checksum checkChecksum(std::string_view json, std::string* error) {
    const auto damaged = [&](const char* why) {
        if (error) *error = why;
        return Checksum::Damaged;
    };
    const std::size_t at = json.rfind(kChecksumStart);
    if (at == std::string_view::npos) {
        if (json.rfind(kChecksumDropped) != std::string_view::npos) return Checksum::Dropped;
        // One changed character spoils the start of the checksum table but leaves
        // one of these two words whole: such an end is a damaged checksum, not none.
        // The words count as names only outside a text value, where their quote is not escaped.
        const std::size_t from = json.size() - std::min<std::size_t>(json.size(), 64);
        const auto named = [json, from](std::string_view word) {
            for (std::size_t at = json.find(word, from); at != std::string_view::npos; at = json.find(word, at + 1))
                if (at == 0 || json[at - 1] != '\\') return true;
            return false;
        };
        if (named("\"#Checksum\"") || named("\"crc32\""))
            return damaged("the checksum at the end of the file is damaged");
        return Checksum::None;
    }
    std::string_view rest = json.substr(at + kChecksumStart.size());
    std::int64_t sum = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), sum);
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    while (!rest.empty() && (rest.back() == '\n' || rest.back() == '\r' || rest.back() == ' ')) rest.remove_suffix(1);
    if (ec != std::errc() || rest != kChecksumEnd) return damaged("the checksum at the end of the file is damaged");
    if (kChecksumOffset + crc32(json.substr(0, at)) != sum)
        return damaged("the checksum does not match: the file is damaged");
    return Checksum::Matches;
}

// parseTables of a file's JSON text, checking and dropping a checksum at its end.
bool parseFileTables(std::string_view json, Tables& out, std::string* error, std::vector<std::string>* warnings) {
    if (json.substr(0, kByteOrderMark.size()) == kByteOrderMark) json.remove_prefix(kByteOrderMark.size());
    const Checksum checksum = checkChecksum(json, error);
    if (checksum == Checksum::Damaged) return false;
    if (!parseTables(json, out, error, warnings)) return false;
    if (checksum == Checksum::Matches || checksum == Checksum::Dropped) {
        out.erase(kChecksumTable);
        // Its number is beyond 32 bits: the warning about it says nothing to a player.
        if (warnings)
            std::erase_if(*warnings,
                          [](const std::string& w) { return w.find("table \"#Checksum\"") != std::string::npos; });
    }
    return true;
}

}  // namespace

// ---- DataStore -------------------------------------------------------------

DataStore::DataStore() : loadedHandlers_(std::make_unique<Handlers>()), savedHandlers_(std::make_unique<Handlers>()) {}
DataStore::~DataStore() = default;

ValueSet* DataStore::valuesForRead(std::string_view table, std::string_view entry, std::string_view name) {
    Table* t = tables_.find(table);
    if (!t) return nullptr;
    Entry* e = t->find(entry);
    if (!e) return nullptr;
    return &e->getOrAdd(name);
}

ValueSet& DataStore::valuesForAdd(std::string_view table, std::string_view entry, std::string_view name) {
    return tables_.getOrAdd(table).getOrAdd(entry).getOrAdd(name);
}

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

void DataStore::clear() { tables_.clear(); }

void DataStore::setSettings(const StoreSettings& settings) {
    if (settings.serializer != 0) Log::warning("Data store: only the JSON serializer exists; using JSON");
    if (settings.encryption && !isSafeScrambleKey(static_cast<std::uint32_t>(settings.encryptionKey)))
        Log::warning("Data store: scrambling key " + std::to_string(settings.encryptionKey) +
                     " may produce text that cannot be written");
    settings_ = settings;
}

std::string DataStore::toJson(bool minified) const {
    Out out(sizeHint_ + sizeHint_ / 8 + 1024);
    Writer(out, minified).write(tables_);
    std::string text = out.take();
    sizeHint_ = text.size();
    return text;
}

bool DataStore::fromJson(std::string_view json, std::string* error) {
    Tables parsed;
    std::vector<std::string> warnings;
    if (!parseTables(json, parsed, error, &warnings)) return false;
    logWarnings(warnings);
    replaceContent(std::move(parsed));
    return true;
}

std::optional<std::string> DataStore::encode() const {
    std::string json = toJson(settings_.compressJson);
    if (settings_.checksum) appendChecksum(json);
    if (!settings_.encryption) return json;
    return scrambleUtf8(json, static_cast<std::uint16_t>(settings_.encryptionKey));
}

bool DataStore::decodeInto(std::string_view fileText, Tables& out, std::string* error,
                           std::vector<std::string>* warnings) const {
    if (!settings_.encryption) return parseFileTables(fileText, out, error, warnings);
    // An editor may put a byte order mark in front of the scrambled text.
    if (fileText.substr(0, kByteOrderMark.size()) == kByteOrderMark) fileText.remove_prefix(kByteOrderMark.size());
    auto json = scrambleUtf8(fileText, static_cast<std::uint16_t>(settings_.encryptionKey));
    if (!json) {
        if (error) *error = "text cannot be unscrambled with the key";
        return false;
    }
    return parseFileTables(*json, out, error, warnings);
}

bool DataStore::decode(std::string_view fileText, std::string* error) {
    Tables parsed;
    if (!decodeInto(fileText, parsed, error, nullptr)) return false;
    replaceContent(std::move(parsed));
    return true;
}

void DataStore::replaceContent(Tables&& content) {
    tables_ = std::move(content);
}

void DataStore::raiseLoaded() {
    const bool ok = loadedHandlers_->raise("loaded", stopOnHandlerError_);
    if (ok || !stopOnHandlerError_) isLoaded_ = true;
}

LoadResult DataStore::load() {
    const std::string where = "'" + filePath_.string() + "'";
    if (filePath_.empty()) {
        Log::warning("Data store: no file to load");
        return LoadResult::Missing;
    }
    if (writeBehind_) {
        flushSave();
        waitForWrites();
    }
    std::string error;
    int errorNumber = 0;
    auto text = readFile(filePath_, &error, &errorNumber);
    if (!text) {
        if (errorNumber == ENOENT) return LoadResult::Missing;
        Log::error("Cannot read database " + where + ": " + error);
        return LoadResult::ReadFailed;
    }
    if (!loadFileText(*text, &error)) {
        Log::error("Cannot load database " + where + ": " + error);
        return LoadResult::Unreadable;
    }
    return LoadResult::Loaded;
}

bool DataStore::loadFileText(std::string_view fileText, std::string* error) {
    Tables parsed;
    std::vector<std::string> warnings;
    if (!decodeInto(fileText, parsed, error, &warnings)) return false;
    logWarnings(warnings);
    replaceContent(std::move(parsed));
    raiseLoaded();
    return true;
}

bool DataStore::loadFromText(std::string_view json) {
    std::string error;
    Tables parsed;
    std::vector<std::string> warnings;
    if (!parseTables(json, parsed, &error, &warnings)) {
        Log::error("Cannot load database text: " + error);
        return false;
    }
    logWarnings(warnings);
    replaceContent(std::move(parsed));
    raiseLoaded();
    return true;
}

void DataStore::reloadInPlace() { raiseLoaded(); }

bool DataStore::save() {
    if (writeBehind_) {
        savePending_ = true;
        return true;
    }
    const std::string where = "'" + filePath_.string() + "'";
    if (filePath_.empty()) {
        Log::error("Cannot save database: no file");
        return false;
    }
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
    savedHandlers_->raise("saved", stopOnHandlerError_);
    return true;
}

void DataStore::setWriteBehind(bool on) {
    if (!on && writer_) writer_->wait();
    writeBehind_ = on;
}

bool DataStore::flushSave(bool force) {
    if (!savePending_ && !force) return false;
    if (filePath_.empty()) {
        Log::error("Cannot save database: no file");
        return false;
    }
    auto text = encode();
    if (!text) {
        Log::error("Cannot save database '" + filePath_.string() + "': text cannot be scrambled with key " +
                   std::to_string(settings_.encryptionKey));
        return false;
    }
    savePending_ = false;
    if (!writer_) writer_ = std::make_unique<BackgroundFileWriter>();
    writer_->submit(filePath_, std::move(*text));
    savedHandlers_->raise("saved", stopOnHandlerError_);
    return true;
}

bool DataStore::waitForWrites() {
    if (!writer_) return true;
    writer_->wait();
    return !writer_->status().lastFailed;
}

BackgroundFileWriter::Status DataStore::writeStatus() const {
    return writer_ ? writer_->status() : BackgroundFileWriter::Status{};
}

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
