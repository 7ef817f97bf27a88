/*
 * Asks the message controller, in the running main scene, which message should be shown next, and
 * changes money, animal needs and the clock between the questions. An answer is a pair of animal
 * and message, with Message::Null when nothing is due. Asking has side effects: a message that is
 * returned counts as shown and can hold back later ones, so the order of the calls is part of each
 * test.
 */
#include <gtest/gtest.h>

#include "../GameFixture.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/economy/KelMessageController.h"

namespace {

class MessagesTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        frames(2);
    }
    KelMessageController& messages() { return *gm().messageController; }
    KelAnimal& mittens() { return *gm().animalController->animals.front(); }
    void restart() {
        frames(1);
        quitGame();
        engine::WallClock::setLocal(engine::DateTime(2026, 12, 26, 10, 0, 0, 0, engine::DateTimeKind::Local), 3600);
        startMainScene();
        frames(2);
    }
};

TEST_F(MessagesTest, UpgradeNeedsMoreThan1500AndComesOncePerRun) {
    KelGameManager::Money = 1500;
    EXPECT_EQ(messages().CheckForMessageCondidtions(nullptr).second, Message::Null);
    KelGameManager::Money = 1501;
    EXPECT_EQ(messages().CheckForMessageCondidtions(nullptr).second, Message::UpgradeShelter);
    // Money is still 1501, so this Null comes from the once-per-run rule and not from the limit.
    EXPECT_EQ(messages().CheckForMessageCondidtions(nullptr).second, Message::Null);
}

TEST_F(MessagesTest, HelpAndAdoptionShareFiveMinutesOfSpacing) {
    KelAnimal& cat = mittens();
    cat.Status().SetMaxedStatuses();
    // The indicators are worked out from the statuses, so they have to be refreshed after the
    // values are set.
    cat.Status().CheckIndicators();
    frames(1);
    EXPECT_EQ(messages().CheckForMessageCondidtions(&cat), (std::pair<KelAnimal*, Message>{&cat, Message::ReadyForAdoption}));
    KelAnimal& dog = *gm().animalController->animals.back();
    dog.Status().Health = dog.Status().Food = dog.Status().Hygiene = dog.Status().Fun = 5;
    dog.Status().CheckIndicators();
    EXPECT_EQ(messages().CheckForMessageCondidtions(&cat).second, Message::Null) << "within five minutes";
    engine::WallClock::advance(5 * 60 + 1);
    // No animal is passed in, so the controller finds the needy dog itself. The 301 seconds put
    // the clock just past the five minutes.
    EXPECT_EQ(messages().CheckForMessageCondidtions(nullptr), (std::pair<KelAnimal*, Message>{&dog, Message::HelpAnimal}));
}

TEST_F(MessagesTest, RatingIsRememberedAcrossRuns) {
    EXPECT_FALSE(messages().alreadyRated);
    messages().RateGame();
    restart();
    EXPECT_TRUE(messages().alreadyRated);
}

}  // namespace
