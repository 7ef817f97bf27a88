/*
 * Pins down the results of the It helpers, and for many failures also the exception type and exact
 * message. Many of the tests walk a small table of cases, so a new case usually means a new row.
 * The random tests seed the global generator and repeat the expected draws on a second generator
 * with the same seed, which fixes the kind and number of draws as well as the outcome. The scene
 * tests at the end need the game state reset around them and a headless driver that steps the
 * frames.
 */
#include "game/core/It.h"

#include "../GameFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

// The values are out of order, one is negative, and Happy and Joyful share 2, which gives the enum
// tests something to sort, a sign to read and a duplicate to drop. Calm is 0 and so equals a
// value-initialized Mood.
enum class Mood { Calm = 0, Happy = 2, Grumpy = -1, Joyful = 2 };

}  // namespace

// The unnamed namespace is closed before this and reopened after it, because an explicit
// specialization must stand in a namespace that encloses the primary template.
template <>
struct ItNamespace::EnumNames<Mood> {
    // Happy comes before Joyful, and the log test expects the text "Happy" for their common value
    // 2.
    static constexpr std::pair<Mood, const char*> values[] = {
        {Mood::Calm, "Calm"}, {Mood::Happy, "Happy"}, {Mood::Grumpy, "Grumpy"}, {Mood::Joyful, "Joyful"}};
};

namespace {

using ItNamespace::It;
using engine::Color;
using engine::Vector2;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

// Both the global generator and the reference generators start from this seed, so the two sides of
// a comparison stay in step.
constexpr std::uint64_t kSeed = 1234;

// Expects `call` to throw E whose message is exactly `message`.
template <class E, class F>
void expectThrowMessage(F&& call, const std::string& message) {
    // E is caught by reference, so a type derived from it is accepted too. An exception of an
    // unrelated type passes through and fails the test as uncaught.
    try {
        call();
        ADD_FAILURE() << "no exception, expected: " << message;
    } catch (const E& error) {
        EXPECT_EQ(message, error.what());
    }
}

// A scene-like object that engine::Ref can track.
struct Thing {
    // The token is shared, so a Ref can still ask it after the object has gone. A test clears its
    // alive flag to act out destruction while the Thing itself stays in memory.
    std::shared_ptr<engine::LifeToken> token = std::make_shared<engine::LifeToken>();
    std::shared_ptr<engine::LifeToken> lifeToken() const { return token; }
};

// Its one text form is the ToString member, and ToLog is expected to return that text.
struct Named {
    std::string ToString() const { return "named"; }
};

// ---- Vectors and colours ---------------------------------------------------

TEST(ItVectorTest, ComponentReplacementAndConversion) {
    // The three components differ, so a helper that changed or copied the wrong one would show up
    // in the comparison.
    Vector3 v{1.f, 2.f, 3.f};
    EXPECT_EQ((Vector3{9.f, 2.f, 3.f}), It::WithX(v, 9.f));
    EXPECT_EQ((Vector3{1.f, 9.f, 3.f}), It::WithY(v, 9.f));
    EXPECT_EQ((Vector3{1.f, 2.f, 9.f}), It::WithZ(v, 9.f));
    EXPECT_EQ((Vector2{9.f, 2.f}), It::WithX(Vector2{1.f, 2.f}, 9.f));
    EXPECT_EQ((Vector2{1.f, 9.f}), It::WithY(Vector2{1.f, 2.f}, 9.f));
    EXPECT_EQ((Vector2{1.f, 2.f}), It::ToVector2(v));
    EXPECT_EQ((Vector3{1.f, 2.f, 0.f}), It::ToVector3(Vector2{1.f, 2.f}));
}

TEST(ItColorTest, TransparencyIsClamped) {
    // The starting alpha of 0.8 differs from the results expected below, so returning the colour
    // unchanged can't pass.
    Color c{0.1f, 0.2f, 0.3f, 0.8f};
    EXPECT_EQ((Color{0.1f, 0.2f, 0.3f, 0.f}), It::AsTransparent(c));
    EXPECT_EQ((Color{0.1f, 0.2f, 0.3f, 0.4f}), It::WithTransparency(c, 0.4f));
    // Out-of-range alpha goes to the nearest end: 7 becomes 1 and -2 becomes 0.
    EXPECT_EQ(1.f, It::WithTransparency(c, 7.f).a);
    EXPECT_EQ(0.f, It::WithTransparency(c, -2.f).a);
}

TEST(ItColorTest, HexStringRoundsHalfToEvenAndClamps) {
    // k + 0.5 over 255 lands exactly on a tie after × 255 for these k.
    const float tie0 = 0.5f / 255.f;
    const float tie2 = 2.5f / 255.f;
    // If float rounding moved these products off the tie, the tie row below would prove nothing,
    // so the test stops here instead of going on.
    ASSERT_EQ(0.5f, tie0 * 255.f);
    ASSERT_EQ(2.5f, tie2 * 255.f);
    // Rounding half up would also turn 127.5 into 128; the row with 0.5 -> 0 and 2.5 -> 2 is what
    // tells the two rules apart. It also needs the leading zero in "02". In the last row 2 and 1.5
    // clamp to ff, -1 clamps to 00, and 0.0627451 x 255 is about 16, hex 10.
    struct Case {
        Color color;
        const char* rgb;
        const char* rgba;
    } cases[] = {
        {Color::white, "#ffffff", "#ffffffff"},
        {Color::clear, "#000000", "#00000000"},
        {{0.5f, 0.25f, 1.f, 0.5f}, "#8040ff", "#8040ff80"},  // 127.5 -> 128, 63.75 -> 64
        {{tie0, tie2, 0.f, tie2}, "#000200", "#00020002"},   // 0.5 -> 0, 2.5 -> 2
        {{2.f, -1.f, 0.0627451f, 1.5f}, "#ff0010", "#ff0010ff"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.rgb, It::ToHexString(c.color));
        EXPECT_EQ(c.rgba, It::ToHexStringWithAlpha(c.color));
    }
}

// ---- Null and default tests ------------------------------------------------

TEST(ItNullTest, ReferenceLikeValues) {
    int number = 3;
    const int* none = nullptr;
    EXPECT_TRUE(It::IsNull(none));
    EXPECT_TRUE(It::IsNone(nullptr));
    EXPECT_TRUE(It::IsNotNull(&number));
    EXPECT_TRUE(It::IsNull(std::optional<int>{}));
    // An optional is judged by whether it holds something, not by what it holds, so a stored 0 is
    // still there.
    EXPECT_TRUE(It::IsSome(std::optional<int>{0}));
    EXPECT_TRUE(It::IsNull(std::shared_ptr<int>{}));
    EXPECT_TRUE(It::IsNull(std::function<void()>{}));
    // Plain values are never null, even when they are zero or empty.
    EXPECT_FALSE(It::IsNull(0));
    EXPECT_FALSE(It::IsNull(std::string{}));
    EXPECT_FALSE(It::IsNull(Vector3::zero));
}

// IsNull asks whether the Ref points at anything, while ToLog also looks at whether the target is
// alive. After destruction the two disagree, so IsNull can't serve as a check that the target may
// still be used.
TEST(ItNullTest, DestroyedTargetIsStillReferenced) {
    Thing thing;
    engine::Ref<Thing> ref(&thing);
    EXPECT_TRUE(It::IsNull(engine::Ref<Thing>{}));
    EXPECT_FALSE(It::IsNull(ref));
    // The address changes from run to run, so the text can only be checked for not being "(null)".
    EXPECT_NE("(null)", It::ToLog(ref));  // no text form: shows the address
    thing.token->alive = false;
    EXPECT_FALSE(It::IsNull(ref));
    EXPECT_EQ("(null)", It::ToLog(ref));  // but it has nothing left to print
}

TEST(ItNullTest, DefaultValues) {
    EXPECT_TRUE(It::IsDefault(0));
    EXPECT_TRUE(It::IsDefault(false));
    EXPECT_TRUE(It::IsDefault(0.f));
    EXPECT_TRUE(It::IsDefault(std::string{}));
    EXPECT_TRUE(It::IsDefault(Vector3{}));
    // Calm is the default because its value is 0, not because it is the smallest; Grumpy is
    // smaller.
    EXPECT_TRUE(It::IsDefault(Mood::Calm));
    EXPECT_TRUE(It::IsDefault(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(It::IsNotDefault(Vector3::up));
    EXPECT_TRUE(It::IsNotDefault(Mood::Happy));
    // A plain 0 is a default value, but an optional holding 0 is not: its default is to hold
    // nothing.
    EXPECT_TRUE(It::IsNotDefault(std::optional<int>{0}));
}

TEST(ItNumberTest, SignTests) {
    EXPECT_TRUE(It::IsPositive(1));
    EXPECT_FALSE(It::IsPositive(0));
    EXPECT_TRUE(It::IsNegative(-0.5f));
    // Negative zero compares equal to zero, so it counts as zero and not as negative, whatever its
    // sign bit says.
    EXPECT_FALSE(It::IsNegative(-0.f));
    EXPECT_TRUE(It::IsZero(-0.f));
    // Zero is tested exactly, without a tolerance, so even 1e-30 is not zero.
    EXPECT_FALSE(It::IsZero(1e-30f));
}

// ---- Text tests --------------------------------------------------------------

TEST(ItTextTest, NullEmptyAndWhiteSpace) {
    // The row of blanks separates the two questions: such text is not empty, yet it has nothing
    // but white space.
    struct Case {
        std::optional<std::string> text;
        bool nullOrEmpty;
        bool nullOrWhiteSpace;
    } cases[] = {
        {std::nullopt, true, true}, {"", true, true},    {" \t\r\n\v\f", false, true},
        {" x ", false, false},      {"x", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.value_or("<absent>"));
        EXPECT_EQ(c.nullOrEmpty, It::IsNullOrEmpty(c.text));
        EXPECT_EQ(c.nullOrWhiteSpace, It::IsNullOrWhiteSpace(c.text));
        EXPECT_EQ(!c.nullOrWhiteSpace, It::IsNotNullOrWhiteSpace(c.text));
        // The same rows are run again through a raw pointer, with null in place of the absent
        // text. The pointer stays valid because the string lives in the table.
        const char* raw = c.text ? c.text->c_str() : nullptr;
        EXPECT_EQ(c.nullOrEmpty, It::IsNullOrEmpty(raw));
        EXPECT_EQ(c.nullOrWhiteSpace, It::IsNullOrWhiteSpace(raw));
    }
    std::string plain = "  ";
    EXPECT_FALSE(It::IsNullOrEmpty(plain));
    EXPECT_TRUE(It::IsNullOrWhiteSpace(plain));
}

// ---- Sequence tests ----------------------------------------------------------

TEST(ItSequenceTest, PresenceAndEmptiness) {
    const std::vector<int> empty;
    const std::vector<int> two{4, 5};
    const std::vector<int>* none = nullptr;
    EXPECT_FALSE(It::IsAny(empty));
    EXPECT_TRUE(It::IsAny(two));
    // A pointer to a sequence is accepted in place of the sequence and is looked through to its
    // elements.
    EXPECT_TRUE(It::IsAny(&two));
    EXPECT_FALSE(It::IsAny(none));
    EXPECT_TRUE(It::IsEmpty(empty));
    EXPECT_FALSE(It::IsEmpty(&two));
    // A null sequence gets three different answers: IsAny says false, IsEmpty throws and
    // IsNullOrEmpty says true. Replacing !IsAny by IsEmpty would therefore bring in an exception
    // where the pointer can be null.
    expectThrowMessage<std::invalid_argument>([&] { It::IsEmpty(none); }, "Source can't be null");
    EXPECT_TRUE(It::IsNullOrEmpty(none));
    EXPECT_TRUE(It::IsNullOrEmpty(&empty));
    EXPECT_FALSE(It::IsNullOrEmpty(std::list<int>{1}));
    // Any forward range counts, views included.
    EXPECT_FALSE(It::IsAny(std::span<const int>(two).first(0)));
}

TEST(ItSequenceTest, Indexes) {
    const std::vector<int> three{1, 2, 3};
    EXPECT_EQ(2, It::LastIndex(three));
    // An empty sequence gives -1, so the result has to be signed. IsLastIndex then agrees with -1
    // for an empty sequence, which means that a true answer alone doesn't make the index usable.
    EXPECT_EQ(-1, It::LastIndex(std::vector<int>{}));
    EXPECT_TRUE(It::IsLastIndex(three, 2));
    EXPECT_FALSE(It::IsLastIndex(three, 3));
    EXPECT_TRUE(It::IsLastIndex(std::vector<int>{}, -1));
    const int inRange[] = {0, 2};
    // Valid indexes run from 0 to size - 1, so for three elements 3 is already outside.
    const int outOfRange[] = {-1, 3};
    for (int i : inRange) EXPECT_TRUE(It::IsInRangeOf(i, three)) << i;
    for (int i : outOfRange) EXPECT_FALSE(It::IsInRangeOf(i, three)) << i;
}

TEST(ItRangeTest, InclusiveFlags) {
    // Each flag decides about its own end alone. 10 drops out when maxInclusive is false and 0
    // when minInclusive is false, while 5 stays in with both false, and -0.1 and 10.1 stay out
    // with both true.
    struct Case {
        float value;
        bool minInclusive;
        bool maxInclusive;
        bool expected;
    } cases[] = {
        {10.f, true, true, true},  {10.f, true, false, false}, {0.f, true, true, true},
        {0.f, false, true, false}, {5.f, false, false, true},  {-0.1f, true, true, false},
        {10.1f, true, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, It::IsInRange(c.value, 0.f, 10.f, c.minInclusive, c.maxInclusive))
            << c.value << " " << c.minInclusive << c.maxInclusive;
    // With the flags left out, the upper bound itself is in range.
    EXPECT_TRUE(It::IsInRange(10, 0, 10));
    EXPECT_FALSE(It::IsInRange(10, 0, 10, true, false));
    // Equal bounds are an error rather than a range of one value.
    expectThrowMessage<std::invalid_argument>([] { It::IsInRange(1, 2, 2); },
                                              "Min parameter can't be greater or equal to max parameter!");
}

// ---- Parsing -----------------------------------------------------------------

TEST(ItParseTest, Bool) {
    struct Case {
        const char* text;
        bool ok;
        bool value;
    } cases[] = {
        {"true", true, true}, {" FALSE\n", true, false}, {"TrUe", true, true},
        {"1", false, false},  {"yes", false, false},     {"", false, false},
    };
    for (const Case& c : cases) {
        // Starting from true shows that a failed TryParseBool writes false and doesn't leave the
        // caller's variable as it was.
        bool value = true;
        EXPECT_EQ(c.ok, It::TryParseBool(c.text, value)) << c.text;
        EXPECT_EQ(c.value, value) << c.text;
        if (c.ok) {
            EXPECT_EQ(c.value, It::ParseBool(c.text));
        } else {
            EXPECT_THROW(It::ParseBool(c.text), std::invalid_argument) << c.text;
        }
    }
}

TEST(ItParseTest, Int) {
    // TryParseInt answers false for both kinds of failure; only ParseInt tells them apart, with
    // invalid_argument for malformed text and out_of_range for a number that doesn't fit.
    enum Outcome { Ok, Format, Overflow };
    struct Case {
        const char* text;
        Outcome outcome;
        int value;
    } cases[] = {
        {"42", Ok, 42},           {"  -17 ", Ok, -17},           {"+8", Ok, 8},
        {"2147483647", Ok, INT_MAX}, {"-2147483648", Ok, INT_MIN}, {"2147483648", Overflow, 0},
        {"-99999999999999999999999", Overflow, 0}, {"", Format, 0}, {"-", Format, 0},
        {"+-1", Format, 0},       {"1.5", Format, 0},            {"12a", Format, 0},
        {"1 2", Format, 0},
    };
    // -2147483648 fits although 2147483648 does not, so reading the digits into an int first and
    // negating afterwards would fail on the smallest value.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // No row expects 99, so the value check fails if the parser leaves the variable untouched.
        // Failures must write 0.
        int value = 99;
        EXPECT_EQ(c.outcome == Ok, It::TryParseInt(c.text, value));
        EXPECT_EQ(c.value, value);
        switch (c.outcome) {
            case Ok: EXPECT_EQ(c.value, It::ParseInt(c.text)); break;
            case Format: EXPECT_THROW(It::ParseInt(c.text), std::invalid_argument); break;
            case Overflow: EXPECT_THROW(It::ParseInt(c.text), std::out_of_range); break;
        }
    }
}

TEST(ItParseTest, FloatReadsCommaAsDecimalPoint) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    } cases[] = {
        {"1,5", true, 1.5f},   {"1.5", true, 1.5f},   {" -2,25 ", true, -2.25f}, {"+3", true, 3.f},
        {"1e3", true, 1000.f}, {",5", true, 0.5f},    {"abc", false, 0.f},       {"", false, 0.f},
        {"1,000.5", false, 0.f}, {"1.5x", false, 0.f}, {"+-1", false, 0.f},
    };
    // The comma is a decimal point and not a thousands mark, so "1,000.5" has two decimal points
    // and is refused.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        float value = 99.f;
        EXPECT_EQ(c.ok, It::TryParseFloat(c.text, value));
        // Exact comparison works because the expected values, such as 1.5 and -2.25, are exact in
        // binary.
        EXPECT_EQ(c.value, value);
        if (c.ok) {
            EXPECT_EQ(c.value, It::ParseFloat(c.text));
        } else {
            EXPECT_THROW(It::ParseFloat(c.text), std::invalid_argument);
        }
    }
    // This is well-formed but above the largest float, about 3.4e38. It stands outside the table
    // because the failing rows there expect invalid_argument.
    EXPECT_THROW(It::ParseFloat("1e50"), std::out_of_range);
}

TEST(ItEnumTest, ParseByNameOrNumber) {
    EXPECT_EQ(Mood::Happy, It::ParseEnum<Mood>("happy"));
    EXPECT_EQ(Mood::Grumpy, It::ParseEnum<Mood>(" GRUMPY "));
    EXPECT_EQ(Mood::Grumpy, It::ParseEnum<Mood>("-1"));
    // A number is accepted even if no enumerator has that value, so a successful parse doesn't
    // prove that the result is one of the named moods.
    EXPECT_EQ(static_cast<Mood>(7), It::ParseEnum<Mood>("7"));
    expectThrowMessage<std::invalid_argument>([] { It::ParseEnum<Mood>("Sleepy"); },
                                              "Requested value 'Sleepy' was not found.");
    // Starting from Happy makes the reset visible: the failed parse has to leave the zero value,
    // Calm.
    Mood mood = Mood::Happy;
    EXPECT_FALSE(It::TryParseEnum<Mood>("", mood));
    EXPECT_EQ(Mood::Calm, mood);
    EXPECT_TRUE(It::TryParseEnum<Mood>("joyful", mood));
    // Joyful and Happy compare equal, so this can't say which name matched. It does show that the
    // second name of a shared value is found, since mood was Calm before.
    EXPECT_EQ(Mood::Joyful, mood);
}

TEST(ItEnumTest, ValuesAscendingDistinct) {
    // The order follows the numbers -1, 0, 2 and not the declaration, and the shared 2 appears
    // once.
    EXPECT_THAT(It::GetEnumValues<Mood>(), ElementsAre(Mood::Grumpy, Mood::Calm, Mood::Happy));
    // Passing false leaves out the member whose value is 0, here Calm; the negative one stays.
    EXPECT_THAT(It::GetEnumValues<Mood>(false), ElementsAre(Mood::Grumpy, Mood::Happy));
}

// ---- Text editing ------------------------------------------------------------

TEST(ItTextTest, Remove) {
    EXPECT_EQ("bnn", It::Remove("banana", "a"));
    // Taking out the inner "ab" joins the outer letters into a new "ab", which stays because the
    // result isn't searched again.
    EXPECT_EQ("ab", It::Remove("aabb", "ab"));  // one pass
    EXPECT_EQ("banana", It::Remove("banana", ""));
    // Removing "n" gives "baaa", and removing "a" from that gives "b".
    EXPECT_EQ("b", It::Remove("banana", std::vector<std::string>{"n", "a"}));
    // In list order: removing "ab" first leaves "c", removing "b" first leaves "ac".
    EXPECT_EQ("c", It::Remove("abc", std::vector<std::string>{"ab", "b"}));
    EXPECT_EQ("ac", It::Remove("abc", std::vector<std::string>{"b", "ab"}));
}

TEST(ItTextTest, Split) {
    const std::vector<std::string> seps{"--", "-"};
    // "--" is listed before "-"; the other way round, the double dash would count as two
    // separators with an empty piece between them.
    EXPECT_THAT(It::Split("a--b-c", seps), ElementsAre("a", "b", "c"));
    // Where two separators match at one place, the first listed wins.
    EXPECT_THAT(It::Split("a-b", {"a", "a-"}), ElementsAre("", "-b"));
    EXPECT_THAT(It::Split("a-b", {"a-", "a"}), ElementsAre("", "b"));
    // Separators at the ends give empty pieces, which are kept. Text that is empty gives one empty
    // piece, while absent text gives no pieces at all.
    EXPECT_THAT(It::Split("-a-", seps), ElementsAre("", "a", ""));
    EXPECT_THAT(It::Split("", seps), ElementsAre(""));
    EXPECT_TRUE(It::Split(std::nullopt, seps).empty());
    EXPECT_TRUE(It::Split(static_cast<const char*>(nullptr), seps).empty());
    EXPECT_TRUE(It::SplitByNewLine(std::nullopt).empty());
    EXPECT_THAT(It::SplitByNewLine("one\ntwo\n"), ElementsAre("one", "two", ""));
    EXPECT_THAT(It::SplitByComma("a,,b"), ElementsAre("a", "", "b"));
    EXPECT_THAT(It::SplitByComma(std::string(",")), ElementsAre("", ""));
    EXPECT_THAT(It::SplitBySpace("a b  c"), ElementsAre("a", "b", "", "c"));
    // Split returns no pieces for a null pointer, but SplitByComma throws, so the two can't be
    // exchanged where the text may be missing.
    EXPECT_THROW(It::SplitByComma(static_cast<const char*>(nullptr)), std::invalid_argument);
}

// ---- Join and log text -------------------------------------------------------

TEST(ItLogTest, JoinUsesTextForms) {
    EXPECT_EQ("1, 2, 3", It::Join(std::vector<int>{1, 2, 3}, ", "));
    EXPECT_EQ("<a|b>", It::Join(std::vector<std::string>{"a", "b"}, "|", "<", ">"));
    EXPECT_EQ("(x", It::Join(std::vector<std::string>{"x"}, "|", "("));  // suffix defaults to ""
    EXPECT_EQ("", It::Join(std::vector<int>{}, ","));
    EXPECT_EQ("a,,b", It::Join(std::vector<const char*>{"a", nullptr, "b"}, ","));  // absent is ""
}

TEST(ItLogTest, ToLogOfValues) {
    const int seven = 7;
    const char* noText = nullptr;
    EXPECT_EQ("(null)", It::ToLog(noText));
    EXPECT_EQ("(null)", It::ToLog(std::optional<int>{}));
    EXPECT_EQ("(null)", It::ToLog(std::unique_ptr<int>{}));
    // A pointer is followed and the value behind it is printed, not the address.
    EXPECT_EQ("7", It::ToLog(&seven));
    EXPECT_EQ("text", It::ToLog("text"));
    // Empty text stays empty, which keeps it apart from "(null)" for absent text.
    EXPECT_EQ("", It::ToLog(std::string{}));
    EXPECT_EQ("True", It::ToLog(true));
    EXPECT_EQ("c", It::ToLog('c'));
    EXPECT_EQ("-12", It::ToLog(-12));
    EXPECT_EQ("1.5", It::ToLog(1.5f));
    // The text must come from the float itself; widened to double first, 0.1f would show the extra
    // digits 0.10000000149.
    EXPECT_EQ("0.1", It::ToLog(0.1f));
    // Small numbers such as this one keep plain decimal notation, while 1e20 gets an exponent with
    // a capital E and an explicit sign.
    EXPECT_EQ("0.0001", It::ToLog(0.0001));
    EXPECT_EQ("1E+20", It::ToLog(1e20f));
    EXPECT_EQ("Happy", It::ToLog(Mood::Happy));
    // No name belongs to 5, so the number is printed in its place.
    EXPECT_EQ("5", It::ToLog(static_cast<Mood>(5)));
    EXPECT_EQ("[1, a]", It::ToLog(std::pair<int, std::string>{1, "a"}));
    EXPECT_EQ("(1, x, False)", It::ToLog(std::tuple<int, char, bool>{1, 'x', false}));
    EXPECT_EQ("named", It::ToLog(Named{}));
}

TEST(ItLogTest, ToLogEnumerable) {
    const std::vector<const char*> texts{"a", nullptr, "b"};
    // A null element shows as "(null)" here, whereas Join turns it into empty text.
    EXPECT_EQ("[a, (null), b]", It::ToLogEnumerable(texts));
    const std::vector<std::optional<std::string>> maybe{"a", std::nullopt, "b"};
    EXPECT_EQ("[a, (null), b]", It::ToLogEnumerable(maybe));
    const std::vector<int>* none = nullptr;
    EXPECT_EQ("(null)", It::ToLogEnumerable(none));
    EXPECT_EQ("[]", It::ToLogEnumerable(std::vector<int>{}));
    // std::vector<bool> hands out proxy objects instead of bool references, and these must still
    // print as True and False.
    EXPECT_EQ("[True, False]", It::ToLogEnumerable(std::vector<bool>{true, false}));
    EXPECT_EQ("[[1, 2], []]", It::ToLogEnumerable(std::vector<std::vector<int>>{{1, 2}, {}}));
}

TEST(ItLogTest, ToLogOfDictionaryKeepsItsOrder) {
    // The map sorts by key, so 1 comes first although 2 was given first. A vector of pairs is
    // printed in the same style below but keeps the order it was filled in.
    EXPECT_EQ("{1 : a}, {2 : b}", It::ToLog(std::map<int, std::string>{{2, "b"}, {1, "a"}}));
    const std::vector<std::pair<int, const char*>> inOrder{{2, "b"}, {1, nullptr}};
    EXPECT_EQ("{2 : b}, {1 : (null)}", It::ToLog(inOrder));
    // An empty dictionary gives empty text, unlike an empty sequence, which gives "[]".
    EXPECT_EQ("", It::ToLog(std::map<int, int>{}));
    const std::map<int, int>* none = nullptr;
    EXPECT_EQ("(null)", It::ToLog(none));
}

// ---- Numbers -----------------------------------------------------------------

TEST(ItMapTest, MapsAndClamps) {
    // Values outside the source range are clamped to its ends, so -1 gives 0 and 11 gives 100. The
    // last row has both ranges away from zero: 15 lies halfway from 10 to 20, and halfway from 2
    // to 4 is 3.
    struct Case {
        float value, min, max, newMin, newMax, expected;
    } cases[] = {
        {5.f, 0.f, 10.f, 0.f, 100.f, 50.f},   {-1.f, 0.f, 10.f, 0.f, 100.f, 0.f},
        {11.f, 0.f, 10.f, 0.f, 100.f, 100.f}, {0.25f, 0.f, 1.f, -1.f, 1.f, -0.5f},
        {15.f, 10.f, 20.f, 2.f, 4.f, 3.f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.expected, It::Map(c.value, c.min, c.max, c.newMin, c.newMax)) << c.value;
    // Equal source bounds would mean dividing by a width of zero. The target range has the same
    // rule and its own message.
    expectThrowMessage<std::invalid_argument>([] { It::Map(3.f, 3.f, 3.f, 0.f, 1.f); },
                                              "Min parameter can't be greater or equal to max parameter!");
    expectThrowMessage<std::invalid_argument>([] { It::Map(1.f, 0.f, 2.f, 5.f, 5.f); },
                                              "NewMin parameter can't be greater or equal to newMax parameter!");
}

// The fraction is cut only at the end. For 99 of 100 mapped to 0..50 the exact result is 49.5 and
// the answer 49; dividing the integers first would give 0. A result of 1 in 0..1 therefore needs
// the full 100 or more.
TEST(ItMapTest, IntegerMapTruncates) {
    EXPECT_EQ(0, It::Map(99, 0, 100, 0, 1));
    EXPECT_EQ(1, It::Map(100, 0, 100, 0, 1));
    EXPECT_EQ(1, It::Map(250, 0, 100, 0, 1));
    EXPECT_EQ(-1, It::Map(10, 0, 100, -2, 3));  // -1.5 truncates toward zero
    EXPECT_EQ(49, It::Map(99, 0, 100, 0, 50));  // 49.5
}

TEST(ItRoundTest, HalfAndQuarterTiesToEven) {
    // Halves are found by rounding twice the value: 1.25 doubles to 2.5, ties to 2 and gives 1,
    // while 0.75 doubles to 1.5, ties to 2 and also gives 1. For quarters the factor is four, so
    // 0.375 becomes 1.5, then 2, then 0.5.
    struct Case {
        float value, half, quarter;
    } cases[] = {
        {0.25f, 0.f, 0.25f},   {0.75f, 1.f, 0.75f}, {1.25f, 1.f, 1.25f},  {0.125f, 0.f, 0.f},
        {0.375f, 0.5f, 0.5f},  {-0.25f, -0.f, -0.25f}, {2.3f, 2.5f, 2.25f}, {-1.75f, -2.f, -1.75f},
    };
    // The comparison treats -0 and 0 as equal, so the sign of a zero result is not checked.
    for (const Case& c : cases) {
        EXPECT_EQ(c.half, It::RoundToHalf(c.value)) << c.value;
        EXPECT_EQ(c.quarter, It::RoundToQuarter(c.value)) << c.value;
    }
}

// ---- Random picks ------------------------------------------------------------

class ItRandomTest : public ::testing::Test {
protected:
    // The global generator is shared by the whole program, so it is seeded anew before each test
    // of this fixture; otherwise earlier draws would shift the results.
    void SetUp() override { engine::Random::global().seed(kSeed); }

    // True when the global generator has drawn nothing since SetUp.
    static bool globalUntouched() {
        // The check takes a draw from the global generator itself, so it belongs at the end of a
        // test and works only once per seeding.
        engine::Random fresh(kSeed);
        return engine::Random::global().nextDouble() == fresh.nextDouble();
    }
};

TEST_F(ItRandomTest, RandomElementUsesOneIntegerDraw) {
    const std::vector<std::string> items{"a", "b", "c", "d", "e"};
    engine::Random reference(kSeed);
    // The upper bound 5 is exclusive, so it can be the size of the list. One extra or different
    // draw in RandomElement would put the two generators out of step for the later rounds.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(items[reference.range(0, 5)], It::RandomElement(items));
    EXPECT_THROW(It::RandomElement(std::vector<int>{}), std::out_of_range);
    std::set<int> seen;
    // A std::list has no index access, so the pick has to walk to its element. With 200 picks out
    // of three values each one should turn up.
    for (int i = 0; i < 200; ++i) seen.insert(It::RandomElement(std::list<int>{1, 2, 3}));
    EXPECT_THAT(seen, UnorderedElementsAre(1, 2, 3));
}

TEST_F(ItRandomTest, RandomElementsWithDuplicates) {
    const std::vector<int> items{10, 20, 30};
    engine::Random reference(kSeed);
    std::vector<int> expected;
    // With duplicates allowed, one integer is drawn per pick, in order. Eight picks from three
    // items are valid because items may repeat.
    for (int i = 0; i < 8; ++i) expected.push_back(items[reference.range(0, 3)]);
    EXPECT_EQ(expected, It::RandomElements(items, 8));
}

TEST_F(ItRandomTest, RandomElementsWithoutDuplicatesOrdersByDrawnKeys) {
    const std::vector<int> items{10, 20, 30, 40};
    engine::Random reference(kSeed);
    std::vector<std::pair<float, int>> keyed;
    // A key is drawn for each of the four items, although only two are asked for. Stopping early
    // would change the result and leave the generator in another state.
    for (int item : items) keyed.emplace_back(reference.value(), item);
    // The stable sort keeps items with equal keys in their source order.
    std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    EXPECT_THAT(It::RandomElements(items, 2, false), ElementsAre(keyed[0].second, keyed[1].second));

    // Without duplicates a count above the size isn't an error; the result is simply all the
    // items.
    auto all = It::RandomElements(&items, 10, false);
    EXPECT_THAT(all, UnorderedElementsAre(10, 20, 30, 40));
}

TEST_F(ItRandomTest, RandomElementsFailures) {
    const std::vector<int> items{1};
    const std::vector<int>* none = nullptr;
    // An empty source and a count below 1 share this message, with or without duplicates; only a
    // null source has its own.
    const std::string notProper = "Source is empty or argument 'count' is not proper";
    expectThrowMessage<std::invalid_argument>([&] { It::RandomElements(none, 1); }, "Source can't be null");
    expectThrowMessage<std::invalid_argument>([&] { It::RandomElements(items, 0); }, notProper);
    expectThrowMessage<std::invalid_argument>([&] { It::RandomElements(items, -2, false); }, notProper);
    expectThrowMessage<std::invalid_argument>([&] { It::RandomElements(std::vector<int>{}, 3); }, notProper);
}

TEST_F(ItRandomTest, ShuffleIsFisherYatesFromTheEnd) {
    const std::vector<int> items{1, 2, 3, 4, 5, 6};
    std::vector<int> expected = items;
    engine::Random reference(kSeed);
    for (int n = 6; n > 1;) {
        // The draw uses n before it is lowered, so k may be the last open place itself and an item
        // can stay where it is. Six items take five draws, from 0..5 down to 0..1.
        int k = reference.range(0, n);
        --n;
        std::swap(expected[k], expected[n]);
    }
    EXPECT_EQ(expected, It::Shuffle(items));
    // Shuffle returns a new sequence and leaves its source in order.
    EXPECT_THAT(items, ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(ItRandomTest, ShuffleOfFewerThanTwoDrawsNothing) {
    EXPECT_THAT(It::Shuffle(std::vector<int>{}), ElementsAre());
    EXPECT_THAT(It::Shuffle(std::vector<int>{7}), ElementsAre(7));
    // A needless draw for one item would go unseen in the result but would shift the picks that
    // follow it.
    EXPECT_TRUE(globalUntouched());
}

TEST_F(ItRandomTest, WeightedPickSkipsZeroWeights) {
    struct Item {
        int id;
        float weight;
    };
    auto weightOf = [](const Item& item) { return item.weight; };
    const std::vector<Item> zeroZeroFive{{1, 0.f}, {2, 0.f}, {3, 5.f}};
    // One seed could land on item 3 by luck, so fifty are tried.
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        engine::Random::global().seed(seed);
        EXPECT_EQ(3, It::RandomElementByWeight(zeroZeroFive, weightOf).id) << seed;
    }
    // If no weight is above zero the first item is returned, and an empty list gives a
    // value-initialized item, so neither case throws.
    EXPECT_EQ(1, It::RandomElementByWeight(std::vector<Item>{{1, 0.f}, {2, 0.f}}, weightOf).id);
    EXPECT_EQ(0, It::RandomElementByWeight(std::vector<Item>{}, weightOf).id);
    EXPECT_EQ("", It::RandomElementByWeight(std::vector<std::string>{}, [](const std::string&) { return 1; }));
}

TEST_F(ItRandomTest, WeightedPickFollowsTheDrawAndCallsWeightTwice) {
    const std::vector<int> weights{1, 3, 0, 4};  // items are their own weights
    int calls = 0;
    auto weight = [&calls](int w) {
        ++calls;
        return static_cast<float>(w);
    };
    engine::Random reference(kSeed);
    for (int round = 0; round < 20; ++round) {
        // The weights add up to 8 and their running sums are 1, 4, 4 and 8. A threshold of 2.5
        // passes 1 and stops at 4, which picks the item 3; the zero weight adds nothing and is
        // never reached as a result.
        float threshold = 8.f * static_cast<float>(reference.nextDouble());
        int expected = threshold <= 1.f ? 1 : (threshold <= 4.f ? 3 : 4);
        calls = 0;
        int picked = It::RandomElementByWeight(weights, weight);
        EXPECT_EQ(expected, picked);
        // The weight function runs once per item for the total, then once per item up to the
        // chosen one. Picking 3 takes 4 + 2 calls, and picking 4 takes 4 + 4 because the
        // zero-weight item is passed on the way.
        int walked = expected == 1 ? 1 : (expected == 3 ? 2 : 4);
        EXPECT_EQ(4 + walked, calls);
    }
}

TEST(ItCombinationsTest, SubsetsInBitOrder) {
    std::vector<std::vector<char>> subsets;
    for (auto&& subset : It::Combinations(std::vector<char>{'a', 'b', 'c'})) subsets.push_back(subset);
    using V = std::vector<char>;
    // The position of a subset, read as binary, says which items are in it: position 3 is 011 and
    // holds a and b, position 5 is 101 and holds a and c.
    EXPECT_THAT(subsets, ElementsAre(V{}, V{'a'}, V{'b'}, V{'a', 'b'}, V{'c'}, V{'a', 'c'}, V{'b', 'c'},
                                     V{'a', 'b', 'c'}));
    auto none = It::Combinations(std::vector<int>{});
    // No items still give one combination, the empty one, as 2 to the power 0 is 1.
    ASSERT_EQ(1, std::ranges::distance(none));
    EXPECT_TRUE((*none.begin()).empty());
    EXPECT_EQ(1u << 20, It::Combinations(std::vector<int>(20, 0)).size());
    // 31 items would have 2147483648 subsets, one more than INT_MAX. The refusal comes from the
    // call itself, before anything is iterated.
    EXPECT_THROW(It::Combinations(std::vector<int>(31, 0)), std::invalid_argument);
}

TEST(ItMiscTest, IdentityAndEditorHelpersReturnTheirArgument) {
    EXPECT_EQ(5, It::Identity(5));
    EXPECT_EQ("x", It::Identity(std::string("x")));
    int object = 3;
    // Comparing addresses shows that the very same object comes back, so these calls can be
    // wrapped around an expression.
    EXPECT_EQ(&object, It::SelectAndPing(&object, true));
    EXPECT_EQ(&object, It::CreateDirtyAsset(&object, "Assets/x.asset"));
    EXPECT_EQ(&object, It::SaveAsset(&object));
}

}  // namespace

// ---- Scene objects and frames ----------------------------------------------

namespace {

class ItSceneTest : public ::testing::Test {
protected:
    // Scene objects live in shared game state, so it is reset on both sides: before, against
    // leftovers of other tests, and after, so that nothing is left for them.
    void SetUp() override { gametest::resetGameState(); }
    void TearDown() override { gametest::resetGameState(); }
    engine::HeadlessDriver driver{60};
};

struct Probe : engine::Component {};

TEST_F(ItSceneTest, SetActiveSwitchesTheHoldingObjectAndChains) {
    auto* probe = engine::GameObject::create("Probe")->addComponent<Probe>();
    EXPECT_EQ(It::SetActive(probe, false), probe);
    EXPECT_FALSE(probe->gameObject().activeSelf());
    // Without the second argument SetActive switches the object on.
    EXPECT_EQ(It::SetActive(probe), probe);
    EXPECT_TRUE(probe->gameObject().activeSelf());
    // A null component is passed straight back, so a chained call has to expect null.
    EXPECT_EQ(It::SetActive(static_cast<Probe*>(nullptr), false), nullptr);
}

// The awaiting routine goes on after exactly `count` frame boundaries, or at once for none.
TEST_F(ItSceneTest, WaitFramesResumesAfterThatManyFrames) {
    for (const int count : {-2, 0, 1, 3}) {
        SCOPED_TRACE(count);
        auto* probe = engine::GameObject::create("Probe")->addComponent<Probe>();
        // -1 stands for a routine that hasn't gone on yet, because 0 is a real result for counts
        // of 0 or less.
        int framesSeen = -1;
        int frame = 0;
        // The values come in as parameters and not as captures. The coroutine keeps its parameters
        // in its own frame, but the lambda object is gone at the end of this statement, so
        // captures would dangle after the first wait.
        probe->startRoutine([](int n, int* seen, const int* now) -> engine::Routine {
            co_await It::WaitFrames(n);
            *seen = *now;
        }(count, &framesSeen, &frame));
        // The limit of ten frames turns a wait that never ends into a failed comparison instead of
        // a hang.
        while (framesSeen < 0 && frame < 10) {
            // Counting before the frame runs lets a routine that resumes in the first frame read 1
            // and not 0.
            ++frame;
            driver.runFrames(1);
        }
        EXPECT_EQ(framesSeen, std::max(count, 0));
    }
}

}  // namespace
