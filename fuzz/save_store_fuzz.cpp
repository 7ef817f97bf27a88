// The store's operations in any order on a few names, checked against a plain
// model; then the content must go through its file form unchanged.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/data_store.h"
#include "engine/core/log.h"

namespace {

void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "save_store_fuzz: %s\n", what);
        std::abort();
    }
}

// Reads the input a byte at a time; zeros once it runs out.
class Input {
public:
    // Keeps the pointer without copying, so the bytes must outlive the reader.
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool more() const { return pos_ < size_; }
    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::int32_t int32() {
        std::uint32_t v = 0;
        // The first byte ends up highest: 0, 0, 1, 2 give 258. The shifting is done unsigned, so a
        // high first byte cannot overflow; the cast then yields a negative number.
        for (int i = 0; i < 4; ++i) v = v << 8 | byte();
        return static_cast<std::int32_t>(v);
    }
    std::string text() {
        // Lengths run from 0 to 11: a length byte of 14 gives 2 characters. Past the end of the
        // input the characters are zero bytes, which the store has to carry as well.
        const std::size_t n = byte() % 12;
        std::string s;
        for (std::size_t i = 0; i < n; ++i) s += static_cast<char>(byte());
        return s;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Few names, so that random steps often meet the same key again. The accents, quotes, backslash,
// emoji and empty name exercise escaping in the file form.
const char* const kTables[] = {"ProgressionData", "Animals", "T\xC3\xA9"};
const char* const kEntries[] = {"GameManager", "1", "", "\"q\""};
const char* const kValues[] = {"Money", "Level", "v\\", "\xF0\x9F\x90\xB6"};

// The model: value names by (table, entry) with the integer and the text kind.
using Key = std::tuple<std::string, std::string, std::string>;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setEchoEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    engine::DataStore store;
    std::map<Key, std::int32_t> ints;
    std::map<Key, std::string> texts;
    int steps = 0;
    // The cap bounds the work for one long input. A step begun on the last bytes is finished with
    // zeros.
    while (in.more() && steps++ < 200) {
        const std::uint8_t op = in.byte();
        // Braces evaluate from left to right, so the three bytes always choose table, entry and
        // value in that order and an input replays the same way. Bytes 4, 5, 6 choose "Animals",
        // "1" and "v\\".
        const Key key{kTables[in.byte() % 3], kEntries[in.byte() % 4], kValues[in.byte() % 4]};
        const std::string& t = std::get<0>(key);
        const std::string& e = std::get<1>(key);
        const std::string& v = std::get<2>(key);
        switch (op % 8) {
            case 0: {
                const std::int32_t x = in.int32();
                // Integers and texts are modelled apart: a text under the same key does not stop
                // an integer from being added, but a second integer must throw and leave the first
                // value in place.
                if (ints.count(key)) {
                    bool threw = false;
                    try {
                        store.add<std::int32_t>(t, e, v, x);
                    } catch (const std::runtime_error&) {
                        threw = true;
                    }
                    check(threw, "a second value of a kind was added");
                } else {
                    store.add<std::int32_t>(t, e, v, x);
                    ints[key] = x;
                }
                break;
            }
            case 1: {
                const std::string x = in.text();
                // Replace must report true exactly when the model has a text here, and must not
                // create one otherwise; the model therefore changes only for a known key.
                check(store.replace<std::string>(t, e, v, x) == (texts.count(key) > 0), "replace");
                if (texts.count(key)) texts[key] = x;
                break;
            }
            case 2: {
                const std::string x = in.text();
                // Adds only when the model has no text, because an exception for a duplicate would
                // not be caught here.
                if (!texts.count(key)) {
                    store.add<std::string>(t, e, v, x);
                    texts[key] = x;
                }
                break;
            }
            case 3: {
                std::int32_t out = 0;
                // A miss can change the store. The model has to take over the 0 below, or a later
                // add of this key would throw where the model expects success.
                const bool found = store.tryGet<std::int32_t>(t, e, v, out);
                check(found == (ints.count(key) > 0), "tryGet found what the model lacks, or missed it");
                if (found) check(out == ints[key], "tryGet value");
                // A miss on an existing entry leaves the empty default behind.
                if (!found && store.hasEntry(t, e)) ints[key] = 0;
                break;
            }
            case 4:
                // Without a type both kinds go; the typed removal in the next case must leave the
                // text alone.
                store.removeValue(t, e, v);
                ints.erase(key);
                texts.erase(key);
                break;
            case 5:
                store.removeValue<std::int32_t>(t, e, v);
                ints.erase(key);
                break;
            case 6:
                // Removing an entry drops all its values of both kinds, so the model erases by
                // table and entry and ignores the value name.
                if (store.removeEntry(t, e)) {
                    std::erase_if(ints, [&](const auto& kv) { return std::get<0>(kv.first) == t && std::get<1>(kv.first) == e; });
                    std::erase_if(texts, [&](const auto& kv) { return std::get<0>(kv.first) == t && std::get<1>(kv.first) == e; });
                }
                break;
            default: {
                // Unlike tryGet above, a peek that misses is expected to leave nothing behind, so
                // the model stays as it is.
                const std::string* x = store.peek<std::string>(t, e, v);
                check((x != nullptr) == (texts.count(key) > 0), "peek");
                if (x) check(*x == texts[key], "peek value");
            }
        }
    }
    // Walks the whole model, so an integer lost through a step on another key is noticed even if
    // no later step read it.
    for (const auto& [key, x] : ints) {
        const auto* got = store.peek<std::int32_t>(std::get<0>(key), std::get<1>(key), std::get<2>(key));
        check(got && *got == x, "an integer of the model is not in the store");
    }
    // Through the file form and back, plain and scrambled.
    for (bool scrambled : {false, true}) {
        engine::StoreSettings s;
        s.compressJson = s.encryption = scrambled;
        s.encryptionKey = 679;
        // Only the settings change between the rounds; the content stays. The copy gets the same
        // settings, as it has to read the text in the form it was written.
        store.setSettings(s);
        const auto text = store.encode();
        check(text.has_value(), "the content cannot be encoded");
        engine::DataStore copy;
        copy.setSettings(s);
        std::string error;
        check(copy.decode(*text, &error), "the file form does not decode");
        check(copy.toJson(true) == store.toJson(true), "the content changed through the file form");
    }
    return 0;
}
