// The outfit items as they sit on each body: a model of several parts on its
// anchor, sized to that body's head, trunk and feet.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "engine/render/renderer.h"
#include "game/animals/KelAnimalBodyPlan.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelAnimalMeshGenerator.h"
#include "game/animals/KelAnimalOutfitController.h"
#include "game/animals/KelOutfit.h"
#include "game/animals/KelShoes.h"

namespace {

using engine::Bounds;
using engine::GameObject;
using engine::Vector3;

// The box around every renderer at or under `o`; `skip` (and what hangs under it) left out.
std::optional<Bounds> BoxOf(GameObject* o, const GameObject* skip = nullptr) {
    std::optional<Bounds> box;
    const auto add = [&box](const Bounds& b) {
        if (!box) {
            box = b;
            return;
        }
        const Vector3 lo{std::min(box->min().x, b.min().x), std::min(box->min().y, b.min().y), std::min(box->min().z, b.min().z)};
        const Vector3 hi{std::max(box->max().x, b.max().x), std::max(box->max().y, b.max().y), std::max(box->max().z, b.max().z)};
        box = Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    };
    std::vector<GameObject*> open{o};
    while (!open.empty()) {
        GameObject* at = open.back();
        open.pop_back();
        if (at == skip) continue;
        if (auto* r = at->getComponent<engine::Renderer>()) add(r->bounds());
        for (int i = 0; i < at->childCount(); ++i) open.push_back(at->child(i));
    }
    return box;
}

int RenderersUnder(GameObject* o) {
    int n = o->getComponent<engine::Renderer>() ? 1 : 0;
    for (int i = 0; i < o->childCount(); ++i) n += RenderersUnder(o->child(i));
    return n;
}

class OutfitLooksTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
    }
};

// Every model of the catalogue wears every item of its pool: the hat on top of the head, the glasses
// at the eyes in front of it, a shoe on the ground at each foot, the costume around the trunk, each
// made of more than one material and about as large as the part of the body it sits on.
TEST_F(OutfitLooksTest, EveryItemSitsOnItsAnchorAndFitsEveryModel) {
    KelAnimalFactory& factory = *gm().animalFactory;
    ASSERT_GE(factory.Animals.size(), 16u);
    for (auto& [model, entry] : factory.Animals) {
        SCOPED_TRACE(model);
        const KelAnimalSo::Template& make = entry.GetTemplate();
        ASSERT_TRUE(static_cast<bool>(make));
        GameObject* body = make(nullptr);
        ASSERT_NE(body, nullptr);
        auto* outfit = body->getComponent<KelAnimalOutfitController>();
        ASSERT_NE(outfit, nullptr);
        outfit->SetUp(model, "");  // no animal id: nothing is saved
        const auto plan = KelAnimalBodyPlan::Catalogue().find(model);
        ASSERT_NE(plan, KelAnimalBodyPlan::Catalogue().end());
        const float scale = body->transform().localScale().x;
        const float headWidth = plan->second.HeadSize.x * scale, headHeight = plan->second.HeadSize.y * scale;
        GameObject* trunk = body->find(KelAnimalBodyShape::Trunk);
        GameObject* head = trunk ? trunk->find(KelAnimalBodyShape::Head) : nullptr;
        ASSERT_TRUE(head && trunk);
        GameObject* eyes = head->find("Eyes");
        ASSERT_TRUE(eyes && eyes->getComponent<engine::Renderer>());
        const Bounds eyesBox = eyes->getComponent<engine::Renderer>()->bounds();
        // The trunk's own mesh (with a drawn neck; its joints and what hangs on them left out).
        const Bounds trunkBox = trunk->getComponent<engine::Renderer>()->bounds();

        for (const KelOutfit* item : outfit->GetOutfits(OutfitSlot::Hat)) {
            SCOPED_TRACE(item->ID());
            ASSERT_TRUE(outfit->EquipItem(item));
            GameObject* worn = outfit->_hatSlot->child(0);
            EXPECT_GE(RenderersUnder(worn), 2);
            const auto box = BoxOf(worn);
            ASSERT_TRUE(box);
            const Vector3 top = outfit->_hatSlot->transform().position();
            EXPECT_LE(box->min().y, top.y) << "the hat floats over the head";
            EXPECT_GT(box->min().y, top.y - 0.6f * headHeight) << "the hat sinks into the head";
            if (plan->second.EyeHeight < 0.3f)
                EXPECT_GT(box->min().y, eyesBox.center.y) << "the hat comes down over the eyes";
            else  // eyes on top of the head: the hat's crown sits behind them
                EXPECT_LT(box->center.z, eyesBox.min().z) << "the hat sits on the eyes";
            EXPECT_GT(box->max().y, top.y + 0.2f * headHeight);
            EXPECT_NEAR(box->center.x, top.x, 0.1f * headWidth);
            EXPECT_GT(box->size().x, 0.4f * headWidth);
            EXPECT_LT(box->size().x, 1.2f * headWidth);
        }
        for (const KelOutfit* item : outfit->GetOutfits(OutfitSlot::Glasses)) {
            SCOPED_TRACE(item->ID());
            ASSERT_TRUE(outfit->EquipItem(item));
            GameObject* worn = outfit->_glassesSlot->child(0);
            EXPECT_GE(RenderersUnder(worn), 2);
            const auto box = BoxOf(worn);
            ASSERT_TRUE(box);
            // The rims are before the two eyes: the glasses reach past the middle of each.
            const float eye = eyesBox.size().y * 0.5f;
            EXPECT_LT(box->min().y, eyesBox.center.y);
            EXPECT_GT(box->max().y, eyesBox.center.y);
            EXPECT_LT(box->min().x, eyesBox.min().x + eye);
            EXPECT_GT(box->max().x, eyesBox.max().x - eye);
            EXPECT_GE(box->max().z, eyesBox.max().z) << "the glasses are behind the eyes";
            EXPECT_LT(box->size().x, 1.3f * headWidth);
        }
        for (const KelOutfit* item : outfit->GetOutfits(OutfitSlot::Shoes)) {
            SCOPED_TRACE(item->ID());
            ASSERT_TRUE(outfit->EquipItem(item));
            const std::vector<GameObject*> feet{outfit->_shoeSlotLeftHindLeg, outfit->_shoeSlotRightHindLeg,
                                                outfit->_shoeSlotLeftFrontLeg, outfit->_shoeSlotRightFrontLeg};
            for (int leg = 0; leg < outfit->_numberOfLegs; ++leg) {
                SCOPED_TRACE(leg);
                ASSERT_EQ(feet[static_cast<std::size_t>(leg)]->childCount(), 1);
                GameObject* shoe = feet[static_cast<std::size_t>(leg)]->child(0);
                EXPECT_GE(RenderersUnder(shoe), 2);
                const auto box = BoxOf(shoe);
                ASSERT_TRUE(box);
                const Vector3 foot = feet[static_cast<std::size_t>(leg)]->transform().position();
                EXPECT_NEAR(box->min().y, foot.y, 0.01f) << "the shoe does not stand where the foot does";
                EXPECT_NEAR(box->center.x, foot.x, 0.25f * box->size().x);
                EXPECT_LT(box->size().x, 0.8f * trunkBox.size().x);
            }
            // Left and right shoes are each their own model.
            const auto* shoes = dynamic_cast<const KelShoes*>(item);
            ASSERT_NE(shoes, nullptr);
            EXPECT_NE(shoes->LeftShoeTemplate().Model, shoes->RightShoeTemplate().Model);
        }
        for (const KelOutfit* item : outfit->GetOutfits(OutfitSlot::Costume)) {
            SCOPED_TRACE(item->ID());
            ASSERT_TRUE(outfit->EquipItem(item));
            const auto box = BoxOf(outfit->_costumeSlot->child(0));
            ASSERT_TRUE(box);
            EXPECT_GE(RenderersUnder(outfit->_costumeSlot->child(0)), 2);
            EXPECT_TRUE(box->intersects(trunkBox));
            EXPECT_GT(box->size().x, 0.9f * trunkBox.size().x) << "the costume does not go round the trunk";
            EXPECT_LT(box->size().x, 1.6f * trunkBox.size().x);
            const float middle = trunk->transform().position().y;
            EXPECT_GT(box->max().y, middle + 0.4f * plan->second.Height * scale) << "the costume does not cover the back";
        }
        body->setParent(nullptr);
        GameObject::destroy(body);
    }
}

// Objects made in a test go with the test's scene.
class OutfitCatalogueTest : public gametest::GameTest {};

// A look the catalogue lacks still makes the item's object, with nothing in it; the other items keep theirs.
TEST_F(OutfitCatalogueTest, AnItemWithoutALookIsAnEmptyObject) {
    KelOutfitCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load(R"({"materials": {"Red": {"color": [1, 0, 0]}},
        "items": [{"id": "Plain", "slot": "Hat"},
                  {"id": "Cap", "slot": "Hat", "look": {"parts": [
                      {"shape": "sphere", "size": [0.1, 0.1, 0.1], "material": "Red"},
                      {"shape": "ring", "radius": 0.05, "thickness": 0.01, "material": "Brim"}]}}]})"));
    GameObject* root = GameObject::create("Root");
    GameObject* plain = catalogue.Find("Plain")->Template().Create(root);
    GameObject* cap = catalogue.Find("Cap")->Template().Create(root);
    EXPECT_EQ(plain->name(), "Plain");
    EXPECT_EQ(RenderersUnder(plain), 0);
    EXPECT_EQ(RenderersUnder(cap), 2);  // one renderer a material
    const auto box = BoxOf(cap);
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->size().x, 0.11f, 0.005f);  // the ring's outer edge
    GameObject::destroy(root);
}

}  // namespace
