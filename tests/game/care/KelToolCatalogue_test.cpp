/*
 * Checks how KelToolCatalogue turns JSON into lists of brooms, hoses and toys. Load reads the
 * catalogue that ships with the game, while Parse takes the text directly, which lets the tests
 * feed it broken entries. An entry that breaks a rule is dropped with a logged error and the rest
 * is kept. Gaps are filled, so that a kind with no tools still gets a basic one and the start
 * default names a tool that exists.
 */
#include "game/care/KelToolCatalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/resources.h"

namespace {

// Works for the three tool types alike, since it needs only ID(), and keeps the catalogue order,
// so a comparison checks the order too.
template <class T>
std::vector<std::string> ids(const std::vector<T>& tools) {
    std::vector<std::string> out;
    for (const auto& t : tools) out.push_back(t.ID());
    return out;
}

TEST(KelToolCatalogue, TheShippedCatalogueHasToolsOfEveryKindInBothCurrenciesAndEveryFlag) {
    const KelToolCatalogue c = KelToolCatalogue::Load();
    EXPECT_EQ(ids(c.brooms), (std::vector<std::string>{"BroomBasic", "BroomSoft", "BroomMagic"}));
    EXPECT_EQ(c.startDefaultBroom, "BroomBasic");
    EXPECT_EQ(c.startDefaultHose, "HoseBasic");
    EXPECT_EQ(c.startDefaultBall, "BallBasic");
    bool money = false, gold = false;
    int flags[6] = {};
    // Pointers to the common base let the three types share one loop. They point into c, which
    // must not change while they are in use.
    std::vector<const KelTool*> all;
    for (const auto& t : c.brooms) all.push_back(&t);
    for (const auto& t : c.hoses) all.push_back(&t);
    for (const auto& t : c.toys) all.push_back(&t);
    for (const KelTool* t : all) {
        money = money || (t->Cost() > 0 && t->Currency() == Currency::Money);
        gold = gold || (t->Cost() > 0 && t->Currency() == Currency::GoldCoins);
        // Each bool adds 0 or 1, so a slot counts the tools that carry that flag, and a count
        // above 0 means the flag is in use.
        flags[0] += t->IsAntiFlea(), flags[1] += t->IsFragrant(), flags[2] += t->IsOrganic();
        flags[3] += t->IsAntiAllergic(), flags[4] += t->IsWater(), flags[5] += t->IsMagic();
        // Every free tool is owned from the start; every paid one is not.
        EXPECT_EQ(t->Unlocked(), t->Cost() == 0) << t->ID();
    }
    EXPECT_TRUE(money && gold);
    for (int f : flags) EXPECT_GT(f, 0);
}

TEST(KelToolCatalogue, EntriesThatBreakARuleAreLeftOutWithAnError) {
    struct Case {
        const char* entry;
        const char* error;
    };
    const Case cases[] = {
        {R"({"name": "TOOL.X"})", "has no id"},
        {R"({"id": "BroomBasic"})", "used twice"},
        {R"({"id": "Neg", "cost": -5})", "negative"},
        {R"({"id": "Shells", "cost": 5, "currency": "Shells"})", "unknown currency \"Shells\""},
        {R"({"id": "Odd", "flags": ["Sparkly"]})", "unknown flag \"Sparkly\""},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        // The bad entry comes after a good BroomBasic. That makes the second row a duplicate id,
        // and it shows in each row that the entry before the bad one survives.
        const std::string text =
            std::string(R"({"brooms": [{"id": "BroomBasic", "unlocked": true}, )") + c.entry + "]}";
        const KelToolCatalogue cat = KelToolCatalogue::Parse(text);
        EXPECT_EQ(ids(cat.brooms), std::vector<std::string>{"BroomBasic"}) << c.entry;
        EXPECT_TRUE(log.contains(c.error, engine::LogLevel::Error)) << c.entry;
    }
}

TEST(KelToolCatalogue, KindValuesDefaultsAndFallbacks) {
    engine::LogCapture log;
    const KelToolCatalogue c = KelToolCatalogue::Parse(R"({
      "startDefaults": {"broom": "Gone", "hose": "H2"},
      "brooms": [{"id": "B1", "cost": 3, "currency": "GoldCoins", "rating": 2, "radius": 0.2, "scale": [1, 2, 3],
                  "flags": ["Water", "Magic"]}],
      "hoses": [{"id": "H1"}, {"id": "H2", "particleStartSpeed": 5.5, "trailsColor": [1, 0, 0, 0.5]}]
    })");
    ASSERT_EQ(c.brooms.size(), 1u);
    const KelBroom& b = c.brooms[0];
    EXPECT_EQ(b.Currency(), Currency::GoldCoins);
    EXPECT_EQ(b.Rating(), 2u);
    EXPECT_FLOAT_EQ(b.Radius(), 0.2f);
    EXPECT_FLOAT_EQ(b.Hardness(), 0.5f) << "unset values keep the kind's default";
    EXPECT_FLOAT_EQ(b.Scale().z, 3.f);
    EXPECT_TRUE(b.IsWater() && b.IsMagic() && !b.IsAntiFlea());
    // The entry gives no name, so one is made from the id: B1 becomes TOOL.B1.
    EXPECT_EQ(b.Name(), "TOOL.B1");
    EXPECT_FLOAT_EQ(c.hoses[0].ParticleStartSpeed(), 4.2f);
    EXPECT_FLOAT_EQ(c.hoses[1].ParticleStartSpeed(), 5.5f);
    // The fourth number of the colour is its alpha.
    EXPECT_FLOAT_EQ(c.hoses[1].TrailsColor().a, 0.5f);
    EXPECT_EQ(c.hoses[0].AudioClipName(), "Wash01");
    // A start default that names no tool falls back to the first; a missing kind gets one free basic tool.
    EXPECT_EQ(c.startDefaultBroom, "B1");
    EXPECT_EQ(c.startDefaultHose, "H2");
    EXPECT_TRUE(log.contains("start default broom \"Gone\"", engine::LogLevel::Error));
    ASSERT_EQ(ids(c.toys), std::vector<std::string>{"BallBasic"});
    EXPECT_TRUE(c.toys[0].Unlocked());
    EXPECT_EQ(c.startDefaultBall, "BallBasic");

    // Text that can't be parsed at all is treated like a catalogue without entries: the error is
    // logged and the basic tool is still there.
    const KelToolCatalogue broken = KelToolCatalogue::Parse("{ not json");
    EXPECT_EQ(ids(broken.brooms), std::vector<std::string>{"BroomBasic"});
    EXPECT_TRUE(log.contains("not valid JSON", engine::LogLevel::Error));
}

}  // namespace
