/*
 * Starts the game with its main scene and dresses the first animal of the roster. Putting on an
 * item hangs it under the slot's anchor, records it as equipped and writes it to the Outfits table
 * under the animal's id, and the tests read these places back. The table is what carries an outfit
 * over a restart. An animal with an empty id wears its items without an entry being written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GameFixture.h"
#include "engine/scene/camera.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalOutfitController.h"
#include "game/animals/KelShoes.h"
#include "game/core/KelCameraController.h"

namespace {

class OutfitTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        // Small pictures keep the software renders quick.
        engine::Screen::setSize(192, 108);
        gm().cameraController->GetAnimalTextureRenderCamera()->setTargetSize(64, 64);
        ASSERT_FALSE(roster().animals.empty());
        dog = roster().animals.front().get();
        outfit = dog->MyModel->MyOutfitController;
        ASSERT_NE(outfit, nullptr);
        ASSERT_TRUE(outfit->Configured());
    }
    KelAnimalController& roster() { return *gm().animalController; }
    // The values come in the order hat, glasses, shoes, costume, so index 2 is the shoes; an empty
    // slot reads as an empty string.
    std::vector<std::string> saved(const std::string& id) {
        std::vector<std::string> out;
        for (const char* v : {"HatSlot", "GlassesSlot", "ShoesSlot", "CostumeSlot"})
            out.push_back(db().GetData<std::string>("Outfits", id, v));
        return out;
    }
    static int worn(engine::GameObject* anchor) { return anchor ? anchor->childCount() : 0; }
    std::vector<int> legs() {
        return {worn(outfit->_shoeSlotLeftHindLeg), worn(outfit->_shoeSlotRightHindLeg),
                worn(outfit->_shoeSlotLeftFrontLeg), worn(outfit->_shoeSlotRightFrontLeg)};
    }
    KelAnimal* dog = nullptr;
    KelAnimalOutfitController* outfit = nullptr;
};

TEST_F(OutfitTest, ShoesGoOnTheLegsInUseAndAPlainItemInTheShoesSlotIsRefused) {
    struct Case {
        int legs;
        std::vector<int> worn;
    };
    // Zero legs still gets one shoe, two legs the hind pair, four all of them. The same item is
    // put on three times and no leg ever holds more than one, so the old shoes come off before the
    // new ones go on.
    for (const Case& c : {Case{0, {1, 0, 0, 0}}, Case{2, {1, 1, 0, 0}}, Case{4, {1, 1, 1, 1}}}) {
        SCOPED_TRACE(c.legs);
        outfit->_numberOfLegs = c.legs;
        ASSERT_TRUE(outfit->EquipItem(outfit->GetOutfitByID("ShoesSneakers")));
        EXPECT_EQ(legs(), c.worn);
    }
    // Claiming the shoes slot isn't enough to be worn there. The refusal must leave the worn
    // shoes, the legs and the saved entry as they were.
    KelOutfit notShoes;
    notShoes._id = "HatCap";
    notShoes._outfitSlot = OutfitSlot::Shoes;
    EXPECT_FALSE(outfit->EquipItem(&notShoes));
    EXPECT_EQ(outfit->EquippedItem(OutfitSlot::Shoes)->ID(), "ShoesSneakers");
    EXPECT_EQ(legs(), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(saved(dog->AnimalID)[2], "ShoesSneakers");
}

TEST_F(OutfitTest, WornItemsSurviveARestartAndAnUnknownIdSparesTheOtherSlots) {
    ASSERT_TRUE(outfit->EquipItem(outfit->GetOutfitByID("HatCrown")));
    ASSERT_TRUE(outfit->EquipItem(outfit->GetOutfitByID("CostumeSweater")));
    outfit->UnequipItem(OutfitSlot::Glasses);  // an empty slot still writes the entry
    EXPECT_EQ(saved(dog->AnimalID), (std::vector<std::string>{"HatCrown", "", "", "CostumeSweater"}));
    EXPECT_EQ(worn(outfit->_hatSlot), 1);
    EXPECT_THROW(outfit->GetOutfitByID("NoSuchItem"), std::runtime_error);

    // A catalogue change left an unknown hat in the save: the other slots still dress.
    const std::string id = dog->AnimalID;
    // Written straight into the table, since GetOutfitByID throws for this id and the item could
    // not be put on. The animal's id was copied beforehand, because dog and outfit must not be
    // used once the game has quit.
    db().SetData<std::string>("Outfits", id, "HatSlot", "NoSuchItem");
    db().SetData<std::string>("Outfits", id, "GlassesSlot", "GlassesStar");
    db().SaveDatabase();
    frames(1);
    quitGame();
    startMainScene();
    KelAnimal* again = roster().GetAnimal(id);
    ASSERT_NE(again, nullptr);
    KelAnimalOutfitController* o = again->MyModel->MyOutfitController;
    EXPECT_EQ(o->EquippedItem(OutfitSlot::Hat), nullptr);
    ASSERT_NE(o->EquippedItem(OutfitSlot::Glasses), nullptr);
    EXPECT_EQ(o->EquippedItem(OutfitSlot::Glasses)->ID(), "GlassesStar");
    ASSERT_NE(o->EquippedItem(OutfitSlot::Costume), nullptr);
    EXPECT_EQ(o->EquippedItem(OutfitSlot::Costume)->ID(), "CostumeSweater");
    EXPECT_EQ(worn(o->_glassesSlot), 1);

    // Leaving the shelter drops the entry.
    roster().RemoveAnimal(again);
    EXPECT_FALSE(db().EntryExists("Outfits", id));
}

TEST_F(OutfitTest, AMapAnimalsBodySavesItsOutfitOnceItHasAShelterId) {
    // An empty id stands for an animal that isn't in the shelter yet: the hat goes on, but no
    // entry is written.
    outfit->SetUp(outfit->modelName, "");
    ASSERT_TRUE(outfit->EquipItem(outfit->GetOutfitByID("HatCap")));
    EXPECT_FALSE(db().EntryExists("Outfits", ""));
    dog->MyModel->SetUpOutfitController(dog->ModelName, "77");
    EXPECT_EQ(outfit->animalID, "77");
    dog->MyModel->SetUpOutfitController("CatTabby", "78");  // configured: kept
    EXPECT_EQ(outfit->animalID, "77");
    // Unequipping an empty slot still writes the entry with its other slots, so the hat put on
    // before the id was known is in the save afterwards.
    outfit->UnequipItem(OutfitSlot::Glasses);
    EXPECT_EQ(saved("77")[0], "HatCap");
}

TEST_F(OutfitTest, PreviewsHideTheWornItemOnlyWhileRendering) {
    ASSERT_TRUE(outfit->EquipItem(outfit->GetOutfitByID("HatCap")));
    engine::GameObject* wornHat = outfit->_hatSlot->child(0);
    const auto rotation = engine::Quaternion::fromEuler(0, -90, 0);
    const auto empty = outfit->CreateEmptyTexture(OutfitSlot::Hat, {0.45f, -0.05f, 0}, rotation);
    const auto crown = outfit->CreateOutfitTexture("HatCrown", {0.45f, -0.05f, 0}, rotation);
    ASSERT_TRUE(empty && crown);
    EXPECT_FALSE(empty->empty());
    EXPECT_FALSE(*empty == *crown);  // the crown shows in its preview
    // The cap is hidden for the render and must be back afterwards, and a single child under the
    // anchor means the previewed crown was removed again.
    EXPECT_TRUE(wornHat->activeSelf());
    EXPECT_EQ(outfit->_hatSlot->childCount(), 1);
    EXPECT_EQ(outfit->EquippedItem(OutfitSlot::Hat)->ID(), "HatCap");
}

}  // namespace
