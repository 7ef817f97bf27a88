// The catch minigame from the shelter: the poster's price by its type, the price given back when
// the catch scene cannot be loaded, and the outcome of a catch (the summary, the reward, the
// poster's type after an escape).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/SceneTransition.h"
#include "game/rescue/catch/CatchMinigameController.h"
#include "game/rescue/catch/KelCatchAnimalSceneSo.h"
#include "game/rescue/lostpets/CatchMinigameUIMain.h"
#include "game/rescue/lostpets/CatchMinigameUIPosterView.h"
#include "engine/ui/ui_graphics.h"
#include <cmath>
#include "game/rescue/lostpets/KelLostAnimalsController.h"
#include "game/services/ads/KelAdsController.h"
#include "game/ui/KelUIController.h"
#include "engine/core/messenger.h"
#include "engine/ui/canvas.h"
#include "tests/game/GameFixture.h"

namespace {

using T = KelLostAnimal::PosterTypes;

// Two routes lead through these tests. One accepts a poster through OnPosterAccepted, so the
// price, the scene load and its failure all take place. The other skips the scene: finish() puts
// the controller into a running minigame and publishes the end event on the messenger. What the
// controller signals is collected in two vectors, the types of started games in one and the
// endings as text, in order of arrival, in the other. Balances are static fields of
// KelGameManager, so a test sets the amount it needs before it acts.
class CatchMinigameControllerTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        frames(2);
        catchGame().MinigameStarted.connect([this](T t) { started.push_back(t); });
        catchGame().MinigameFinished.connect([this](bool caught) { events.push_back(caught ? "caught" : "not caught"); });
        catchGame().PlayerExitedMinigame.connect([this] { events.push_back("exited"); });
    }
    CatchMinigameController& catchGame() { return *gm().catchMinigameController; }
    KelLostAnimalsController& lost() { return *gm().lostAnimalsController; }
    CatchMinigameUIMain& views() { return *gm().uiController->catchMinigameUIMain; }
    // A listed poster of that type whose catch scene is not part of the game.
    const KelLostAnimal& poster(int id, T initial, T now) {
        // No scene stands behind this name, so accepting the poster starts a load that fails.
        // Tests that call finish() never get as far as loading it.
        auto nowhere = std::make_shared<KelCatchAnimalSceneSo>();
        nowhere->Id = "Nowhere";
        nowhere->SceneName = "CatchAnimalNowhere";
        // The 5 and 500 are the gold coins and money that the claim test expects back, once or
        // doubled. The expiry five hours ahead keeps the poster listed for the whole test.
        KelLostAnimal a(id, initial, Species::Dog, "Rex", "DogBeagle", 0, 5, 500,
                        engine::WallClock::now().addHours(5), nowhere);
        // The constructor gets the initial type and the current one is set apart from it, so a
        // Premium poster already paid for is poster(id, T::Premium, T::Free).
        a.SetPosterType(now);
        lost().AddAnimal(a);
        // The reference is to the controller's own poster, not to the local one that ends with
        // this call.
        return *lost().FindLostAnimal(id);
    }
    void settle() {
        SceneTransition* cover = engine::SceneManager::findObjectOfType<SceneTransition>(true);
        // The wait is capped at 1200 frames, so a cover that never gets back to Idle ends in
        // failed expectations and not in an endless loop. Without a cover the loop is skipped.
        for (int i = 0; i < 1200 && cover && cover->phase() != SceneTransition::Phase::Idle; ++i) frames(1);
        frames(2);
    }
    // Plays as if the poster's scene were open and reports its end.
    void finish(const KelLostAnimal& a, bool caught, bool exited) {
        // The poster and the active flag go in before the publish, because the handler needs to
        // find a running minigame and know whose result it is.
        catchGame().lostAnimalMinigameData = a;
        catchGame().catchMinigameIsActive = true;
        engine::Messenger::global().publish(CatchMinigameFinishEvent{{caught, exited}});
    }
    bool touches() { return gm().uiController->mainUIRaycaster->enabled(); }

    std::vector<T> started;
    std::vector<std::string> events;
};

TEST_F(CatchMinigameControllerTest, EachPosterTypeHasItsPrice) {
    // A video that is not watched starts nothing.
    const KelLostAnimal& ad = poster(1, T::Ad, T::Ad);
    catchGame().ShowAnimalPoster(ad);
    ASSERT_TRUE(views().IsPosterViewActive());
    // The result has to be chosen before the accept, which is the call that asks for the video.
    // The three frames afterwards give the refusal time to arrive.
    KelAdsController::SetNextVideoResult(RewardedVideoResult::Refused);
    catchGame().OnPosterAccepted(ad, T::Ad);
    frames(3);
    EXPECT_TRUE(started.empty());
    EXPECT_FALSE(catchGame().CatchMinigameIsActive());
    EXPECT_TRUE(views().IsPosterViewActive());

    // Too few gold coins: the shop opens, the poster stays Premium.
    const KelLostAnimal& premium = poster(2, T::Premium, T::Premium);
    // One coin below the price of 50, the closest miss.
    KelGameManager::GoldCoins = 49;
    // The counter is compared with its earlier value, so requests made before this point do not
    // matter.
    const int shopBefore = gm().uiController->premiumShopRequests;
    catchGame().ShowAnimalPoster(premium);
    catchGame().OnPosterAccepted(premium, T::Premium);
    EXPECT_EQ(gm().uiController->premiumShopRequests, shopBefore + 1);
    EXPECT_EQ(KelGameManager::GoldCoins, 49u);
    EXPECT_EQ(lost().FindLostAnimal(2)->PosterType, T::Premium);
    EXPECT_FALSE(views().IsPosterViewActive()) << "the poster makes way for the shop";
    EXPECT_TRUE(started.empty());
}

TEST_F(CatchMinigameControllerTest, AScenThatCannotLoadGivesThePriceBack) {
    const KelLostAnimal& premium = poster(2, T::Premium, T::Premium);
    KelGameManager::GoldCoins = 60;
    catchGame().ShowAnimalPoster(premium);
    catchGame().OnPosterAccepted(premium, T::Premium);
    // No frame has run since the accept, so the start signal, the payment (60 - 50 = 10), the
    // change to Free and the blocked touches all happen inside that call.
    EXPECT_EQ(started, std::vector<T>{T::Premium});
    EXPECT_EQ(KelGameManager::GoldCoins, 10u);
    EXPECT_EQ(lost().FindLostAnimal(2)->PosterType, T::Free) << "paid before the scene loads";
    EXPECT_TRUE(catchGame().CatchMinigameIsActive());
    EXPECT_FALSE(touches());
    // The load fails while the cover runs; everything after this line checks that the failure
    // undid the steps above.
    settle();
    EXPECT_FALSE(catchGame().CatchMinigameIsActive());
    EXPECT_TRUE(catchGame().CatchMinigameSceneName().empty());
    EXPECT_EQ(KelGameManager::GoldCoins, 60u);
    EXPECT_EQ(lost().FindLostAnimal(2)->PosterType, T::Premium);
    EXPECT_TRUE(touches());

    // A free poster: nothing to give back, the poster and the shelter as they were.
    const KelLostAnimal& free = poster(3, T::Free, T::Free);
    catchGame().ShowAnimalPoster(free);
    catchGame().OnPosterAccepted(free, T::Free);
    settle();
    EXPECT_FALSE(catchGame().CatchMinigameIsActive());
    // A failed load is not an escape: a Free poster stays Free here, while an escape would make it
    // an Ad one.
    EXPECT_EQ(lost().FindLostAnimal(3)->PosterType, T::Free);
    EXPECT_TRUE(touches());
}

TEST_F(CatchMinigameControllerTest, AnEscapeTurnsAFreePosterIntoAnAdOne) {
    // The first type is the one the poster was created with, the second the one it has during the
    // catch, the last the one expected after the escape. The first two rows share the current type
    // Free, so the initial type has to tell a free poster from a paid one.
    const struct {
        const char* why;
        T initial, now, after;
    } cases[] = {
        {"made free", T::Free, T::Free, T::Ad},
        {"paid with gold", T::Premium, T::Free, T::Free},
        {"after a video", T::Ad, T::Ad, T::Ad},
    };
    // The id is raised before use, so the rows get 11, 12 and 13, and 11 can be looked up again
    // after the loop.
    int id = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const KelLostAnimal& a = poster(++id, c.initial, c.now);
        finish(a, false, false);
        EXPECT_FALSE(catchGame().CatchMinigameIsActive());
        EXPECT_TRUE(views().IsFailViewActive());
        EXPECT_EQ(lost().FindLostAnimal(id)->PosterType, c.after);
        // Closed here so that the next row cannot pass its fail view check on a view left open by
        // this one.
        views().HideSummaryFailure();
    }
    // The three endings from the loop were recorded too and would spoil the exact comparison
    // below.
    events.clear();
    // With the exit flag set, the exit signal must follow the result, and the result is still
    // reported as not caught.
    finish(*lost().FindLostAnimal(11), false, true);
    EXPECT_EQ(events, (std::vector<std::string>{"not caught", "exited"}));
    EXPECT_NE(lost().FindLostAnimal(11), nullptr) << "the poster stays after an escape";
}

TEST_F(CatchMinigameControllerTest, ACatchPaysOnceDoubledAfterAVideo) {
    for (const bool doubled : {false, true}) {
        SCOPED_TRACE(doubled ? "doubled" : "as it is");
        const int id = doubled ? 2 : 1;
        const KelLostAnimal& a = poster(id, T::Free, T::Free);
        // Both balances start from zero, so the sums checked below are the reward alone.
        KelGameManager::GoldCoins = 0;
        KelGameManager::Money = 0;
        finish(a, true, false);
        // The two runs bracket the delay: the summary is still closed after 2 seconds and open
        // after 3.
        driver.runSeconds(2.0);
        EXPECT_FALSE(views().IsSuccessViewActive()) << "the pet is seen caught for a moment first";
        driver.runSeconds(1.0);
        ASSERT_TRUE(views().IsSuccessViewActive());
        if (doubled) {
            // The video result is set first, as TryClaimDoubleAd asks for the video; the frames
            // let its completion make the claim.
            KelAdsController::SetNextVideoResult(RewardedVideoResult::Completed);
            views().TryClaimDoubleAd();
            frames(3);
        } else {
            views().ClaimSummarySuccess();
        }
        views().ClaimSummarySuccess();  // a second press pays nothing more
        // The doubled round expects 10 gold coins and 1000 money. A second payout by the extra
        // press would show up in these sums.
        const std::uint32_t factor = doubled ? 2 : 1;
        EXPECT_EQ(KelGameManager::GoldCoins, 5 * factor);
        EXPECT_EQ(KelGameManager::Money, 500 * factor);
        EXPECT_EQ(lost().FindLostAnimal(id), nullptr) << "the claimed poster is gone";
        EXPECT_FALSE(views().IsSuccessViewActive());
    }
}

}  // namespace

namespace {

TEST_F(CatchMinigameControllerTest, ThePosterSpinsInAndShowsItsPrice) {
    const KelLostAnimal& premium = poster(2, T::Premium, T::Premium);
    catchGame().ShowAnimalPoster(premium);
    CatchMinigameUIPosterView& view = *views().posterView;
    const auto face = [&](T type) {
        // The search goes by type and not by position, so it still works after an entry is erased
        // below; a type without an entry counts as not shown.
        for (const auto& c : view.contents)
            if (c.Type == type) return c.ButtonContent->activeSelf();
        return false;
    };
    EXPECT_TRUE(face(T::Premium));
    EXPECT_FALSE(face(T::Free));
    // The entry at index 2 is the Premium one, and the text matches the 50 coins that accepting it
    // costs.
    EXPECT_EQ(view.contents[2].Text->text(), "50");
    EXPECT_NE(view.photoImage->texture(), nullptr) << "the poster shows the pet's photo";

    const auto scale = [&] { return view.poster->transform().localScale().x; };
    EXPECT_EQ(scale(), 0.f);
    // The checks fall about 0.35, 0.8 and 1.3 seconds after the opening: backdrop nearly dark with
    // the poster at zero, poster part grown, poster at full size.
    driver.runSeconds(0.35);
    EXPECT_NEAR(view.background->alpha(), 0.85f, 0.05f) << "the backdrop darkens first";
    EXPECT_EQ(scale(), 0.f) << "the poster waits for the backdrop";
    driver.runSeconds(0.45);
    EXPECT_GT(scale(), 0.2f);
    EXPECT_LT(scale(), 0.9f);
    driver.runSeconds(0.5);
    EXPECT_FLOAT_EQ(scale(), 1.f);
    EXPECT_FLOAT_EQ(view.canvasGroup->alpha(), 1.f);
    // 1080 degrees are three full turns, which is the same orientation as no turn at all.
    const engine::Quaternion upright = engine::Quaternion::fromEuler(0, 0, 1080);
    const engine::Quaternion now = view.poster->transform().localRotation();
    // A quaternion and its negative describe the same rotation, so the size of the dot product is
    // compared with 1; comparing the parts one by one could fail on the sign.
    EXPECT_NEAR(std::abs(now.x * upright.x + now.y * upright.y + now.z * upright.z + now.w * upright.w), 1.f, 1e-3f)
        << "it settles upright";

    // A type without a face of its own shows the Free face.
    view.contents.erase(view.contents.begin() + 1);
    // The entry erased above was the Ad face. Asking for Ad must now fall back to Free and also
    // hide the Premium face that was showing.
    view.SetupAcceptButton(T::Ad, "50");
    EXPECT_TRUE(face(T::Free));
    EXPECT_FALSE(face(T::Premium));
}

}  // namespace
