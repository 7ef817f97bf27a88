/*
 * Checks the championship's rules without a scene: times are written as text, a training level is
 * turned into speeds, and entrants are gathered, timed and ranked. Two helpers build a competitor
 * and the player's animal; KelChampionshipData puts the player at index 0 and the competitors
 * after it in the order given. Where values are random, the draw is repeated many times and the
 * checks are ones that must hold for every draw.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/random.h"
#include "game/agility/championship/KelChampionshipAnimal.h"
#include "game/agility/championship/KelChampionshipAnimalSpeed.h"
#include "game/agility/championship/KelChampionshipData.h"
#include "game/agility/championship/KelChampionshipParticipant.h"
#include "game/agility/championship/KelChampionshipPlayerAnimalData.h"
#include "game/animals/KelChampionshipAnimalSpeedsSettings.h"

namespace {

KelChampionshipParticipant competitor(const std::string& name, int level) {
    KelChampionshipParticipant p;
    p.Name = name;
    p.Surname = "Doe";
    p.Animal.Name = name + "Dog";
    p.Animal.TrainingLevel = level;
    p.Animal.AnimalSo = "DogBeagle";
    return p;
}

KelChampionshipPlayerAnimalData player(int level) {
    KelChampionshipPlayerAnimalData data;
    data.AnimalName = "Biscuit";
    data.AnimalModel = "DogBeagle";
    data.AnimalTrainingLevel = level;
    return data;
}

TEST(ChampionshipTimeText, MinutesSecondsAndHundredthsRoundedSafely) {
    const struct {
        float time;
        const char* text;
    } cases[] = {
        {0.f, "00:00:00"},       {75.456f, "01:15:46"},   {59.996f, "01:00:00"},  // carried, never 00:59:100
        {59.994f, "00:59:99"},   {6000.f, "100:00:00"},   {0.07f, "00:00:07"},    // 0.07 is 6.99999 hundredths in float
        {12.345f, "00:12:35"},   {-1.f, "00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(KelChampionshipParticipantRunData::GetTimeString(c.time), c.text) << c.time;
}

// With levels from 10 to 100, level 55 lies (55 - 10) / 90 = 0.5 of the way, so the position is 2
// + 0.5 * 4 = 4 and the rotation 100 + 0.5 * 200 = 200. Levels 0 and 250 are held at the ends.
TEST(ChampionshipSpeeds, TheTrainingLevelMovesEachValueFromItsBaseToItsMaximum) {
    KelChampionshipAnimalSpeedsSettings s;
    s.Position = 2.f;
    s.MaxPosition = 6.f;
    s.Rotation = 100.f;
    s.MaxRotation = 300.f;
    const struct {
        int level;
        float position, rotation;
    } cases[] = {{10, 2.f, 100.f}, {0, 2.f, 100.f}, {55, 4.f, 200.f}, {100, 6.f, 300.f}, {250, 6.f, 300.f}};
    for (const auto& c : cases) {
        const auto speed = KelChampionshipAnimalSpeed::Build("Trot", c.level, s, 10, 100);
        EXPECT_EQ(speed.name, "Trot");
        EXPECT_FLOAT_EQ(speed.Position, c.position) << c.level;
        EXPECT_FLOAT_EQ(speed.Rotation, c.rotation) << c.level;
    }
    // An equal minimum and maximum leave no range to place a level in, so the call throws.
    EXPECT_THROW(KelChampionshipAnimalSpeed::Build("Walk", 50, s, 100, 100), std::invalid_argument);
}

TEST(ChampionshipEntrants, ThePlayerComesFirstAndOwnersAreNamed) {
    const KelChampionshipParticipant a = competitor("Anna", 40), b = competitor("Tom", 60);
    const KelChampionshipData data(player(30), {&a, &b});
    ASSERT_EQ(data.Participants.size(), 3u);
    EXPECT_TRUE(data.Participants[0].IsPlayer);
    EXPECT_EQ(data.Participants[1].OwnerName(), "Anna Doe");
    EXPECT_EQ(data.Participants[1].AnimalName, "AnnaDog");
    EXPECT_EQ(data.Participants[2].AnimalTrainingLevel, 60);
}

TEST(ChampionshipEntrants, CompetitorTimesFollowTheirLevelAndThePlayers) {
    engine::Random::global().seed(7);
    // The bounds below widen with the distance from level 100: level 55 is half the range away and
    // lies within 60 - 1 and 60 + 10, level 10 is the full range away and gets 60 - 2 to 60 + 20.
    const KelChampionshipParticipant top = competitor("Top", 100), mid = competitor("Mid", 55), low = competitor("Low", 10);
    for (int round = 0; round < 200; ++round) {
        // A player at the minimum leaves every time as drawn: level 100 runs the track's time exactly.
        KelChampionshipData slow(player(10), {&top, &mid, &low});
        slow.DrawCompetitorTimes(60.f, 20.f, 10, 0, 100);
        EXPECT_FLOAT_EQ(slow.Participants[1].Time, 60.f);
        EXPECT_GE(slow.Participants[2].Time, 59.f - 1e-4f);
        EXPECT_LE(slow.Participants[2].Time, 70.f + 1e-4f);
        EXPECT_GE(slow.Participants[3].Time, 58.f - 1e-4f);
        EXPECT_LE(slow.Participants[3].Time, 80.f + 1e-4f);
        // A fully trained player scales them by 0.9 to 1.05.
        KelChampionshipData fast(player(100), {&top});
        // 60 * 0.9 = 54 and 60 * 1.05 = 63: level 100 is drawn as exactly 60, so the whole spread
        // comes from the player's scaling.
        fast.DrawCompetitorTimes(60.f, 20.f, 100, 0, 100);
        EXPECT_GE(fast.Participants[1].Time, 54.f - 1e-3f);
        EXPECT_LE(fast.Participants[1].Time, 63.f + 1e-3f);
    }
}

TEST(ChampionshipEntrants, TheFastestWinsAndATieIsThePlayers) {
    const KelChampionshipParticipant a = competitor("Anna", 40), b = competitor("Tom", 60);
    // In the last case Anna and Tom tie ahead of the player, and the one entered first is ranked
    // first.
    const struct {
        float player, anna, tom;
        bool wins;
        const char* first;
    } cases[] = {{10.f, 12.f, 13.f, true, "Biscuit"}, {12.f, 12.f, 13.f, true, "Biscuit"}, {14.f, 12.f, 12.f, false, "AnnaDog"}};
    for (const auto& c : cases) {
        KelChampionshipData data(player(50), {&a, &b});
        data.Participants[0].Time = c.player;
        data.Participants[1].Time = c.anna;
        data.Participants[2].Time = c.tom;
        EXPECT_EQ(data.PlayerWins(), c.wins) << c.player;
        EXPECT_EQ(data.Ranked().front()->AnimalName, c.first) << c.player;
    }
}

// Steps of 15 from 10 give 10, 25, 40 and 55; the next, 70, would pass the maximum of 60, so 55 is
// the highest level that can appear.
TEST(ChampionshipEntrants, ARandomLevelIsAStepAboveTheMinimumAndNeverAboveTheMaximum) {
    KelChampionshipAnimal animal;
    for (int i = 0; i < 300; ++i) {
        animal.SetRandomTrainingLevel(15, 10, 60);
        EXPECT_EQ((animal.TrainingLevel - 10) % 15, 0);
        EXPECT_GE(animal.TrainingLevel, 10);
        EXPECT_LE(animal.TrainingLevel, 55);
    }
}

}  // namespace
