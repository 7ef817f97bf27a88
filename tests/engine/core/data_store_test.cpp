/*
 * Checks the DataStore in memory: typed values under table, entry and name, the order of names,
 * and the JSON form. A name can hold one value of each kind. Reading with tryGet or has may add a
 * default value as a side effect, while peek only looks, so the tests inspect with peek or compare
 * toJson(true) before and after a step. The JSON tests then feed fromJson with good, doubtful and
 * broken text to pin what is kept, what is dropped with a warning and what is refused as a whole.
 */
#include "engine/core/data_store.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using engine::DataStore;
using IntList = std::vector<std::int32_t>;
using TextList = std::vector<std::string>;

class DataStoreValues : public ::testing::Test {
protected:
    // Creates table T and entry E. Defaults are added only inside an entry that exists, so without
    // this value the reads below would add nothing.
    void SetUp() override { store.add<std::int32_t>("T", "E", "anchor", 7); }

    // A read of a missing kind reports absent, leaves the default, then finds it.
    template <class T>
    void expectReadAddsDefault(const T& expected) {
        SCOPED_TRACE(typeid(T).name());
        // Starts out different from the kind's default, so the last read can be seen to overwrite
        // it with the stored T{}.
        T out = expected;
        EXPECT_FALSE(store.tryGet<T>("T", "E", "fresh", out));
        ASSERT_NE(store.peek<T>("T", "E", "fresh"), nullptr);
        EXPECT_EQ(*store.peek<T>("T", "E", "fresh"), T{});
        EXPECT_TRUE(store.has<T>("T", "E", "fresh"));
        EXPECT_TRUE(store.tryGet<T>("T", "E", "fresh", out));
        EXPECT_EQ(out, T{});
        // Takes the default away again so that has() meets a missing value too: it answers false
        // once, adds the default, and then answers true.
        store.removeValue("T", "E", "fresh");
        EXPECT_FALSE(store.has<T>("T", "E", "fresh")) << "has() also adds the default";
        EXPECT_TRUE(store.has<T>("T", "E", "fresh"));
        store.removeValue("T", "E", "fresh");
    }

    DataStore store;
};

TEST_F(DataStoreValues, ReadOfMissingValueAddsTheKindsDefault) {
    expectReadAddsDefault<std::int32_t>(5);
    expectReadAddsDefault<bool>(true);
    expectReadAddsDefault<float>(2.5f);
    expectReadAddsDefault<std::string>("x");
    expectReadAddsDefault<IntList>({1, 2});
    expectReadAddsDefault<TextList>({"a"});
    // The names added on the way are gone, since a name disappears with its last value.
    EXPECT_EQ(store.valueNames("T", "E"), (TextList{"anchor"}));
}

TEST_F(DataStoreValues, ReadOfAnotherKindAddsItsDefaultBesideTheValue) {
    std::string text = "untouched";
    // The name exists but holds an int. The read fails and leaves text alone, yet an empty string
    // now stands beside the 7.
    EXPECT_FALSE(store.tryGet<std::string>("T", "E", "anchor", text));
    EXPECT_EQ(text, "untouched");
    EXPECT_EQ(store.toJson(true), R"({"T":{"E":{"anchor":{"int":7,"string":""}}}})");
}

TEST_F(DataStoreValues, ReadWithMissingTableOrEntryAddsNothing) {
    const std::string before = store.toJson(true);
    std::int32_t out = 0;
    // With the entry or the table missing, a read creates neither, unlike add.
    EXPECT_FALSE(store.tryGet<std::int32_t>("T", "Other", "anchor", out));
    EXPECT_FALSE(store.has<bool>("Other", "E", "anchor"));
    EXPECT_EQ(store.toJson(true), before);
    EXPECT_FALSE(store.hasEntry("T", "Other"));
    EXPECT_FALSE(store.hasTable("Other"));
}

TEST_F(DataStoreValues, KindsUnderOneNameAreSeparate) {
    store.add<std::string>("T", "E", "anchor", "seven");
    store.add<TextList>("T", "E", "anchor", {"s", "e"});
    // The kind is part of the address: this changes the int and leaves the string and the list of
    // the same name alone.
    EXPECT_TRUE(store.replace<std::int32_t>("T", "E", "anchor", 8));
    std::int32_t i = 0;
    std::string s;
    TextList list;
    EXPECT_TRUE(store.tryGet("T", "E", "anchor", i));
    EXPECT_TRUE(store.tryGet("T", "E", "anchor", s));
    EXPECT_TRUE(store.tryGet("T", "E", "anchor", list));
    EXPECT_EQ(i, 8);
    EXPECT_EQ(s, "seven");
    EXPECT_EQ(list, (TextList{"s", "e"}));

    store.removeValue<std::string>("T", "E", "anchor");
    EXPECT_EQ(store.peek<std::string>("T", "E", "anchor"), nullptr);
    EXPECT_NE(store.peek<std::int32_t>("T", "E", "anchor"), nullptr);
    store.removeValue<std::int32_t>("T", "E", "anchor");
    store.removeValue<TextList>("T", "E", "anchor");
    EXPECT_TRUE(store.valueNames("T", "E").empty()) << "a name without values goes away";
}

TEST_F(DataStoreValues, ReplaceIsRefusedWithoutAValueOfThatKind) {
    const std::string before = store.toJson(true);
    // There is an int under this name but no float. Unlike a read, replace adds no default when it
    // finds nothing.
    EXPECT_FALSE(store.replace<float>("T", "E", "anchor", 1.0f));
    EXPECT_FALSE(store.replace<std::int32_t>("T", "E", "missing", 1));
    EXPECT_FALSE(store.replace<std::int32_t>("Nope", "E", "anchor", 1));
    EXPECT_EQ(store.toJson(true), before) << "a refused replace changes nothing";
}

TEST_F(DataStoreValues, AddingTheSameNameAndKindTwiceThrows) {
    // The refused add must leave the first value, 7, in place.
    EXPECT_THROW(store.add<std::int32_t>("T", "E", "anchor", 9), std::runtime_error);
    EXPECT_EQ(*store.peek<std::int32_t>("T", "E", "anchor"), 7);
    EXPECT_NO_THROW(store.add<float>("T", "E", "anchor", 9.0f));
    store.add<bool>("New", "Entry", "flag", true);  // creates table and entry
    EXPECT_TRUE(store.hasEntry("New", "Entry"));
}

TEST_F(DataStoreValues, NamesKeepInsertionOrder) {
    for (const char* name : {"zeta", "alpha", "mid"}) store.add<bool>("Ordered", name, "v", true);
    store.add<bool>("Alpha", "e", "v", true);
    EXPECT_EQ(store.entryNames("Ordered"), (TextList{"zeta", "alpha", "mid"}));
    EXPECT_EQ(store.tableNames(), (TextList{"T", "Ordered", "Alpha"}));

    EXPECT_TRUE(store.removeEntry("Ordered", "alpha"));
    EXPECT_FALSE(store.removeEntry("Ordered", "alpha"));
    // An entry that was removed and added again goes to the end and does not get its old place
    // back.
    store.add<bool>("Ordered", "alpha", "v", true);
    EXPECT_EQ(store.entryNames("Ordered"), (TextList{"zeta", "mid", "alpha"}));
    EXPECT_TRUE(store.entryNames("Missing").empty());

    EXPECT_TRUE(store.removeTable("Ordered"));
    EXPECT_FALSE(store.hasTable("Ordered"));
    EXPECT_FALSE(store.removeTable("Ordered"));
    store.clear();
    EXPECT_TRUE(store.tableNames().empty());
}

TEST_F(DataStoreValues, ManyNamesStayFoundAfterRemovals) {
    std::vector<std::string> expected;
    for (int i = 0; i < 30; ++i) {
        // As 7 and 30 share no factor, this gives thirty different names in mixed order: 0, 7, 14,
        // 21, 28, 5 and so on. Names in sorted order could hide a store that sorts them.
        std::string name = std::to_string((i * 7) % 30);
        name.insert(0, 1, 'n');
        store.add<std::int32_t>("Big", "Map", name, i);
        expected.push_back(name);
    }
    // These are the first, the third and the last name added, so removal is tried at both ends and
    // in between.
    for (const char* gone : {"n0", "n14", "n23"}) {
        store.removeValue("Big", "Map", gone);
        expected.erase(std::find(expected.begin(), expected.end(), gone));
    }
    store.add<std::int32_t>("Big", "Map", "n14", 99);
    expected.push_back("n14");
    EXPECT_EQ(store.valueNames("Big", "Map"), expected);
    for (const std::string& name : expected) EXPECT_NE(store.peek<std::int32_t>("Big", "Map", name), nullptr) << name;
    EXPECT_EQ(*store.peek<std::int32_t>("Big", "Map", "n14"), 99);
    EXPECT_EQ(store.peek<std::int32_t>("Big", "Map", "n0"), nullptr);
    // Takes the oldest name away until two of the 28 are left. Every removal shifts the rest
    // forward, and each remaining name must still be found at its new place.
    while (expected.size() > 2) {
        store.removeValue("Big", "Map", expected.front());
        expected.erase(expected.begin());
        for (const std::string& name : expected)
            ASSERT_NE(store.peek<std::int32_t>("Big", "Map", name), nullptr) << name << " of " << expected.size();
    }
    EXPECT_EQ(store.valueNames("Big", "Map"), expected);
}

// ---- JSON ----------------------------------------------------------------------

TEST(DataStoreJson, ReadsAndWritesTheFixedLayout) {
    // The levels are table, entry, name and kind, with the value inside the kind. A table without
    // entries is kept as {}. The text has no spaces, so it can be compared with the minified
    // output as it stands.
    const std::string text =
        R"({"ProgressionData":{"GameManager":{"Level":{"int":1},"Money":{"int":500}}},"Animals":{}})";
    DataStore store;
    std::string error;
    ASSERT_TRUE(store.fromJson(text, &error)) << error;
    EXPECT_EQ(store.toJson(true), text);
    EXPECT_EQ(*store.peek<std::int32_t>("ProgressionData", "GameManager", "Money"), 500);
    EXPECT_TRUE(store.hasTable("Animals"));
    EXPECT_EQ(store.tableNames(), (TextList{"ProgressionData", "Animals"}));
}

// Fills a store with edge cases for the JSON tests: the limits of int and float, negative zero,
// the smallest denormal, characters that need escaping, empty texts and lists, and one name,
// "max", holding two kinds.
void fill(DataStore& s) {
    s.add<std::int32_t>("Z", "e1", "min", std::numeric_limits<std::int32_t>::min());
    s.add<std::int32_t>("Z", "e1", "max", std::numeric_limits<std::int32_t>::max());
    s.add<bool>("Z", "e1", "max", true);
    s.add<float>("Z", "e1", "tenth", 0.1f);
    s.add<float>("Z", "e1", "negZero", -0.0f);
    s.add<float>("Z", "e1", "tiny", std::numeric_limits<float>::denorm_min());
    s.add<float>("Z", "e1", "huge", std::numeric_limits<float>::max());
    s.add<std::string>("Z", "e1", "text", "quote\" back\\ nl\n tab\t ctl\x01 \xC3\xA9 \xF0\x9F\x90\xB6");
    s.add<std::string>("Z", "e1", "empty", "");
    s.add<IntList>("Z", "e2", "ints", {-1, 0, 2147483647});
    s.add<IntList>("Z", "e2", "noInts", {});
    s.add<TextList>("Z", "e2", "texts", {"a", "", "\xE2\x82\xAC"});
    s.add<TextList>("Z", "e2", "noTexts", {});
    s.add<bool>("A", "first", "on", false);
    s.add<bool>("Empty", "x", "y", false);
    // Tables come into being with their first value, so removing the entry afterwards leaves a
    // table with nothing in it.
    s.removeEntry("Empty", "x");
}

TEST(DataStoreJson, RoundTripsEveryKindIndentedAndMinified) {
    DataStore original;
    fill(original);
    for (bool minified : {false, true}) {
        SCOPED_TRACE(minified ? "minified" : "indented");
        const std::string text = original.toJson(minified);
        // The stored text contains a line break too, but JSON writes that as \n. A raw line break
        // can therefore come only from the indentation.
        EXPECT_EQ(text.find('\n') == std::string::npos, minified);
        if (!minified) {
            // An entry sits two levels deep, so four spaces in front of it mean two for each
            // level.
            EXPECT_NE(text.find("\n    \"e1\": {\n"), std::string::npos) << text;
        }
        DataStore copy;
        std::string error;
        ASSERT_TRUE(copy.fromJson(text, &error)) << error << "\n" << text;
        EXPECT_EQ(copy.toJson(minified), text);
        EXPECT_EQ(copy.tableNames(), (TextList{"Z", "A", "Empty"}));
        EXPECT_EQ(copy.valueNames("Z", "e1"), original.valueNames("Z", "e1"));
        for (const char* name : {"tenth", "negZero", "tiny", "huge"}) {
            const float a = *original.peek<float>("Z", "e1", name), b = *copy.peek<float>("Z", "e1", name);
            EXPECT_EQ(a, b) << name;
            // Needed beside the comparison above because -0.0f == 0.0f holds: a lost sign would
            // pass unnoticed.
            EXPECT_EQ(std::signbit(a), std::signbit(b)) << name;
        }
        EXPECT_EQ(*copy.peek<std::string>("Z", "e1", "text"), *original.peek<std::string>("Z", "e1", "text"));
        EXPECT_EQ(*copy.peek<std::int32_t>("Z", "e1", "min"), std::numeric_limits<std::int32_t>::min());
        EXPECT_EQ(*copy.peek<IntList>("Z", "e2", "ints"), (IntList{-1, 0, 2147483647}));
        EXPECT_EQ(*copy.peek<TextList>("Z", "e2", "texts"), (TextList{"a", "", "\xE2\x82\xAC"}));
        EXPECT_NE(copy.peek<IntList>("Z", "e2", "noInts"), nullptr);
        EXPECT_TRUE(copy.peek<bool>("Z", "e1", "max") && *copy.peek<bool>("Z", "e1", "max"));
    }
}

TEST(DataStoreJson, AcceptsLenientButExactForms) {
    DataStore store;
    std::string error;
    ASSERT_TRUE(store.fromJson("\xEF\xBB\xBF" R"( { "T" : { "E" : { "f" : { "float" : 2 }, "n": {"float": null},
        "e": {}, "g": {"float": -1.5E+2}, "s": {"string": "a\/b\u00e9\uD83D\udc36\b\f\r\u0000"} } } } )", &error))
        << error;
    EXPECT_EQ(*store.peek<float>("T", "E", "f"), 2.0f);
    EXPECT_EQ(*store.peek<float>("T", "E", "g"), -150.0f);
    EXPECT_TRUE(std::isnan(*store.peek<float>("T", "E", "n")));
    // The length is given because the text ends in a zero byte, at which a plain literal would
    // stop: 3 bytes for a/b, 2 and 4 for the two escaped characters, and 4 controls make 13.
    EXPECT_EQ(*store.peek<std::string>("T", "E", "s"), std::string("a/b\xC3\xA9\xF0\x9F\x90\xB6\b\f\r\0", 13));
    EXPECT_TRUE(store.valueNames("T", "E") == (TextList{"f", "n", "g", "s"})) << "an empty kind object holds nothing";
}

// The JSON form of `text` as a string value, quotes included.
std::string jsonStringOf(const std::string& text) {
    DataStore store;
    store.add<std::string>("T", "E", "v", text);
    const std::string json = store.toJson(true);
    const std::string prefix = R"({"T":{"E":{"v":{"string":)";
    // Cuts off the prefix and the four closing braces that match its four opening ones. The text a
    // comes back as "a" with its quotes.
    return json.substr(prefix.size(), json.size() - prefix.size() - 4);
}

TEST(DataStoreJson, LongStringsAreWrittenAndReadLikeTheirShortPieces) {
    // Pieces shorter than eight bytes take the byte-wise paths; a whole text, however
    // long, must be written as its pieces' forms joined and read back as itself.
    struct Case {
        std::string what;
        std::vector<std::string> pieces;
        // False for text that is not UTF-8. The written form is still compared, but reading it
        // back cannot give the same bytes.
        bool valid = true;
    };
    std::vector<Case> cases = {
        {"empty", {}},
        {"quotes, backslashes, controls",
         {"say ", "\"", "hi", "\"", " C:", "\\", "dir", "\n", "\t", "\x01", "\x1F", "\x7F"}},
        {"nul", {"before", std::string(1, '\0'), "after"}},
        {"2-byte", {"Gr", "\xC3\xB6", "\xC3\x9F", "e ", "\xC3\xA9", "t", "\xC3\xA9"}},
        {"3-byte", {"\xE2\x82\xAC", " 5 ", "\xE6\x97\xA5", "\xE6\x9C\xAC", " text"}},
        {"4-byte", {"dog ", "\xF0\x9F\x90\xB6", " cat ", "\xF0\x9F\x90\xB1"}},
        {"malformed", {"ok", "\xFF", "then", "\xC3", "x", "\xED\xA0\x80"}, false},
    };
    const std::string letters = "AdoptionCandidateIndexes";
    const std::string specials[] = {"\"", "\\", std::string(1, '\0'), "\x1F", "\xC3\xA9"};
    // Lengths just below, at and just above 8 and 16, where code that handles eight bytes at a
    // time changes over to its remainder.
    for (std::size_t length : {7, 8, 9, 15, 16, 17}) {
        Case plain{"ascii " + std::to_string(length), {}};
        for (std::size_t i = 0; i < length; ++i) plain.pieces.push_back(letters.substr(i, 1));
        cases.push_back(plain);
        for (const std::string& special : specials) {
            // For length 17 these are positions 8 and 16: the first byte of the second block of
            // eight, and the single byte left after two blocks.
            for (std::size_t at : {length / 2, length - 1}) {  // one special byte among plain ones
                Case c = plain;
                // The cast keeps bytes above 127 from showing as negative numbers where char is
                // signed; C3 is given as 195.
                c.what += " with byte " + std::to_string(static_cast<unsigned char>(special[0])) + " at " +
                          std::to_string(at);
                c.pieces[at] = special;
                cases.push_back(c);
            }
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text, joined;
        for (const std::string& piece : c.pieces) {
            text += piece;
            const std::string form = jsonStringOf(piece);
            // Drops the quotes around the piece, so that the joined forms can be set into a single
            // pair.
            joined += form.substr(1, form.size() - 2);
        }
        // The whole must match its pieces written alone, so a special byte may not change how its
        // neighbours are written.
        EXPECT_EQ(jsonStringOf(text), "\"" + joined + "\"");
        if (!c.valid) continue;
        DataStore store, copy;
        store.add<std::string>("T", "E", "v", text);
        for (bool minified : {true, false}) {
            std::string error;
            ASSERT_TRUE(copy.fromJson(store.toJson(minified), &error)) << error;
            EXPECT_EQ(*copy.peek<std::string>("T", "E", "v"), text);
        }
    }
}

TEST(DataStoreJson, NonFiniteFloatsAndBadUtf8StillWriteParsableText) {
    DataStore store;
    store.add<float>("T", "E", "inf", std::numeric_limits<float>::infinity());
    // The literal is split because a hex escape takes in every hex digit that follows, and b is
    // one.
    store.add<std::string>("T", "E", "bad", "a\xFF" "b\xC3");
    DataStore copy;
    std::string error;
    ASSERT_TRUE(copy.fromJson(store.toJson(true), &error)) << error;
    // Every bad byte turns into EF BF BD, the UTF-8 form of the replacement character U+FFFD, and
    // the good letters around it stay.
    EXPECT_EQ(*copy.peek<std::string>("T", "E", "bad"), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
    // JSON has no number for infinity, so the value survives as a float but comes back as NaN.
    EXPECT_TRUE(std::isnan(*copy.peek<float>("T", "E", "inf")));
}

TEST(DataStoreJson, RejectsMalformedTextAndKeepsContent) {
    // Two sorts of fault: broken JSON, such as a leading zero, a raw tab in a string, a lone
    // surrogate or half a byte order mark, and sound JSON of the wrong shape, such as an unknown
    // kind or 1.0 in an int list. Either one refuses the whole text.
    const char* cases[] = {
        "",
        "{\"T\":",
        "{} trailing",
        "[]",
        "5",
        R"({"T":5})",
        R"({"T":{"E":[]}})",
        R"({"T":{"E":{"v":3}}})",
        R"({"T":{"E":{"v":{"long":1}}}})",
        R"({"T":{"E":{"v":{"int":"1"}}}})",
        R"({"T":{"E":{"v":{"int":1.5}}}})",
        R"({"T":{"E":{"v":{"int":{}}}}})",
        R"({"T":{"E":{"v":{"bool":0}}}})",
        R"({"T":{"E":{"v":{"float":"1"}}}})",
        R"({"T":{"E":{"v":{"string":["a"]}}}})",
        R"({"T":{"E":{"v":{"intList":[1,"2"]}}}})",
        R"({"T":{"E":{"v":{"intList":[1.0]}}}})",
        R"({"T":{"E":{"v":{"intList":[[1]]}}}})",
        R"({"T":{"E":{"v":{"intList":5}}}})",
        R"({"T":{"E":{"v":{"stringList":[1]}}}})",
        R"({"T":{"E":{"v":{"stringList":[{}]}}}})",
        "{\"T\":{\"E\":{\"v\":{\"string\":\"\xFF\"}}}}",
        "{\"T\":{\"E\":{\"v\":{\"string\":\"tab\tinside\"}}}}",
        R"({"T":{"E":{"v":{"string":"\ud800"}}}})",
        R"({"T":{"E":{"v":{"string":"\udc36"}}}})",
        R"({"T":{"E":{"v":{"string":"\x41"}}}})",
        R"({"T":{"E":{"v":{"string":"open}}}})",
        R"({"T":{"E":{"v":{"int":01}}}})",
        R"({"T":{"E":{"v":{"int":-}}}})",
        R"({"T":{"E":{"v":{"bool":tru}}}})",
        R"({"T" {}})",
        R"({"T":{},})",
        "\xEF\xBB{}",
    };
    DataStore store;
    fill(store);
    const std::string before = store.toJson(true);
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(store.fromJson(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        // Some texts go wrong only at their end, as {"T":{},} does, so nothing may be replaced
        // before all of the text has been read.
        EXPECT_EQ(store.toJson(true), before) << text;
    }
}

TEST(DataStoreJson, ValuesThatCannotBeHeldAreReadAsMissingAlone) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The numbers lie just past what the kinds hold: 2147483648 is one above the largest int, and
    // 1e39 is beyond the float limit of about 3.4e38. One bad element drops its whole list. An
    // entry that loses all its values stays as {}, while an entry or table given as null is left
    // out. A kind given three times stays dropped; the third does not count as a first.
    const Case cases[] = {
        {R"({"T":{"E":{"v":{"int":2147483648},"w":{"int":1}}}})", R"({"T":{"E":{"w":{"int":1}}}})"},
        {R"({"T":{"E":{"v":{"int":-2147483649,"bool":true}}}})", R"({"T":{"E":{"v":{"bool":true}}}})"},
        {R"({"T":{"E":{"v":{"int":99999999999999999999}}}})", R"({"T":{"E":{}}})"},
        {R"({"T":{"E":{"v":{"float":1e39}},"F":{"v":{"float":-1e400}}}})", R"({"T":{"E":{},"F":{}}})"},
        {R"({"T":{"E":{"v":{"string":null},"w":{"bool":null},"x":{"int":null}}}})", R"({"T":{"E":{}}})"},
        {R"({"T":{"E":{"v":null,"w":{"int":2}}}})", R"({"T":{"E":{"w":{"int":2}}}})"},
        {R"({"T":{"E":null,"F":{}},"U":null})", R"({"T":{"F":{}}})"},
        {R"({"T":{"E":{"v":{"intList":[1,4294967296,2]},"w":{"stringList":["a",null]},"x":{"intList":[3]}}}})",
         R"({"T":{"E":{"x":{"intList":[3]}}}})"},
        // Given twice: tables and entries are merged, a kind given twice is trusted in neither form.
        {R"({"T":{"E":{"a":{"int":1}}},"T":{"E":{"b":{"int":2}},"F":{}}})",
         R"({"T":{"E":{"a":{"int":1},"b":{"int":2}},"F":{}}})"},
        {R"({"T":{"E":{"v":{"int":1},"v":{"bool":true}}}})", R"({"T":{"E":{"v":{"int":1,"bool":true}}}})"},
        {R"({"T":{"E":{"v":{"int":1,"int":2,"int":3},"w":{"int":4}}}})", R"({"T":{"E":{"w":{"int":4}}}})"},
        {R"({"T":{"E":{"v":{"intList":[1]},"v":{"intList":[2]}}}})", R"({"T":{"E":{}}})"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        DataStore store;
        std::string error;
        ASSERT_TRUE(store.fromJson(c.text, &error)) << c.text << ": " << error;
        EXPECT_EQ(store.toJson(true), c.expected) << c.text;
        // Even the cases where merging lost nothing have to warn, but none may log an error, since
        // the load as a whole succeeds.
        EXPECT_GE(log.count(engine::LogLevel::Warning), 1) << c.text;
        EXPECT_EQ(log.count(engine::LogLevel::Error), 0) << c.text;
    }
    // The warning names the value, and a flood of bad values logs a bounded number of lines.
    engine::LogCapture log;
    DataStore store;
    ASSERT_TRUE(store.fromJson(R"({"Progress":{"Player":{"Money":{"int":null}}}})"));
    EXPECT_TRUE(log.contains("table \"Progress\", entry \"Player\", value \"Money\"", engine::LogLevel::Warning));
    std::string flood = R"({"T":{"E":{)";
    // Puts a comma before every name but the first, giving a thousand nulls, each of which would
    // deserve a warning of its own.
    for (int i = 0; i < 1000; ++i) flood += (i ? ",\"" : "\"") + std::to_string(i) + R"(":{"int":null})";
    flood += "}}}";
    log.clear();
    ASSERT_TRUE(store.fromJson(flood));
    EXPECT_LE(log.count(engine::LogLevel::Warning), 25);
}

TEST(DataStoreJson, ErrorNamesWhereTheShapeIsWrong) {
    DataStore store;
    std::string error;
    // The text fails on a string given for an int, and the message has to name the table, the
    // entry and the value, so that the place can be found in a large file.
    EXPECT_FALSE(store.fromJson(R"({"Animals":{"Dog":{"Age":{"int":"old"}}}})", &error));
    EXPECT_NE(error.find("Animals"), std::string::npos) << error;
    EXPECT_NE(error.find("Dog"), std::string::npos) << error;
    EXPECT_NE(error.find("Age"), std::string::npos) << error;
}

}  // namespace
