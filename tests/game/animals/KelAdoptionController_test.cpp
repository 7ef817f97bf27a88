/*
 * Starts the main scene for every test and drives the adoption controller directly, writing its
 * slots where a test needs a certain state. A slot either offers an adopter or waits until a time
 * in clock ticks; removing an adopter starts a wait, and asking for a due slot draws a new adopter
 * from the pool. Time passes by moving the wall clock, so waits of hours need no frames. What the
 * controller saves is read back through the database, or by quitting and starting the game again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "game/animals/KelAdoptionController.h"
#include "game/animals/KelAnimal.h"

namespace {

// Waits are compared exactly in ticks, so the checks need a wall clock that stands still between
// two statements.
constexpr std::int64_t kHour = engine::DateTime::TicksPerHour;

class AdoptionControllerTest : public gametest::GameTest {
protected:
    // The base fixture has to be set up before the scene starts, and adoption() has something to
    // return only after the scene start.
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
    }
    // Looked up through the game manager on each call, so it finds the new controller after the
    // restart in the last test.
    KelAdoptionController& adoption() { return *gm().adoptionController; }
    std::int64_t now() const { return engine::WallClock::now().ticks(); }
    // Slot times are saved as text, one entry per slot, in slot order.
    std::vector<std::string> savedTimes() {
        return db().GetData<std::vector<std::string>>("ProgressionData", "AdoptionController", "SlotAvailableAt");
    }
    std::vector<std::int32_t> savedCandidates() {
        return db().GetData<std::vector<std::int32_t>>("ProgressionData", "AdoptionController", "SlotCandidate");
    }
};

TEST_F(AdoptionControllerTest, SlotsWaitInTurnAndRefillWhenDue) {
    // A new game offers adopters 0 and 1; the third slot waits two hours.
    ASSERT_GE(adoption().candidates.size(), 3u);
    EXPECT_EQ(adoption().GetNumberOfAvailableCandidates(), 2);
    EXPECT_EQ(adoption().slots[0].candidate, 0);
    EXPECT_EQ(adoption().slots[1].candidate, 1);
    EXPECT_EQ(adoption().SlotRemaingTime(2), 2 * kHour);

    // Emptying the two offers one after the other puts them behind the waiting slot.
    adoption().RemoveCandidateFromSlot(0);
    // A new wait is two hours more than the longest one running: slot 2 has 2 hours left, so slot
    // 0 gets 2 + 2 = 4, and slot 1 then gets 4 + 2 = 6.
    EXPECT_EQ(adoption().SlotRemaingTime(0), 4 * kHour);
    adoption().RemoveCandidateFromSlot(1);
    EXPECT_EQ(adoption().SlotRemaingTime(1), 6 * kHour);
    std::optional<KelAdoptionCandidate> offered;
    EXPECT_FALSE(adoption().TryGetSlotCandidate(2, offered));
    EXPECT_FALSE(offered);

    // Once the wait is over the slot still counts as waiting until it is asked for.
    engine::WallClock::advance(2 * 3600 + 1);
    EXPECT_EQ(adoption().GetNumberOfAvailableCandidates(), 0);
    // Asking is what refills a due slot: the call draws the adopter, marks the slot as offering
    // and saves the choice.
    ASSERT_TRUE(adoption().TryGetSlotCandidate(2, offered));
    ASSERT_TRUE(offered);
    EXPECT_EQ(adoption().GetNumberOfAvailableCandidates(), 1);
    EXPECT_EQ(savedCandidates()[2], adoption().slots[2].candidate);
    // The drawn adopter left the pool.
    for (std::int32_t free : adoption().freeCandidates) EXPECT_NE(free, adoption().slots[2].candidate);
}

TEST_F(AdoptionControllerTest, RefillRaisesTheFoundEventAndRejectionRaisesNothing) {
    int paid = 0, video = 0, adoptions = 0;
    adoption().RegisterCandidateFoundEvent([&] { ++paid; }, true);
    adoption().RegisterCandidateFoundEvent([&] { ++video; }, false);
    adoption().RegisterAdoptionCompletedEvent([&](Species) { ++adoptions; });

    // A copy, so the check below can tell whether refilling slot 0 disturbed its neighbour.
    const CandidateSlot before1 = adoption().slots[1];
    // One refill is made with each value of the flag and each counter ends at 1, so a listener
    // hears only the refills of one kind.
    adoption().GenerateNewSlotCandidate(2, false);
    EXPECT_TRUE(adoption().slots[2].available);
    // An offering slot is saved with the time "0", not with the moment it was filled.
    EXPECT_EQ(savedTimes()[2], "0");
    adoption().GenerateNewSlotCandidate(0, true);
    EXPECT_EQ(adoption().slots[1].candidate, before1.candidate);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(video, 1);

    // Rejecting an adopter: two hours plus the longest running wait, no event.
    adoption().slots[2] = CandidateSlot(-1, now() + 3 * kHour, false);
    // Copied out of the list; the overload that takes an adopter finds the slot by who is shown
    // there.
    const KelAdoptionCandidate shown = adoption().candidates[static_cast<std::size_t>(adoption().slots[1].candidate)];
    adoption().ConfirmRemoveCandidate(shown, false, nullptr);
    EXPECT_FALSE(adoption().slots[1].available);
    EXPECT_EQ(adoption().SlotRemaingTime(1), 5 * kHour);
    EXPECT_EQ(adoptions, 0);

    // A waiting slot cannot be emptied again; an adoption from an offering one raises the event.
    adoption().ConfirmRemoveCandidate(1, true, nullptr);
    EXPECT_EQ(adoptions, 0);
    KelAnimal dog;
    dog.myData = std::make_shared<KelAnimalData>(Species::Dog, "Rex", 90, 90, 90, 90, 3, 3, 3, 3);
    // Starts as the other species, so a listener that is never called cannot pass the check.
    Species adopted = Species::Cat;
    adoption().RegisterAdoptionCompletedEvent([&](Species s) { adopted = s; });
    // Slot 0 was refilled above and still offers an adopter, so this adoption goes through and
    // both listeners hear of it.
    adoption().ConfirmRemoveCandidate(0, true, &dog);
    EXPECT_EQ(adoptions, 1);
    EXPECT_EQ(adopted, Species::Dog);
}

TEST_F(AdoptionControllerTest, NationalParkRemovalEmptiesTheSlotShowingThatPark) {
    auto& a = adoption();
    ASSERT_EQ(a.nationalParkCandidates.size(), 3u);
    ASSERT_GE(a.candidates.size(), 5u);
    // Slot 0's adopter 4 is shown as park 4 mod 3 = 1; no slot holds adopter 1.
    a.slots = {CandidateSlot(4, 0), CandidateSlot(2, 0), CandidateSlot(0, 0)};
    const KelAdoptionCandidate park = a.nationalParkCandidates[1];
    ASSERT_EQ(a.NationalParkFor(4)->Index(), park.Index());
    a.ConfirmRemoveCandidate(park, false, nullptr);
    EXPECT_FALSE(a.slots[0].available);
    EXPECT_TRUE(a.slots[1].available);
    EXPECT_TRUE(a.slots[2].available);
}

TEST_F(AdoptionControllerTest, EachSavedSlotIsRestoredOnItsOwn) {
    const std::string past = std::to_string(now() - kHour);
    const std::string later = std::to_string(now() + kHour);
    // Times, chosen and pool are the saved lists handed in; available and candidates are what each
    // slot must hold afterwards.
    struct Case {
        const char* name;
        std::vector<std::string> times;
        std::vector<std::int32_t> chosen;
        std::vector<std::int32_t> pool;
        std::vector<bool> available;
        std::vector<std::int32_t> candidates;
    };
    // The defaults are adopters 0, 1 and -1 (nobody), with the first two slots offering and the
    // third waiting. Time and adopter fall back separately: in the third row "12:00" gives slot 1
    // its default time, but its saved adopter 4 is kept. A past time reads as offering, a later
    // one as waiting.
    const std::vector<Case> cases = {
        {"all read", {past, later, "0"}, {3, 4, 5}, {6, 7}, {true, false, true}, {3, 4, 5}},
        {"empty texts keep the default times", {"", "", ""}, {3, 4, 5}, {6}, {true, true, false}, {3, 4, 5}},
        {"a bad time text spoils only its slot", {past, "12:00", later}, {3, 4, 5}, {6}, {true, true, false}, {3, 4, 5}},
        {"short lists keep the later defaults", {later}, {3}, {6}, {false, true, false}, {3, 1, -1}},
        {"an adopter below -1 is refused", {past, past, past}, {-7, 4, -1}, {6}, {true, true, true}, {0, 4, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one controller, so each load must start from the defaults: the short
        // lists expect 1 and -1 although the row before left 4 and 5.
        adoption().AssignValuesFromDatabase(c.times, c.chosen, c.pool);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(adoption().slots[i].available, c.available[i]) << "slot " << i;
            EXPECT_EQ(adoption().slots[i].candidate, c.candidates[i]) << "slot " << i;
        }
        EXPECT_EQ(adoption().freeCandidates, c.pool);
    }
    // An empty pool is rebuilt from every regular adopter but the two default ones.
    adoption().AssignValuesFromDatabase({"", "", ""}, {0, 1, -1}, {});
    std::vector<std::int32_t> expected;
    for (std::int32_t i = 2; i < static_cast<std::int32_t>(adoption().candidates.size()); ++i) expected.push_back(i);
    EXPECT_EQ(adoption().freeCandidates, expected);
}

TEST_F(AdoptionControllerTest, SlotsSurviveARestart) {
    adoption().RemoveCandidateFromSlot(0);
    adoption().GenerateNewSlotCandidate(2, true);
    // Both are copies, since the controller they come from does not outlive the game.
    const auto slots = adoption().slots;
    const auto pool = adoption().freeCandidates;
    frames(1);
    quitGame();
    // Loading judges each saved time against the clock, so the clock is set before the scene
    // starts; a wait that had run out would come back as offering.
    engine::WallClock::setLocal(engine::DateTime(2026, 12, 26, 10, 0, 0, 0, engine::DateTimeKind::Local), 3600);
    startMainScene();
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(adoption().slots[i].candidate, slots[i].candidate);
        EXPECT_EQ(adoption().slots[i].available, slots[i].available);
        EXPECT_EQ(adoption().slots[i].availableAt, slots[i].availableAt);
    }
    EXPECT_EQ(adoption().freeCandidates, pool);
}

}  // namespace
