/*
 * Plays the main scene through the shared game fixture and checks that gameplay calls and
 * published events raise the local achievement counters, that the counters reach the save, and
 * that steps are passed on to the game service. A test feeds the controller directly or through
 * the global messenger, then compares the local lists with what the service client recorded.
 * Sign-in has to be finished before steps can arrive at the service, so the fixture runs frames
 * before the test body begins.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../GameFixture.h"
#include "engine/core/messenger.h"
#include "game/economy/KelAchievementsController.h"
#include "game/economy/KelShelterRatingEvent.h"
#include "game/economy/KelStatsController.h"
#include "game/services/LocalGameServicesClient.h"
#include "game/shelter/KelCageUpgradeEvent.h"
#include "game/shelter/KelPenUpgradeEvent.h"

namespace {

class AchievementsTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        frames(4);  // signed in three frames after the first
    }
    KelAchievementsController& achievements() { return *gm().googlePlayServicesController; }
    // The cast is unchecked, so the controller's client must really be a LocalGameServicesClient.
    // The tests need that type for its recorded increments and view counts.
    LocalGameServicesClient& service() { return static_cast<LocalGameServicesClient&>(*achievements().client); }
    template <class A>
    static std::vector<int> progress(const std::vector<A>& list) {
        std::vector<int> out;
        for (const auto& a : list) out.push_back(a.currentProgress);
        return out;
    }
};

TEST_F(AchievementsTest, AdoptionsStepTheirTiersCappedAtEachTargetAndTheSpeciesList) {
    auto& a = achievements();
    ASSERT_TRUE(a.userAuthenticated);
    EXPECT_EQ(a.GetTotalAchievementNumber(), 46);
    for (int i = 0; i < 6; ++i) a.OnAdoptionCompleted(Species::Cat);
    a.OnAdoptionCompleted(Species::Lion);
    // Six cats and one lion make 7 adoptions. The tiers with targets 1 and 5 stop there, and the
    // three larger ones show the full 7.
    EXPECT_EQ(progress(a.localAdoptionAchievements), (std::vector<int>{1, 5, 7, 7, 7}));
    EXPECT_EQ(progress(a.localCatAdoptionAchievements), (std::vector<int>{1, 5, 6}));
    EXPECT_EQ(progress(a.localDogAdoptionAchievements), (std::vector<int>{0, 0, 0})) << "a lion steps only the all-species list";
    // Two tiers are complete in the all-species list and two in the cat list, at targets 1 and 5
    // in both.
    EXPECT_EQ(a.GetCompletedAchievementsNumber(), 4);
    // The service: a one-step achievement is reported complete, a larger one gets one step per local step.
    const std::string first = a.localAdoptionAchievements[0].googlePlayId;
    const std::string tenth = a.localAdoptionAchievements[2].googlePlayId;
    EXPECT_TRUE(service().achievements[first].completed);
    EXPECT_EQ(service().increments[tenth], 7);
    EXPECT_EQ(service().increments[a.localAdoptionAchievements[1].googlePlayId], 5) << "no steps once completed";
}

TEST_F(AchievementsTest, ProgressIsSavedPerIdAndRestoredCappedAtTheTarget) {
    auto& a = achievements();
    for (int i = 0; i < 3; ++i) a.OnNewAnimalAcquired();
    const std::string id = a.localNewAnimalAchievements[1].googlePlayId;
    EXPECT_EQ(db().GetData<std::int32_t>("Achievements", id, "CurrentProgress"), 3);
    // Writes 99 straight into the save, past the achievement's target of 1, so the next start has
    // to cap what it reads.
    db().SetData<std::int32_t>("Achievements", a.localCageBuiltAchievements[0].googlePlayId, "CurrentProgress", 99);
    frames(1);
    quitGame();
    engine::WallClock::setLocal(engine::DateTime(2026, 12, 26, 10, 0, 0, 0, engine::DateTimeKind::Local), 3600);
    startMainScene();
    // Three acquisitions come back as 1 in the first tier, which was capped while counting, and as
    // 3 in the larger ones.
    EXPECT_EQ(progress(achievements().localNewAnimalAchievements), (std::vector<int>{1, 3, 3, 3, 3}));
    EXPECT_EQ(achievements().localCageBuiltAchievements[0].currentProgress, 1);
}

TEST_F(AchievementsTest, RatingPhotosAndUpgradesStepOnlyBelowTheirFigures) {
    auto& a = achievements();
    auto& bus = engine::Messenger::global();
    bus.publish(KelShelterRatingEvent(70));
    EXPECT_EQ(progress(a.localShelterRatingAchievements), (std::vector<int>{1, 1, 0}));
    // Photos: the count before the photo is counted; the first photo of a game steps nothing.
    a.OnPhotoTaken();
    EXPECT_EQ(a.localPhotosTakenAchievenents[0].currentProgress, 0);
    // The achievement check reads this statistics counter, so the order matters: at 0 the call
    // above stepped nothing, and at 1 the same call below steps the first achievement.
    gm().statsController->OnPhotoTaken();
    a.OnPhotoTaken();
    EXPECT_EQ(a.localPhotosTakenAchievenents[0].currentProgress, 1);
    // Pen upgrades: only achievements below the event's filled-slot count.
    bus.publish(KelPenUpgradeEvent{2, 0, "Slide", BuildingStatus::Attempted});
    EXPECT_EQ(progress(a.localPenUpgradesAchievements), (std::vector<int>{0, 0, 0}));
    bus.publish(KelPenUpgradeEvent{2, 0, "Slide", BuildingStatus::Completed});
    bus.publish(KelPenUpgradeEvent{2, 1, "Slide", BuildingStatus::Completed});
    bus.publish(KelPenUpgradeEvent{2, 1, "Slide", BuildingStatus::Completed});
    // Three completed events add at most two steps to any achievement here, and the first one
    // stays at 1.
    EXPECT_EQ(progress(a.localPenUpgradesAchievements), (std::vector<int>{1, 2, 2}));
}

TEST_F(AchievementsTest, SignedOutStepsAreBroughtToTheServiceAndItsViewOpensOnce) {
    auto& a = achievements();
    service().signInSucceeds = false;
    // The fixture has already signed in. Authenticating again with a refusing service turns
    // userAuthenticated off.
    a.AuthenticateGooglePlayServices(nullptr);
    ASSERT_FALSE(a.userAuthenticated);
    for (int i = 0; i < 4; ++i) a.OnNewAnimalAcquired();
    // Local progress still moves to 4 while signed out. Those steps are the backlog that the later
    // sign-in has to deliver.
    EXPECT_TRUE(service().increments.empty());
    // The service lists one achievement it half knows and two the game does not have.
    const std::string tenth = a.localNewAnimalAchievements[1].googlePlayId;
    service().achievements[tenth] = {tenth, false, 0.1};
    service().achievements["Unknown1"] = {"Unknown1", false, 0};
    service().achievements["Unknown2"] = {"Unknown2", false, 0};
    a.ShowAchievementsUI();
    EXPECT_EQ(service().achievementsViewsOpened, 0) << "signed out: nothing opens";
    service().signInSucceeds = true;
    // This one call signs in, brings the service up to the local count and opens the view, with no
    // frame in between. The earlier refused request is not replayed, so the view count ends at 1.
    a.ShowAchievementsUI();
    EXPECT_EQ(service().increments[tenth], 3) << "4 local steps less round(0.1 x 10)";
    EXPECT_EQ(service().achievementsViewsOpened, 1);
    a.ShowLeaderboardsUI();
    EXPECT_EQ(service().leaderboardsViewsOpened, 1);
}

}  // namespace
