// The model catalogue, the weighted map draw, starting conditions, names and
// the creation of animals, with the refusals of bad requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "AnimalFixture.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/resources.h"
#include "game/animals/AnimalDataboxData.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelAnimalModel.h"
#include "game/animals/KelAnimalPositionController.h"
#include "game/animals/KelSpeciesController.h"
#include "game/core/KelGameManager.h"
#include "game/services/vantor/ListExtensions.h"

using engine::GameObject;

namespace {

// Builds a small game around a real factory: a manager, a container for bodies, an animal list and
// one photo point. Tests that need known odds or missing coats replace the authored catalogue
// through LoadCatalogue; the others use what the factory holds after its creation.
class FactoryTest : public animaltest::AnimalTest {
protected:
    void SetUp() override {
        AnimalTest::SetUp();
        GameObject* root = GameObject::create("GameManager");
        gm = root->addComponent<KelGameManager>();
        // Code that reaches the manager through the static pointer must find this test's manager,
        // not one left from an earlier test.
        KelGameManager::instance = gm;
        factory = gm->animalFactory = GameObject::create("AnimalFactory")->addComponent<KelAnimalFactory>();
        // Bodies are created under this object, which is what lets BodiesMade count them.
        factory->AnimalContainer = GameObject::create("Animals");
        gm->animalController = GameObject::create("AnimalController")->addComponent<KelAnimalController>();
        positions = gm->animalPositionController =
            GameObject::create("Positions")->addComponent<KelAnimalPositionController>();
        photoPoint = GameObject::create("Photo");
        photoPoint->transform().setPosition({10, 0, -10});
        // With a single spawn point the choice of place has one outcome, so a test can compare
        // positions exactly.
        positions->PhotoSpawnPoints = {photoPoint};
    }

    static KelAnimalSo Model(const std::string& name, Species species, float weight) {
        KelAnimalSo so;
        so.Name = name;
        so.Species = species;
        so.MapProbability = weight;
        // The lambda keeps its own copy of the name, since it is called long after the parameter
        // has gone.
        so.DirectTemplate = [name](GameObject* parent) { return KelAnimalBodyTemplate{}.Create(parent, name); };
        return so;
    }
    // One set can dress several models. The count fixes the valid coat indexes: 2 gives coats 0
    // and 1.
    static KelAnimalMaterialsSo Coats(std::vector<std::string> models, int count) {
        KelAnimalMaterialsSo set;
        set.ApplicableModels = std::move(models);
        for (int i = 0; i < count; ++i)
            set.Materials.push_back(std::make_shared<engine::Material>("Coat" + std::to_string(i)));
        return set;
    }
    // Used after a refused request to prove that no half-made body stays in the scene.
    int BodiesMade() const { return factory->AnimalContainer->childCount(); }
    // A name counts as taken when an animal in the controller's list bears it, so this adds
    // bodiless animals that have just a name. The controller owns them afterwards.
    void TakeNames(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            auto animal = std::make_unique<KelAnimal>();
            animal->myData->ChangeName(name);
            gm->animalController->animals.push_back(std::move(animal));
        }
    }

    KelGameManager* gm = nullptr;
    KelAnimalFactory* factory = nullptr;
    KelAnimalPositionController* positions = nullptr;
    GameObject* photoPoint = nullptr;
};

// Stats within [lo, hi], counted.
int CountIn(const std::array<std::uint8_t, 4>& stats, int lo, int hi) {
    return static_cast<int>(std::count_if(stats.begin(), stats.end(), [&](int v) { return v >= lo && v <= hi; }));
}

}  // namespace

TEST_F(FactoryTest, AuthoredCatalogueCoversEverySpeciesWithCoatsDirtAndNames) {
    // No LoadCatalogue call comes first, so these are the authored models the factory has on its
    // own.
    const auto keys = factory->GetAllAnimalKeys();
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.front(), "CatTabby");
    EXPECT_TRUE(factory->Animals.contains("DogBeagle"));
    std::set<Species> species;
    for (auto& [key, so] : factory->Animals) {
        species.insert(so.Species);
        EXPECT_FALSE(factory->AnimalMaterials[key].empty()) << key;
        EXPECT_EQ(so.WashDirtMaterials.size(), 5u) << key;
        EXPECT_TRUE(static_cast<bool>(so.GetTemplate())) << key;
    }
    // Each species needs at least one model, or a draw for it would come back empty.
    for (Species s : {Species::Cat, Species::Dog, Species::Rabbit, Species::Other, Species::Australian,
                      Species::WildCat, Species::Kangaroo, Species::Atypical, Species::Lion, Species::SpecialOther})
        EXPECT_TRUE(species.count(s)) << static_cast<int>(s);
    // The cat names are spread over columns 0 and 1, so their sizes are added; the dog check below
    // looks at column 1 alone.
    EXPECT_GE(KelAnimalFactory::PickNames("Cat Names", 0).size() + KelAnimalFactory::PickNames("Cat Names", 1).size(),
              12u);
    EXPECT_GE(KelAnimalFactory::PickNames("Dog Names", 1).size(), 12u);

    // The species controller reads the same catalogue text as the factory. Asking it for Unknown
    // yields the properties with the icon IconOther instead of failing.
    KelSpeciesController species_;
    ASSERT_TRUE(species_.LoadFromCatalogue(*engine::Resources::loadText(KelAnimalFactory::CatalogueResource)));
    EXPECT_EQ(species_.Species().size(), 10u);
    EXPECT_EQ(species_.GetSpeciesProperties(Species::Unknown).Icon, "IconOther");
}

TEST_F(FactoryTest, FirstDefinitionOfAKeyWinsAndExcludedModelsStayOut) {
    // The capture must exist before the catalogue is loaded, because the duplicate is reported
    // during loading.
    engine::LogCapture log;
    KelAnimalSo hidden = Model("Hidden", Species::Dog, 1);
    hidden.IncludeInGame = false;
    KelAnimalSo second = Model("A", Species::Cat, 1);
    // The second A is a cat, so the species shows which definition was kept. Coats follow the same
    // rule: A appears in both sets and keeps the single coat of the first, while B gets the three
    // of the second.
    factory->LoadCatalogue({Model("A", Species::Dog, 1), hidden, second, Model("B", Species::Dog, 1)},
                           {Coats({"A"}, 1), Coats({"A", "B"}, 3)});
    EXPECT_EQ(factory->GetAllAnimalKeys(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(factory->Animals.at("A").Species, Species::Dog);
    EXPECT_EQ(factory->AnimalMaterials["A"].size(), 1u);
    EXPECT_EQ(factory->AnimalMaterials["B"].size(), 3u);
    EXPECT_TRUE(log.contains("The animal model definitions contain the duplicate of key A", engine::LogLevel::Error));
}

TEST_F(FactoryTest, StartingConditionsGiveTheirStatPattern) {
    struct Case {
        AnimalStartingCondition condition;
        int lowCount;  // stats in the odd range
        int lo, hi;    // the odd range
        int restLo, restHi;
    };
    // The ranges leave out 33 and 66, so a stat with either value fails one of the two counts.
    // They also fit the thresholds of a stat with three needs: 67 to 99 opens one, 34 to 65 two
    // and 5 to 32 three.
    const Case cases[] = {
        {AnimalStartingCondition::Green, 1, 34, 65, 67, 99},
        {AnimalStartingCondition::Orange, 1, 67, 99, 34, 65},
        {AnimalStartingCondition::Purple, 2, 5, 32, 34, 65},
    };
    for (const Case& c : cases) {
        std::set<int> oddPlaces;
        // One draw shows just one placing, so many are made. If the places are equally likely, the
        // chance that 400 draws miss a given one is negligible.
        for (int i = 0; i < 400; ++i) {
            const auto stats = KelAnimalFactory::GetStartingStatsForSpeciesAndCondition(Species::Cat, c.condition);
            ASSERT_EQ(CountIn(stats, c.lo, c.hi), c.lowCount) << static_cast<int>(c.condition);
            ASSERT_EQ(CountIn(stats, c.restLo, c.restHi), 4 - c.lowCount) << static_cast<int>(c.condition);
            for (int s = 0; s < 4; ++s)
                if (stats[static_cast<std::size_t>(s)] >= c.lo && stats[static_cast<std::size_t>(s)] <= c.hi)
                    oddPlaces.insert(s);
        }
        EXPECT_EQ(oddPlaces.size(), 4u) << "every stat can be the odd one";
    }
    EXPECT_EQ(KelAnimalFactory::GetStatLossModifiersForSpecies(Species::Lion),
              (std::array<std::uint8_t, 4>{3, 3, 3, 3}));
}

TEST_F(FactoryTest, MapDrawFollowsTheWeights) {
    // Among the dogs the weights are 1 and 3, so the shares are 1/4 and 3/4. The cat's 5 must not
    // enter the sum, or Light would fall to 1/9.
    factory->LoadCatalogue({Model("Light", Species::Dog, 1), Model("Cat", Species::Cat, 5),
                            Model("Heavy", Species::Dog, 3)},
                           {Coats({"Light", "Heavy", "Cat"}, 1)});
    // A fixed seed makes the counts repeatable, so the tolerance of 0.06 cannot fail by chance
    // from one run to the next.
    engine::Random::global().seed(7);
    std::map<std::string, int> drawn;
    for (int i = 0; i < 400; ++i) {
        auto made = factory->GenerateProperAnimalModel(Species::Dog, nullptr);
        ASSERT_TRUE(made);
        ++drawn[made->ModelName];
        // The draw builds a real body each time, so it is removed at once instead of leaving 400
        // in the scene.
        engine::GameObject::destroyImmediate(&made->Model->gameObject());
    }
    EXPECT_EQ(drawn.count("Cat"), 0u);
    EXPECT_NEAR(drawn["Light"] / 400.0, 0.25, 0.06);
    EXPECT_NEAR(drawn["Heavy"] / 400.0, 0.75, 0.06);

    // All weights zero: the first candidate.
    factory->LoadCatalogue({Model("First", Species::Dog, 0), Model("Second", Species::Dog, 0)},
                           {Coats({"First", "Second"}, 1)});
    // An even draw between the two would hardly give First 50 times in a row, so this tells the
    // fallback apart from luck.
    for (int i = 0; i < 50; ++i) {
        auto made = factory->GenerateProperAnimalModel(Species::Dog, nullptr);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->ModelName, "First");
    }
}

TEST_F(FactoryTest, MapDrawAvoidsForbiddenPairsWhenItCan) {
    factory->LoadCatalogue({Model("A", Species::Dog, 1), Model("B", Species::Dog, 1), Model("Solo", Species::Cat, 1),
                            Model("Rabbit", Species::Rabbit, 100), Model("Rabbit1", Species::Rabbit, 1)},
                           {Coats({"A", "B"}, 2), Coats({"Solo", "Rabbit", "Rabbit1"}, 1)});
    // Pairs are model and coat index. Both coats of A are listed, which rules out the model, and B
    // has coat 1 left, so the draw has one valid result.
    const std::vector<KelAnimalFactory::ModelAndTexture> forbidden{{"A", 0}, {"A", 1}, {"B", 0}};
    for (int i = 0; i < 30; ++i) {
        auto made = factory->GenerateProperAnimalModel(Species::Dog, &forbidden);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->ModelName, "B");
        EXPECT_EQ(made->TextureIndex, 1);
    }
    // A single candidate is kept even when forbidden; the legacy "Rabbit" key is never drawn.
    const std::vector<KelAnimalFactory::ModelAndTexture> solo{{"Solo", 0}};
    EXPECT_EQ(factory->GenerateProperAnimalModel(Species::Cat, &solo)->ModelName, "Solo");
    // Rabbit weighs 100 against 1 for Rabbit1, so without the exclusion it would win nearly every
    // draw.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(factory->GenerateProperAnimalModel(Species::Rabbit, nullptr)->ModelName, "Rabbit1");
    // No lion is in this catalogue, and the result is empty rather than a model of another
    // species.
    EXPECT_FALSE(factory->GenerateProperAnimalModel(Species::Lion, nullptr));
}

TEST_F(FactoryTest, PrizeAnimalGetsCoatNameIdAndCondition) {
    KelAnimal* made = factory->CreateAnimalWithSpecificModelAndTexture(AnimalStartingCondition::Purple, "CatTabby", 1);
    ASSERT_NE(made, nullptr);
    // The factory hands back a raw pointer that the caller owns, so it goes straight into a
    // unique_ptr.
    std::unique_ptr<KelAnimal> animal(made);
    EXPECT_EQ(animal->Species(), Species::Cat);
    EXPECT_EQ(animal->ModelName, "CatTabby");
    EXPECT_EQ(animal->TextureIndex, 1);
    EXPECT_EQ(animal->AnimalID, "4");
    // The name may come from either column, so both are searched.
    const auto cats = KelAnimalFactory::PickNames("Cat Names", 0), toms = KelAnimalFactory::PickNames("Cat Names", 1);
    EXPECT_TRUE(std::count(cats.begin(), cats.end(), animal->Name()) || std::count(toms.begin(), toms.end(), animal->Name()))
        << animal->Name();
    const auto& s = animal->Status();
    // Purple means two stats from 5 to 32 and the other two from 34 to 65.
    EXPECT_EQ(CountIn({s.Health, s.Food, s.Hygiene, s.Fun}, 5, 32), 2);
    EXPECT_EQ(animal->myData->healthLossPerTick, 3);
    engine::Renderer* renderer = animal->MyModel->MeshRenderer();
    ASSERT_NE(renderer, nullptr);
    // Comparing the shared material checks that the renderer uses the catalogue's own coat 1, not
    // a copy.
    EXPECT_EQ(renderer->sharedMaterial(KelAnimalModel::CoatSlot), factory->AnimalMaterials["CatTabby"][1]);
    EXPECT_EQ(&animal->MyModel->gameObject().parent()[0], factory->AnimalContainer);
}

TEST_F(FactoryTest, MapAnimalIsHiddenAtAPhotoPointWithoutId) {
    // This animal is still outside the shelter: it gets no id, and its body is inactive but
    // already placed at the photo point.
    std::unique_ptr<KelAnimal> animal(factory->CreateAnimalOutsideOfShelter(Species::Dog, AnimalStartingCondition::Green));
    ASSERT_NE(animal, nullptr);
    EXPECT_TRUE(animal->AnimalID.empty());
    EXPECT_EQ(animal->Species(), Species::Dog);
    EXPECT_FALSE(animal->MyModel->gameObject().activeSelf());
    EXPECT_EQ(animal->MyModel->transform().position(), photoPoint->transform().position());
    const auto& s = animal->Status();
    EXPECT_EQ(CountIn({s.Health, s.Food, s.Hygiene, s.Fun}, 67, 99), 3);

    // The key names a cat, yet a dog is expected: the tutorial animal's species does not follow
    // the argument. It also starts at full health and loses no fun per tick.
    std::unique_ptr<KelAnimal> tutorial(factory->CreateAnimalOutsideOfShelterForAgilityTutorial("CatPersian"));
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->Species(), Species::Dog);
    EXPECT_EQ(tutorial->Status().Health, 100);
    EXPECT_EQ(tutorial->myData->funLossPerTick, 0);
}

TEST_F(FactoryTest, BadRequestsAreLoggedAndRefused) {
    KelAnimalSo bare = Model("Bare", Species::Dog, 1);
    // Bare is the one dog and appears in no coat set, so each way of asking for a dog runs into
    // the missing coats.
    factory->LoadCatalogue({bare, Model("Dressed", Species::Cat, 1)}, {Coats({"Dressed"}, 2)});
    struct Case {
        const char* what;
        std::function<KelAnimal*()> make;
        const char* message;
    };
    // Dressed has coats 0 and 1, so index 2 is the first one out of range. The saved animal fails
    // through its model name, and the message gives its id, 9.
    const Case cases[] = {
        {"model without coats, map draw", [&] { return factory->CreateAnimalOutsideOfShelter(Species::Dog, AnimalStartingCondition::Green); }, "Bare has no coats"},
        {"model without coats, by name", [&] { return factory->CreateAnimalOutsideOfShelter("Bare", AnimalStartingCondition::Green); }, "Bare has no coats"},
        {"unknown model", [&] { return factory->CreateAnimalWithSpecificModelAndTexture(AnimalStartingCondition::Green, "Unicorn", 0); }, "No model with key Unicorn exists"},
        {"unknown model by name", [&] { return factory->CreateAnimalOutsideOfShelter("Unicorn", AnimalStartingCondition::Orange); }, "No model with key Unicorn exists"},
        {"coat out of range", [&] { return factory->CreateAnimalWithSpecificModelAndTexture(AnimalStartingCondition::Green, "Dressed", 2); }, "No coat 2 for model Dressed"},
        {"saved animal of an unknown model", [&] {
             AnimalDataboxData record;
             record.BaseStats = {"Rex", "Unicorn", 0};
             record.OwnedStats = {"9", -1};
             return factory->CreateAnimalBasedOnLoadData(record);
         }, "The saved animal 9 cannot be restored"},
    };
    for (const Case& c : cases) {
        // A fresh capture per case keeps a message from an earlier case from satisfying this one.
        engine::LogCapture log;
        EXPECT_EQ(c.make(), nullptr) << c.what;
        EXPECT_TRUE(log.contains(c.message, engine::LogLevel::Error)) << c.what;
        EXPECT_EQ(BodiesMade(), 0) << c.what;
    }
    // The lookups report failure through their return value: -1 for an index, null for a material
    // or model, an empty result for a draw and an empty string for a name.
    EXPECT_EQ(factory->GetRandomMaterialIndex("Bare"), -1);
    EXPECT_EQ(factory->GetAnimalMaterial("Dressed", -1), nullptr);
    // The Model helper sets no wash dirt materials, so even index 0 has nothing to return.
    EXPECT_EQ(factory->GetAnimalWashDirtMaterial("Dressed", 0), nullptr);
    EXPECT_EQ(factory->GetAnimalModel("Unicorn", 0), nullptr);
    EXPECT_FALSE(factory->GetRandomModelAndMaterial(Species::Dog));
    EXPECT_EQ(factory->GetNameForModel("Unicorn"), "");
}

TEST_F(FactoryTest, NamesSkipTakenOnesAndRunOut) {
    std::vector<std::string> all;
    for (const auto& n : KelAnimalFactory::PickNames("Cat Names", 0)) all.push_back(n);
    for (const auto& n : KelAnimalFactory::PickNames("Cat Names", 1)) all.push_back(n);
    // Leaves one free name. This relies on the first name not occurring again in either column,
    // since it would then be taken as well.
    std::vector<std::string> allButOne(all.begin() + 1, all.end());
    TakeNames(allButOne);
    // A rabbit gets its name from the cat lists. Ten tries with one name free show that taken
    // names are skipped, not just unlikely.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(KelAnimalFactory::GetNameForSpecies(Species::Rabbit), all.front());
    TakeNames({all.front()});
    // With no name left the result is an empty string, which callers have to expect.
    EXPECT_EQ(KelAnimalFactory::GetNameForSpecies(Species::Cat), "");
    EXPECT_EQ(factory->GetNameForModel("CatTabby"), "");

    // Sex-specific names come from the male column of the dog list.
    const auto males = KelAnimalFactory::PickNames("Dog Names", 1);
    for (int i = 0; i < 10; ++i) {
        // Just cat names were taken above, so the dog list can still supply names.
        const std::string name = factory->GetNameForModel("Lion");
        EXPECT_TRUE(std::count(males.begin(), males.end(), name)) << name;
    }
}

TEST_F(FactoryTest, RestoringKeepsIdAndRenamesTheOldRabbitModel) {
    AnimalDataboxData record;
    // Rabbit is the old key, which the map draw leaves out. Restoring turns it into Rabbit1, so
    // old records still load.
    record.BaseStats = {"Hoppy", "Rabbit", 0};
    record.OwnedStats = {"12", -100};
    record.HealthStats.Health = 80;
    record.FoodStats.Food = 70;
    record.HygieneStats.Hygiene = 0;
    record.FunStats.Fun = 90;
    std::unique_ptr<KelAnimal> animal(factory->CreateAnimalBasedOnLoadData(record));
    ASSERT_NE(animal, nullptr);
    EXPECT_EQ(animal->ModelName, "Rabbit1");
    EXPECT_EQ(animal->AnimalID, "12");
    EXPECT_EQ(animal->Name(), "Hoppy");
    EXPECT_EQ(animal->Species(), Species::Rabbit);
    const auto& s = animal->Status();
    const std::array<std::uint8_t, 4> stats{s.Health, s.Food, s.Hygiene, s.Fun};
    // The saved values 80, 70, 0 and 90 fit none of the three patterns, because 0 lies below the
    // lowest range. A match therefore proves that the stats were drawn anew and not copied from
    // the record.
    const bool green = CountIn(stats, 34, 65) == 1 && CountIn(stats, 67, 99) == 3;
    const bool orange = CountIn(stats, 67, 99) == 1 && CountIn(stats, 34, 65) == 3;
    const bool purple = CountIn(stats, 5, 32) == 2 && CountIn(stats, 34, 65) == 2;
    EXPECT_TRUE(green || orange || purple);
    EXPECT_EQ(animal->washDirt, 0);
}

TEST(ListExtensions, RandomItemIsUniformAndEmptyForNoList) {
    using vantor::Utils::ListExtensions;
    EXPECT_FALSE(ListExtensions::RandomItem(std::vector<int>{}));
    // The cast gives the null pointer a list type, which a bare nullptr lacks. A missing list is
    // treated like an empty one.
    EXPECT_FALSE(ListExtensions::RandomItem(static_cast<const std::vector<int>*>(nullptr)));
    engine::Random::global().seed(3);
    std::map<int, int> seen;
    for (int i = 0; i < 3000; ++i) ++seen[*ListExtensions::RandomItem(std::vector<int>{1, 2, 3})];
    // An even draw gives 3000 / 3 = 1000 of each with a standard deviation of about 26, so 120
    // leaves wide room.
    for (int v : {1, 2, 3}) EXPECT_NEAR(seen[v], 1000, 120);
}
