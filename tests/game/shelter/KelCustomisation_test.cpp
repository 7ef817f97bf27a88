/*
 * Exercises decorations in the pen and in the cages: installing, replacing and removing them, the
 * fun bonus they give, their saved form and permanently unlocked options. The fixture builds one
 * shared option list, a pen with six slots and three cages with uneven slot counts, all writing to
 * a data store in memory. Slots are changed either directly or through the controllers, whose
 * upgrade calls also save, animate and report. Tests read the effect from the animal controller's
 * fun time, the saved lists and the slot objects. Pen upgrades act on the slot chosen beforehand
 * with SetActiveSlot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "BuildingFixture.h"
#include "engine/core/data_store.h"
#include "engine/core/log.h"
#include "engine/core/messenger.h"
#include "engine/core/paths.h"
#include "engine/ui/localization.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimalController.h"
#include "game/core/KelDatabaseController.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelAnimalPenCustomisationController.h"
#include "game/shelter/KelBuildingController.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageCustomisationController.h"
#include "game/shelter/KelCageCustomizationDatabaseLinking.h"
#include "game/shelter/KelPenCustomisationControllerDatabaseLinking.h"
#include "game/shelter/KelPenUpgradeEvent.h"
#include "game/shelter/KelUIUpgradeMenuElement.h"
#include "game/ui/KelUIController.h"

namespace {

using engine::GameObject;
using Strings = std::vector<std::string>;

// Options, a pen with six slots and three cages with one, three and two slots, over an in-memory save.
class CustomisationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure inside a helper function returns from that helper alone; this wrapper
        // also ends SetUp, so nothing below runs with a null gm or db.
        ASSERT_NO_FATAL_FAILURE(buildingtest::startManager(store, gm, db));
        gm->buildingController = GameObject::create("Buildings")->addComponent<KelBuildingController>();

        options = std::make_shared<KelCustomisationOptionsList>();
        for (auto [id, bonus, stat] : {std::tuple{"Bench", 3, StatType::Fun}, {"Tree", 10, StatType::Health},
                                       {"Slide", 12, StatType::Fun}}) {
            auto o = std::make_shared<KelCustomisationOption>();
            o->Id = id;
            // An option goes by two names: saved slots hold the NameKey, such as "UI.Bench", while
            // unlock lists hold the bare Id, such as "Bench".
            o->NameKey = std::string("UI.") + id;
            o->StatBonus = bonus;
            o->StatType = stat;
            o->Cost = 100;
            // The id is copied into a string owned by the closure, because the factory is called
            // long after this loop has ended.
            o->UpgradeObjectRef = [id = std::string(id)](GameObject* parent) { return GameObject::create(id, parent); };
            options->options.push_back(o);
        }

        GameObject* penObject = GameObject::create("Pen");
        // The object stays inactive while its components, slots and the manager's pointer are put
        // in place, so that the pen first becomes active with all six slots present. The cages
        // below follow the same order.
        penObject->setActive(false);
        pen = penObject->addComponent<KelAnimalPenCustomisationController>();
        penObject->addComponent<KelPenCustomisationControllerDatabaseLinking>();
        for (int i = 0; i < 6; ++i) {
            pen->_customizationSlots[static_cast<std::size_t>(i)] = slot(penObject, "PenSlot" + std::to_string(i));
            pen->PenUpgradesMarkers.push_back(pen->_customizationSlots[static_cast<std::size_t>(i)].SlotReference->child(0));
        }
        gm->penCustomizationController = pen;
        penObject->setActive(true);

        GameObject* cagesObject = GameObject::create("Cages");
        cagesObject->setActive(false);
        cages = cagesObject->addComponent<KelCageCustomisationController>();
        cagesObject->addComponent<KelCageCustomizationDatabaseLinking>();
        int id = 0;
        // Uneven counts reveal any code that assumes the same number of slots per cage. They add
        // up to six, laid out as slot 0, slots 1 to 3, and slots 4 to 5.
        for (int count : {1, 3, 2}) {
            auto* cage = GameObject::create("Cage" + std::to_string(id))->addComponent<KelCage>();
            cage->ID = id;
            std::vector<KelCustomisationSlot> list;
            for (int j = 0; j < count; ++j)
                list.push_back(slot(&cage->gameObject(), "Cage" + std::to_string(id) + "Slot" + std::to_string(j)));
            cages->_customisationSlots.emplace_back(cage, std::move(list));
            cageList.push_back(cage);
            ++id;
        }
        gm->cageCustomisationController = cages;
        cagesObject->setActive(true);
        frames(1);
    }
    void TearDown() override {
        frames(1);
        // Static state such as KelGameManager::Money outlives a single test, so the game state is
        // reset here, after one last frame.
        gametest::resetGameState();
        engine::Paths::setResourcesPath({});
    }

    KelCustomisationSlot slot(GameObject* parent, const std::string& name) {
        GameObject* o = GameObject::create(name, parent);
        // The marker object is always child 0. An empty slot therefore has one child and a
        // decorated slot has two, which later checks rely on.
        GameObject::create("Markers", o)->setActive(false);
        KelCustomisationSlot s;
        s.SlotReference = o;
        s.SlotUpgradeOptions = options;
        return s;
    }
    Strings saved(const char* entry) {
        Strings v;
        // The result of the lookup is not checked, so a missing entry shows up as an empty list;
        // tests that index into it need the entry to exist.
        store.tryGet<Strings>("ProgressionData", entry, "SlotOptions", v);
        return v;
    }
    Strings cageTexts() const { return cages->SlotTexts(); }
    // The base value is 30, and a total bonus of b percent turns it into 30 * (1 + b / 100).
    float fun() const { return gm->animalController->timeToFunDecrese; }
    void frames(int n) { driver.runFrames(n); }

    engine::DataStore store;
    KelGameManager* gm = nullptr;
    KelDatabaseController* db = nullptr;
    std::shared_ptr<KelCustomisationOptionsList> options;
    KelAnimalPenCustomisationController* pen = nullptr;
    KelCageCustomisationController* cages = nullptr;
    std::vector<KelCage*> cageList;
    // Sixty frames make one second, so frames(8 * 60) runs eight seconds of animation.
    engine::HeadlessDriver driver{60};
};

TEST_F(CustomisationTest, ASlotHoldsOneFunModifierWhateverItsOptionsNeedWord) {
    KelCustomisationSlot& s = pen->GetCustomisationSlot(0);
    ASSERT_NE(s.EnableOption(0), nullptr);
    EXPECT_FLOAT_EQ(fun(), 30.f * 1.03f);
    s.DestroyObject();
    s.EnableOption(1);  // a Health word on the card, still Fun
    // The first option's 3 percent is gone after DestroyObject: the result is 1.10, not 1.13.
    EXPECT_FLOAT_EQ(fun(), 30.f * 1.10f);
    EXPECT_FLOAT_EQ(gm->animalController->timeToHealthDecrese, 60.f);
    EXPECT_EQ(s.InstalledObject()->name(), "Tree");
    pen->GetCustomisationSlot(1).EnableOption(2);
    // Bonuses from different slots are added, not multiplied: 10 + 12 gives 1.22, whereas 1.10 *
    // 1.12 would give 1.232.
    EXPECT_FLOAT_EQ(fun(), 30.f * 1.22f);

    EXPECT_EQ(s.EnableOption(3), nullptr);  // "Incorrect value"
    EXPECT_EQ(s.EnableOption("UI.Nothing"), nullptr);
    // A bad index or an unknown name returns null and leaves the slot as it was, here with option
    // 1 still installed.
    EXPECT_EQ(*s.EnabledOption, 1);
    EXPECT_EQ(options->IndexOf(nullptr), -1);
    EXPECT_THROW(pen->GetCustomisationSlot(6), std::out_of_range);
}

TEST_F(CustomisationTest, EmptyingDropsTheBonusAtOnceAndTheDecorationAfterItSinks) {
    pen->SetActiveSlot(4);
    pen->GetCustomisationSlot(4).EnableOption(2);
    // This reference turns false when the object is destroyed, so it can be tested safely after
    // the decoration has gone.
    engine::Ref<GameObject> decoration = pen->GetCustomisationSlot(4).InstalledObject();
    // The slot to empty comes from SetActiveSlot, which is why null can be passed as the option.
    pen->RemovePenUpgrade(nullptr);
    EXPECT_FLOAT_EQ(fun(), 30.f);
    // Bonus and save change within the call itself, before any frame has run; only the visible
    // object waits for the animation.
    EXPECT_EQ(saved("PenCustomisationController")[4], "");
    EXPECT_TRUE(decoration);
    frames(8 * 60);
    EXPECT_FALSE(decoration);
    EXPECT_EQ(gm->uiController->calls.back(), "ShowShelterMenu");
}

TEST_F(CustomisationTest, ApplyingSavesFirstAndAnnouncesTheSlotOnceRisen) {
    std::vector<KelPenUpgradeEvent> events;
    engine::Messenger::global().subscribe<KelPenUpgradeEvent>(this, [&](const KelPenUpgradeEvent& e) { events.push_back(e); });
    // Enabling a slot directly writes no save by itself. The later ApplyPenUpgrade saves the whole
    // pen, so this bench appears in the list along with the slide.
    pen->GetCustomisationSlot(0).EnableOption(0);
    pen->SetActiveSlot(3);
    pen->ApplyPenUpgrade(options->Item(2).get());
    EXPECT_EQ(saved("PenCustomisationController"), (Strings{"UI.Bench", "", "", "UI.Slide", "", ""}));
    // The event waits until the decoration has risen, while the save above is already written, so
    // quitting during the animation does not lose the upgrade.
    EXPECT_TRUE(events.empty());
    frames(10 * 60);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].TotalUpgradedSlots, 2);
    EXPECT_EQ(events[0].SlotUpgraded, 3);
    EXPECT_EQ(events[0].BuiltUpgradeID, "UI.Slide");
    EXPECT_EQ(events[0].Status, BuildingStatus::Completed);

    // Replacing keeps the count; the old decoration sinks before the new one rises.
    pen->ApplyPenUpgrade(options->Item(0).get());
    frames(14 * 60);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].TotalUpgradedSlots, 2);
    // Two children are the markers and the bench, which proves that the replaced slide was removed
    // and not just hidden.
    EXPECT_EQ(pen->GetCustomisationSlot(3).SlotReference->childCount(), 2);
    EXPECT_EQ(pen->GetCustomisationSlot(3).InstalledObject()->name(), "Bench");
    // Two benches give 3 + 3 = 6 percent; the slide's 12 percent must have left with it.
    EXPECT_FLOAT_EQ(fun(), 30.f * 1.06f);
}

TEST_F(CustomisationTest, CageSlotsLoadByEachCagesOwnSlotCount) {
    struct Case {
        const char* what;
        Strings saved;
        Strings loaded;
    };
    // The saved list is flat and is cut up by slot count: entry 0 goes to the first cage, entries
    // 1 to 3 to the second, entries 4 and 5 to the third.
    const Case cases[] = {
        {"one entry per slot", {"UI.Tree", "", "UI.Bench", "UI.Slide", "UI.Slide", ""},
         {"UI.Tree", "", "UI.Bench", "UI.Slide", "UI.Slide", ""}},
        {"a short list empties the rest", {"UI.Bench", "UI.Tree"}, {"UI.Bench", "UI.Tree", "", "", "", ""}},
        {"an empty list empties all", {}, {"", "", "", "", "", ""}},
        {"an unknown name leaves the slot empty", {"UI.Gone", "", "", "", "", "UI.Bench"}, {"", "", "", "", "", "UI.Bench"}},
    };
    for (const Case& c : cases) {
        // The cases run on the same controller without a reset, so each load must also clear what
        // the previous case left behind.
        cages->LoadDataFromDatabase(c.saved, {});
        EXPECT_EQ(cageTexts(), c.loaded) << c.what;
    }
    // Save and load give the same slots back.
    cages->LoadDataFromDatabase({"", "UI.Tree", "", "UI.Slide", "UI.Bench", "UI.Tree"}, {"Tree"});
    cages->SaveData();
    const Strings written = saved("CageCustomisationController");
    // The slots are emptied before reading back, so the final texts can come from the written list
    // alone.
    cages->LoadDataFromDatabase({}, {});
    cages->LoadDataFromDatabase(written, {});
    EXPECT_EQ(cageTexts(), (Strings{"", "UI.Tree", "", "UI.Slide", "UI.Bench", "UI.Tree"}));
    EXPECT_EQ(cages->NumberOfFilledSlots(), 4);
    // Tree, Slide, Bench and Tree give 10 + 12 + 3 + 10 = 35 percent, so the time becomes 40.5.
    // Earlier loads must not have left any bonus behind.
    EXPECT_FLOAT_EQ(fun(), 30.f * (1.f + (10 + 12 + 3 + 10) / 100.f));
    // Every slot's decoration is exactly one object.
    for (auto& [cage, slots] : cages->_customisationSlots)
        for (auto& s : slots) EXPECT_EQ(s.SlotReference->childCount(), s.EnabledOption ? 2 : 1) << s.Name();
}

TEST_F(CustomisationTest, PenSlotsLoadInOrderAndUnlocksAreKeptOnceEach) {
    // Seven entries are given for six slots; the surplus "UI.Slide" is dropped and adds neither to
    // the count nor to the bonus of 10 + 3 = 13.
    pen->LoadDataFromDatabase({"", "UI.Tree", "", "", "", "UI.Bench", "UI.Slide"}, {"Bench"});
    EXPECT_EQ(pen->SlotTexts(), (Strings{"", "UI.Tree", "", "", "", "UI.Bench"}));
    EXPECT_EQ(pen->NumberOfFilledSlots(), 2);
    EXPECT_EQ(pen->TotalFunBonus(), 13);
    EXPECT_EQ(pen->NameplateText(), "Upgrade pen ( 2/6 )");

    // The flag is cleared first because earlier steps may have set it; otherwise the check after
    // the blank id would prove nothing.
    db->markForSaving = false;
    pen->UnlockOptionPersistent("  ");
    EXPECT_FALSE(db->markForSaving);
    pen->UnlockOptionPersistent("Slide");
    // Item 2 is the slide, so this unlocks the same id again through the overload that takes an
    // option. The list must still hold it once.
    pen->UnlockOptionPersistent(*options->Item(2));
    EXPECT_TRUE(db->markForSaving);
    EXPECT_EQ(pen->PersistentUnlockedOptions(), (Strings{"Bench", "Slide"}));
    cages->UnlockOptionPersistent("");
    EXPECT_TRUE(cages->PersistentUnlockedOptions().empty());
}

TEST_F(CustomisationTest, AFreeOptionShowsBuildAndIsInstalledWithoutPayment) {
    GameObject* o = GameObject::create("Card");
    auto* card = o->addComponent<KelUIUpgradeMenuElement>();
    card->PurchaseButton = GameObject::create("Buy", o)->addComponent<engine::Button>();
    card->ButtonCostText = GameObject::create("Cost", o)->addComponent<engine::TextLabel>();
    card->CurrencyIconsGroup = GameObject::create("Icons", o);
    std::vector<std::string> steps;
    const auto attempted = [&](const KelCustomisationOption* op) { steps.push_back("attempted " + op->Id); };
    const auto completed = [&](const KelCustomisationOption* op) { steps.push_back("completed " + op->Id); };

    // With no money the click can report an attempt but not a completion, as the first expected
    // list shows.
    KelGameManager::Money = 0;
    card->SetUp(options->Item(1).get(), true, 2, attempted, completed);
    EXPECT_EQ(card->ButtonCostText->text(), "100");
    card->PurchaseButton->click();
    EXPECT_EQ(steps, Strings{"attempted Tree"});

    pen->UnlockOptionPersistent("Tree");
    // The card is set up again after the unlock so that its price text, currency icons and button
    // reflect the new state.
    card->SetUp(options->Item(1).get(), true, 2, attempted, completed);
    EXPECT_EQ(card->ButtonCostText->text(), "Build");
    EXPECT_FALSE(card->CurrencyIconsGroup->activeSelf());
    card->PurchaseButton->click();
    EXPECT_EQ(steps, (Strings{"attempted Tree", "attempted Tree", "completed Tree"}));
    EXPECT_EQ(KelGameManager::Money, 0u);
    // A cage option with the same id is not free: the lists are per kind.
    options->Item(1)->Type = KelCustomisationOption::CustomisationOptionTypes::CageDecoration;
    EXPECT_FALSE(options->Item(1)->IsPersistentUnlocked());
}

}  // namespace
