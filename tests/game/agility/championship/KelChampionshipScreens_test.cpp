/*
 * Drives the championship's two tables and its countdown through KelChampionshipUIController, on a
 * small UI that the fixture builds from code. SetUp wires the views, rows and labels together; a
 * test then hands a list of entrants to the controller and reads the row labels back from top to
 * bottom to see the order. The countdown test steps frames instead and records each new text.
 */
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/championship/KelChampionshipUIController.h"
#include "game/agility/championship/KelUIChampionshipAfterRunTableParticipantElement.h"
#include "game/agility/championship/KelUIChampionshipAfterRunTableView.h"
#include "game/agility/championship/KelUIChampionshipBeforeRunTableParticipantElement.h"
#include "game/agility/championship/KelUIChampionshipBeforeRunTableView.h"
#include "tests/game/GameFixture.h"

using engine::GameObject;
using Entry = KelChampionshipParticipantRunData;

namespace {

engine::TextLabel* label(GameObject* parent, const char* name) {
    return GameObject::create(name, parent)->addComponent<engine::TextLabel>();
}

class ChampionshipTablesTest : public gametest::GameTest {
protected:
    KelUIChampionshipBeforeRunTableView* before = nullptr;
    KelUIChampionshipAfterRunTableView* after = nullptr;
    KelChampionshipUIController* ui = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        GameObject* root = GameObject::create("UI");
        ui = root->addComponent<KelChampionshipUIController>();
        before = GameObject::create("Before", root)->addComponent<KelUIChampionshipBeforeRunTableView>();
        after = GameObject::create("After", root)->addComponent<KelUIChampionshipAfterRunTableView>();
        ui->beforeRunTableView = before;
        ui->afterRunTableView = after;
        ui->countingDownText = label(root, "Countdown");
        // Five rows go into each table because the entrant table draws nothing unless the number
        // of entrants equals the number of rows; the tests that expect output therefore pass five.
        for (int i = 0; i < 5; ++i) {
            auto* b = GameObject::create("Row", &before->gameObject())->addComponent<KelUIChampionshipBeforeRunTableParticipantElement>();
            b->animalNameText = label(&b->gameObject(), "Name");
            b->playerHighlight = GameObject::create("Highlight", &b->gameObject());
            before->participantElements.push_back(b);
            auto* a = GameObject::create("Row", &after->gameObject())->addComponent<KelUIChampionshipAfterRunTableParticipantElement>();
            a->animalNameText = label(&a->gameObject(), "Name");
            a->timeText = label(&a->gameObject(), "Time");
            a->highlight = GameObject::create("Highlight", &a->gameObject())->addComponent<engine::Image>();
            after->participantElements.push_back(a);
        }
        after->tryAgainCostText = label(&after->gameObject(), "Cost");
        after->claimRewardText = label(&after->gameObject(), "Reward");
        after->winRibbon = GameObject::create("Win", &after->gameObject());
        after->failRibbon = GameObject::create("Fail", &after->gameObject());
    }
    // The first pair is the player. The others are named after their place in the list, Dog1
    // onward, so a name still tells which entrant a row holds once the table has sorted them.
    static std::vector<Entry> entrants(const std::vector<std::pair<int, float>>& levelsAndTimes) {
        std::vector<Entry> out;
        int i = 0;
        for (const auto& [level, time] : levelsAndTimes) {
            out.emplace_back(i == 0, i == 0 ? "Player" : "Dog" + std::to_string(i), "DogBeagle", level);
            out.back().Time = time;
            ++i;
        }
        return out;
    }
    std::vector<std::string> names(bool beforeTable) const {
        std::vector<std::string> out;
        if (beforeTable)
            for (auto* e : before->participantElements) out.push_back(e->animalNameText->text());
        else
            for (auto* e : after->participantElements) out.push_back(e->animalNameText->text());
        return out;
    }
};

TEST_F(ChampionshipTablesTest, TheEntrantTableOrdersByLevelWithThePlayerFirstAmongEquals) {
    // The levels sort to 70, 60, 40, 40, 20. The player and Dog2 share 40 and the player goes
    // above, which puts the highlighted row at index 2.
    ui->ShowBeforeRunTable(entrants({{40, 0}, {60, 0}, {40, 0}, {20, 0}, {70, 0}}), [] {});
    EXPECT_EQ(names(true), (std::vector<std::string>{"Dog4", "Dog1", "Player", "Dog2", "Dog3"}));
    EXPECT_TRUE(before->participantElements[2]->playerHighlight->activeSelf());
    EXPECT_FALSE(before->participantElements[1]->playerHighlight->activeSelf());
}

TEST_F(ChampionshipTablesTest, AnotherNumberOfEntrantsThanRowsDrawsNothing) {
    ui->ShowBeforeRunTable(entrants({{40, 0}, {60, 0}}), [] {});
    // The labels have had no text since SetUp created them, so five empty names mean that no row
    // was filled, not even the two that had an entrant.
    EXPECT_EQ(names(true), std::vector<std::string>(5, ""));
}

TEST_F(ChampionshipTablesTest, TheResultOrdersByTimeAndATieIsThePlayersWin) {
    const struct {
        float player;
        bool won;
        const char* first;
    } cases[] = {{12.f, true, "Player"}, {13.f, true, "Player"}, {14.f, false, "Dog1"}};
    // One table is filled three times, so each pass has to set both ribbons and the highlight
    // anew: the last case must turn off the win ribbon that the two before it turned on. At 13 s
    // the player ties with Dog1 and still takes the first row.
    for (const auto& c : cases) {
        ui->ShowAfterRunTable(entrants({{50, c.player}, {60, 13.f}, {40, 15.f}, {30, 16.f}, {20, 17.f}}), 15, 150, [] {},
                              [](int) {}, [](int) {});
        EXPECT_EQ(after->success, c.won) << c.player;
        EXPECT_EQ(names(false).front(), c.first) << c.player;
        EXPECT_EQ(after->winRibbon->activeSelf(), c.won);
        EXPECT_EQ(after->failRibbon->activeSelf(), !c.won);
        const auto expected = c.won ? KelUIChampionshipAfterRunTableParticipantElement::playerHighlightColor
                                    : KelUIChampionshipAfterRunTableParticipantElement::nonPlayerWinnerHighlightColor;
        EXPECT_EQ(after->participantElements[0]->highlight->color().g, expected.g);
    }
    // No championship is being run here (a developer run): the table offers the defaults.
    EXPECT_EQ(after->tryAgainCostText->text(), "10");
    EXPECT_EQ(after->claimRewardText->text(), "100");
}

TEST_F(ChampionshipTablesTest, TheCountdownCountsThreeTwoOneAndGoThenHides) {
    // Three counts and GO! at 1 s each make up the 4 s after which the label is hidden; the 260
    // frames below have to outlast them.
    ui->StartCountingDown(3, 1.f);
    std::vector<std::string> seen;
    for (int i = 0; i < 260; ++i) {
        const std::string t = ui->CountdownText();
        // A text is stored only when it differs from the one before, so the many frames showing
        // one count add a single entry. A count that came back later would show up as an extra
        // one.
        if (!t.empty() && (seen.empty() || seen.back() != t)) seen.push_back(t);
        frames(1);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1", "GO!"}));
    EXPECT_FALSE(ui->countingDownText->gameObject().activeSelf()) << "hidden after its 4 s";
}

}  // namespace
