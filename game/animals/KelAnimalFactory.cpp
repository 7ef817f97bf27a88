/*
 * Turns catalogue entries and save records into animals: a body with its coat, a data object with
 * name and stats, and the KelAnimal joining them. LoadCatalogue must fill Animals and
 * AnimalMaterials first, since model, coat and name lookups read these two maps. The Create
 * methods settle on a model and a coat index, build the body through
 * ReadAnimalModelSpeciesAndTexture, then make the data. Map animals pass through MakeMapAnimal,
 * which hides the body, while shelter animals also get an entry id and, where one applies, a cage
 * or pen slot. Failures are logged and come back as nullptr, nullopt, -1 or an empty string, so
 * callers have to test results.
 */
#include "game/core/It.h"
#include "game/animals/KelAnimalFactory.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/resources.h"
#include "game/agility/pen/KelAgilityPenController.h"
#include "game/agility/pen/KelChampionshipAnimalsDatabaseLinking.h"
#include "game/animals/AnimalDataboxData.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalData.h"
#include "game/animals/KelAnimalMeshGenerator.h"
#include "game/animals/KelAnimalModel.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLogger.h"
#include "game/services/vantor/ListExtensions.h"
#include "game/shelter/KelCageManager.h"

using vantor::Utils::ListExtensions;

namespace {

// May be null, so callers test the result, and then the controller they need, before using it.
KelGameManager* Manager() { return KelGameManager::instance.get(); }

// The table is indexed by the enum's numeric value, so its order has to follow Species. A value
// past the end reads as "Unknown" instead of running off the array.
const char* SpeciesName(Species species) {
    static const char* const names[] = {"Cat",     "Dog",      "Rabbit",   "Other", "Unknown",     "Australian",
                                        "WildCat", "Kangaroo", "Atypical", "Lion",  "SpecialOther"};
    const auto i = static_cast<std::size_t>(species);
    return i < std::size(names) ? names[i] : "Unknown";
}

// Keeps empty cells, so column positions stay true: "a;;b" gives "a", "" and "b". A trailing
// separator adds one empty cell, and an empty text gives a single empty cell, so the result is
// never empty.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        cells.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return cells;
}


// The upper bound is left out, as the index draws further down also rely on: Stat(34, 66) gives 34
// to 65.
std::uint8_t Stat(int lo, int hi) { return static_cast<std::uint8_t>(engine::Random::global().range(lo, hi)); }

}  // namespace

// ---- catalogue ----

void KelAnimalFactory::awake() {
    // Both lists are parsed from the same text. If the resource is missing, both stay empty, and
    // LoadCatalogue logs that and leaves the maps empty.
    const auto text = engine::Resources::loadText(CatalogueResource);
    auto animals = text ? KelAnimalSo::LoadAll(*text) : std::vector<KelAnimalSo>{};
    auto materials = text ? KelAnimalMaterialsSo::LoadAll(*text) : std::vector<KelAnimalMaterialsSo>{};
    LoadCatalogue(std::move(animals), materials);
}

// Replaces the whole catalogue, so it can be called again with other lists. The first entry for a
// key wins in both maps; later ones are logged and dropped.
void KelAnimalFactory::LoadCatalogue(std::vector<KelAnimalSo> animals,
                                     const std::vector<KelAnimalMaterialsSo>& materials) {
    Animals.clear();
    AnimalMaterials.clear();
    if (animals.empty()) KelLogger::LogError("There are no animals");
    if (materials.empty()) KelLogger::LogError("There are no animals materials");
    for (KelAnimalSo& so : animals) {
        if (!so.IncludeInGame) continue;
        if (Animals.contains(so.Name)) {
            engine::Log::error("The animal model definitions contain the duplicate of key " + so.Name);
            continue;
        }
        // The key is copied before the entry is moved into the map, because the move may empty
        // so.Name.
        const std::string key = so.Name;
        Animals.emplace(key, std::move(so));
    }
    for (const KelAnimalMaterialsSo& set : materials) {
        // One material set can serve several models, and each model gets its own copy of the list.
        // Names are not checked against Animals, so a model left out of the game can still have
        // coats here.
        for (const std::string& model : set.ApplicableModels) {
            if (AnimalMaterials.count(model)) {
                engine::Log::error("The animal model definitions contain the duplicate of key " + model);
                continue;
            }
            AnimalMaterials[model] = set.Materials;
        }
    }
}

std::vector<std::string> KelAnimalFactory::GetAllAnimalKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, so] : Animals) keys.push_back(key);
    return keys;
}

// Going through a std::set prepares each model once even if the caller lists it several times.
// Models without a body plan or outside the loaded catalogue are skipped silently.
void KelAnimalFactory::PrepareBodies(const std::vector<std::string>& models) const {
    const auto& plans = KelAnimalBodyPlan::Catalogue();
    for (const std::string& model : std::set<std::string>(models.begin(), models.end()))
        if (const auto plan = plans.find(model); plan != plans.end() && Animals.contains(model))
            KelAnimalMeshGenerator::Prepare(model, plan->second);
}

// An unknown model gives an empty template, which has to be tested before it is called, as
// ReadAnimalModelSpeciesAndTexture does.
KelAnimalSo::Template KelAnimalFactory::GetAnimalTemplate(const std::string& modelName) {
    auto it = Animals.find(modelName);
    if (it == Animals.end()) return {};
    return it->second.GetTemplate();
}

// The catalogue check only logs. What is returned depends on AnimalMaterials alone, so a model
// found in neither map logs two errors and gives nullptr.
engine::MaterialPtr KelAnimalFactory::GetAnimalMaterial(const std::string& model, int texture) const {
    if (!Animals.contains(model)) engine::Log::error("No model with key " + model + " exists");
    auto it = AnimalMaterials.find(model);
    if (it == AnimalMaterials.end() || texture < 0 || texture >= static_cast<int>(it->second.size())) {
        engine::Log::error("No coat " + std::to_string(texture) + " for model " + model);
        return nullptr;
    }
    return it->second[static_cast<std::size_t>(texture)];
}

// The range check comes before the cast to size_t, as a negative index would otherwise turn into a
// huge one.
engine::MaterialPtr KelAnimalFactory::GetAnimalWashDirtMaterial(const std::string& model, int index) const {
    auto it = Animals.find(model);
    if (it == Animals.end() || index < 0 || index >= static_cast<int>(it->second.WashDirtMaterials.size())) {
        engine::Log::error("No coat dirt " + std::to_string(index) + " for model " + model);
        return nullptr;
    }
    return it->second.WashDirtMaterials[static_cast<std::size_t>(index)];
}

// New bodies are parented here; without an assigned container they go under the factory's own
// object.
engine::GameObject* KelAnimalFactory::Container() { return AnimalContainer ? AnimalContainer : &gameObject(); }

// The one path by which this code builds a body. Model and coat are both checked before the
// template runs, so a bad name or coat index leaves no stray body in the scene. The caller gets
// the body and the species from the catalogue, which the load paths use because they start from a
// model name only.
std::optional<std::pair<engine::GameObject*, Species>> KelAnimalFactory::ReadAnimalModelSpeciesAndTexture(
    const std::string& model, int texture) {
    auto it = Animals.find(model);
    engine::MaterialPtr coat = GetAnimalMaterial(model, texture);
    if (it == Animals.end() || !coat) {
        engine::Log::error("Something went wrong with animal generation");
        return std::nullopt;
    }
    const KelAnimalSo::Template& make = it->second.GetTemplate();
    engine::GameObject* body = make ? make(Container()) : nullptr;
    if (!body) {
        engine::Log::error("Something went wrong with animal generation");
        return std::nullopt;
    }
    // A body without a KelAnimalModel is still returned, just without a coat, so callers that look
    // the component up again can get nullptr.
    if (auto* animalModel = body->getComponentInChildren<KelAnimalModel>(true)) {
        SetSelectedAnimalMaterial(animalModel->MeshRenderer(), coat);
        // A new body is clean: its coat-dirt slot shows the coat.
        animalModel->HideDirtTexture();
    }
    return std::make_pair(body, it->second.Species);
}

// For callers that want only a body to show: no data and no KelAnimal are made, and the dirt level
// is set to 0.
engine::GameObject* KelAnimalFactory::GetAnimalModel(const std::string& model, int texture) {
    auto made = ReadAnimalModelSpeciesAndTexture(model, texture);
    if (!made) return nullptr;
    if (auto* animalModel = made->first->getComponentInChildren<KelAnimalModel>(true))
        animalModel->SetDirtLevel(model, 0);
    return made->first;
}

void KelAnimalFactory::SetSelectedAnimalMaterial(engine::Renderer* renderer, engine::MaterialPtr mat) {
    // Goes through the shared material, so the coat is the catalogue's own material object, not
    // one made for this renderer.
    if (renderer) renderer->setSharedMaterial(KelAnimalModel::CoatSlot, std::move(mat));
}

// Returns the index drawn so that the caller can store it with the animal. An empty list gives -1
// and leaves the renderer as it was.
int KelAnimalFactory::SetRandomAnimalMaterial(engine::Renderer* renderer,
                                              const std::vector<engine::MaterialPtr>& materials) {
    if (materials.empty()) return -1;
    const int index = engine::Random::global().range(0, static_cast<int>(materials.size()));
    SetSelectedAnimalMaterial(renderer, materials[static_cast<std::size_t>(index)]);
    return index;
}

// MapProbability plays no part here; the weighted draw is in GenerateProperAnimalModel. A species
// without models gives nullopt.
std::optional<std::string> KelAnimalFactory::GetRandomModel(Species species) const {
    std::vector<std::string> models;
    for (const auto& [key, so] : Animals)
        if (so.Species == species) models.push_back(key);
    return ListExtensions::RandomItem(models);
}

// A species without models gives nullopt without a log entry, while a drawn model without coats is
// logged, since that means the catalogue's two maps do not match.
std::optional<std::pair<std::string, engine::MaterialPtr>> KelAnimalFactory::GetRandomModelAndMaterial(
    Species species) const {
    auto model = GetRandomModel(species);
    if (!model) return std::nullopt;
    auto it = AnimalMaterials.find(*model);
    auto coat = it == AnimalMaterials.end() ? std::nullopt : ListExtensions::RandomItem(it->second);
    if (!coat) {
        engine::Log::error("Model " + *model + " has no coats");
        return std::nullopt;
    }
    return std::make_pair(*model, *coat);
}

// -1 means that no coat can be drawn; the callers test for a negative index before building a
// body.
int KelAnimalFactory::GetRandomMaterialIndex(const std::string& model) const {
    auto it = AnimalMaterials.find(model);
    if (it == AnimalMaterials.end() || it->second.empty()) {
        engine::Log::error("Model " + model + " has no coats");
        return -1;
    }
    return engine::Random::global().range(0, static_cast<int>(it->second.size()));
}

std::array<std::uint8_t, 4> KelAnimalFactory::GetStartingStatsForSpeciesAndCondition(
    Species species, AnimalStartingCondition condition) {
    (void)species;
    // The order is health, food, hygiene, fun, as the KelAnimalData constructor takes them. The
    // zeros remain only if condition is none of the three cases.
    std::array<std::uint8_t, 4> stats{};
    switch (condition) {
        case AnimalStartingCondition::Green: {
            // One stat, picked at random, is middling and the other three are high. With odd = 2
            // the result could be 80, 91, 50, 72: only hygiene falls in 34 to 65.
            const int odd = engine::Random::global().range(0, 4);
            for (int i = 0; i < 4; ++i) stats[static_cast<std::size_t>(i)] = i == odd ? Stat(34, 66) : Stat(67, 100);
            break;
        }
        case AnimalStartingCondition::Orange: {
            // The reverse of Green: one high stat and three middling ones.
            const int odd = engine::Random::global().range(0, 4);
            for (int i = 0; i < 4; ++i) stats[static_cast<std::size_t>(i)] = i == odd ? Stat(67, 100) : Stat(34, 66);
            break;
        }
        case AnimalStartingCondition::Purple: {
            const int first = engine::Random::global().range(0, 4);
            // Draws two different stats without a retry loop. second comes from the three
            // remaining places and is shifted past first: with first = 1, the draws 0, 1, 2 become
            // 0, 2, 3. Those two stats get 5 to 32, the others 34 to 65.
            int second = engine::Random::global().range(0, 3);
            if (second >= first) ++second;
            for (int i = 0; i < 4; ++i)
                stats[static_cast<std::size_t>(i)] = i == first || i == second ? Stat(5, 33) : Stat(34, 66);
            break;
        }
    }
    return stats;
}

std::array<std::uint8_t, 4> KelAnimalFactory::GetStatLossModifiersForSpecies(Species species) {
    (void)species;
    // Same order as the starting stats. The values equal KelAnimalData's default losses but are
    // written out separately, so changing one place does not change the other.
    return {3, 3, 3, 3};
}

// Older saves can hold the model "Rabbit", which loads as "Rabbit1". GenerateProperAnimalModel
// keeps the same key out of its draw, so both places have to agree on it.
std::string KelAnimalFactory::FixOldModelNames(const std::string& animalName) {
    return animalName == "Rabbit" ? "Rabbit1" : animalName;
}

// Without an animal controller the id is an empty string, and the animal is still created with it.
std::string KelAnimalFactory::GetFreeAnimalID() const {
    KelGameManager* gm = Manager();
    if (!gm || !gm->animalController) return {};
    return gm->animalController->GetFreeAnimalID();
}

// ---- names ----

std::vector<std::string> KelAnimalFactory::TakenNames() {
    // Only animals in the controller's list count. Without a controller nothing is taken, so every
    // listed name can be drawn.
    std::vector<std::string> taken;
    KelGameManager* gm = Manager();
    if (!gm || !gm->animalController) return taken;
    for (const auto& animal : gm->animalController->animals)
        if (animal) taken.push_back(animal->Name());
    return taken;
}

// Models with sex-specific names draw from one column of "Dog Names", with NameSpecificSex as the
// column number; the others use the list for their species. The result is empty for an unknown
// model, and also when each name in the column is taken.
std::string KelAnimalFactory::GetNameForModel(const std::string& modelName) const {
    auto it = Animals.find(modelName);
    if (it == Animals.end()) return {};
    const KelAnimalSo& so = it->second;
    if (!so.HasSexSpecificNames) return GetNameForSpecies(so.Species);
    const std::vector<std::string> taken = TakenNames();
    std::vector<std::string> candidates;
    for (const std::string& name : PickNames("Dog Names", static_cast<int>(so.NameSpecificSex))) {
        if (std::find(taken.begin(), taken.end(), name) != taken.end()) continue;
        // Without this a name listed twice would have twice the chance of being drawn.
        if (std::find(candidates.begin(), candidates.end(), name) != candidates.end()) continue;
        candidates.push_back(name);
    }
    return ListExtensions::RandomItem(candidates).value_or(std::string{});
}

std::string KelAnimalFactory::GetNameForSpecies(Species species) {
    const std::vector<std::string> taken = TakenNames();
    // Cats and rabbits share one list; each other species draws from "Dog Names".
    const std::string list = species == Species::Cat || species == Species::Rabbit ? "Cat Names" : "Dog Names";
    // A missing list and a list with no free name both end in the error below and an empty name.
    if (auto name = PickRandomValueFromCSV(list, taken); name && !name->empty()) return *name;
    std::string takenText;
    for (const std::string& name : taken) takenText += ", " + name;
    KelLogger::LogError(std::string("Something went wrong with animal name generation, species: ") +
                        SpeciesName(species) + ", names taken " + takenText);
    return {};
}

// Draws from all columns together, unlike PickNames, which keeps to one. A missing list gives
// nullopt.
std::optional<std::string> KelAnimalFactory::PickRandomValueFromCSV(const std::string& fileName,
                                                                    const std::vector<std::string>& namesTaken) {
    const auto text = engine::Resources::loadText("Animal Names/" + fileName);
    if (!text) return std::nullopt;
    std::string flat = *text;
    // Turning line breaks into separators makes the table one flat run of cells. The loop starts
    // at 2 to pass over a two-column heading: "A;B\nx;y\nz;w" gives A, B, x, y, z, w, and the
    // candidates are x, y, z and w. A list with another number of columns would need another
    // start.
    std::replace(flat.begin(), flat.end(), '\n', ';');
    std::vector<std::string> cells = Split(flat, ';');
    std::vector<std::string> candidates;
    for (std::size_t i = 2; i < cells.size(); ++i) {
        const std::string& cell = cells[i];
        if (ItNamespace::It::IsNullOrWhiteSpace(cell)) continue;
        if (std::find(namesTaken.begin(), namesTaken.end(), cell) != namesTaken.end()) continue;
        if (std::find(candidates.begin(), candidates.end(), cell) != candidates.end()) continue;
        candidates.push_back(cell);
    }
    return ListExtensions::RandomItem(candidates);
}

// Returns one column without its heading row. For column 1, "A;B\nx;y\nz" gives only y, because
// the last row is too short and is skipped. Taken and repeated names are still included;
// GetNameForModel filters them.
std::vector<std::string> KelAnimalFactory::PickNames(const std::string& fileName, int columnIndex) {
    std::vector<std::string> names;
    const auto text = engine::Resources::loadText("Animal Names/" + fileName);
    if (!text || columnIndex < 0) return names;
    const std::vector<std::string> lines = Split(*text, '\n');
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = Split(lines[i], ';');
        if (static_cast<std::size_t>(columnIndex) >= cells.size()) continue;
        const std::string& cell = cells[static_cast<std::size_t>(columnIndex)];
        if (!ItNamespace::It::IsNullOrWhiteSpace(cell)) names.push_back(cell);
    }
    return names;
}

// ---- data ----

std::shared_ptr<KelAnimalData> KelAnimalFactory::GetAnimalData(AnimalStartingCondition condition, Species species,
                                                               const std::string& modelName) const {
    // The name is checked against the controller's animals at this moment only. Nothing reserves
    // it, so two animals made before either joins that list can get the same name.
    const auto stats = GetStartingStatsForSpeciesAndCondition(species, condition);
    const auto loss = GetStatLossModifiersForSpecies(species);
    return std::make_shared<KelAnimalData>(species, GetNameForModel(modelName), stats[0], stats[1], stats[2], stats[3],
                                           loss[0], loss[1], loss[2], loss[3]);
}

std::shared_ptr<KelAnimalData> KelAnimalFactory::GetAnimalDataForAgilityTutorial(const std::string& modelName) const {
    // Full stats with a loss of 0 per tick, so decay ticks take nothing away however long the
    // tutorial runs. The species is Dog whatever the catalogue says about the model.
    return std::make_shared<KelAnimalData>(Species::Dog, GetNameForModel(modelName), 100, 100, 100, 100, 0, 0, 0, 0);
}

// ---- map draw ----

std::optional<KelAnimalFactory::GeneratedModel> KelAnimalFactory::GenerateProperAnimalModel(
    Species species, const std::vector<ModelAndTexture>* forbiddenAnimals) {
    // Draws a model by weight, then one of its coats, and draws again while the pair is in
    // forbiddenAnimals. The pointers refer to entries in Animals, so the catalogue must not be
    // reloaded while they are in use.
    std::vector<const KelAnimalSo*> candidates;
    for (const auto& [key, so] : Animals) {
        if (so.Species != species) continue;
        if (species == Species::Rabbit && key == "Rabbit") continue;
        candidates.push_back(&so);
    }
    if (candidates.empty()) {
        KelLogger::LogError("Something went wrong with animal generation");
        return std::nullopt;
    }
    float total = 0;
    for (const KelAnimalSo* so : candidates) total += so->MapProbability;

    const KelAnimalSo* chosen = nullptr;
    int texture = -1;
    // One first draw and up to MaxRedraws more. If the last one is forbidden too, it is kept:
    // avoiding repeats is a preference, and the loop has to end.
    for (int attempt = 0; attempt <= MaxRedraws; ++attempt) {
        chosen = candidates.front();
        if (candidates.size() > 1) {
            // Walks the weights until r falls inside one. With weights 2, 3 and 5 and r = 6, it
            // takes off 2, then 3, and stops with 1 left at the third. The i + 1 test lets the
            // last candidate catch whatever float rounding leaves over.
            float r = engine::Random::global().range(0.f, total);
            std::size_t i = 0;
            while (i + 1 < candidates.size() && r > candidates[i]->MapProbability) {
                r -= candidates[i]->MapProbability;
                ++i;
            }
            chosen = candidates[i];
        }
        texture = GetRandomMaterialIndex(chosen->Name);
        if (texture < 0) return std::nullopt;
        // Redrawing needs at least two models and two coats for the chosen one; otherwise a
        // forbidden pair is accepted at once. The [] lookup adds no entry to the map, since a
        // valid texture index has already shown that the model is there.
        const bool canRedraw = forbiddenAnimals && candidates.size() >= 2 && AnimalMaterials[chosen->Name].size() >= 2;
        if (!canRedraw) break;
        const ModelAndTexture pair{chosen->Name, texture};
        if (std::find(forbiddenAnimals->begin(), forbiddenAnimals->end(), pair) == forbiddenAnimals->end()) break;
    }
    // The body is built only after the draw has settled, so rejected pairs never create one.
    auto made = ReadAnimalModelSpeciesAndTexture(chosen->Name, texture);
    if (!made) return std::nullopt;
    GeneratedModel result;
    result.Model = made->first->getComponentInChildren<KelAnimalModel>(true);
    result.ModelName = chosen->Name;
    result.TextureIndex = texture;
    return result;
}

// ---- animals ----

void KelAnimalFactory::RenderPortrait(KelAnimal* animal) {
    // Rendered when a screen first reads it.
    if (animal) animal->RenderPortraitWhenShown();
}

// Common last step for animals outside the shelter. They get no entry id or cage here;
// AddOutsideAnimalToShelter supplies those later. The animal is allocated with new and returned as
// a plain pointer, so the caller has to see to its lifetime.
KelAnimal* KelAnimalFactory::MakeMapAnimal(std::shared_ptr<KelAnimalData> data, KelAnimalModel* model,
                                           const std::string& modelName, int texture) {
    auto* animal = new KelAnimal(std::move(data), model, modelName, texture);
    // The body is hidden from here on. Its portrait is rendered ahead while the shelter
    // idles, or when a screen first reads it (a boot makes a dozen map animals).
    animal->RenderPortraitWhenShown();
    if (model) model->SetActive(false);
    return animal;
}

// The model is drawn first because the name depends on it: GetAnimalData needs made->ModelName.
KelAnimal* KelAnimalFactory::CreateAnimalOutsideOfShelter(Species species, AnimalStartingCondition condition,
                                                          const std::vector<ModelAndTexture>* forbiddenAnimals) {
    auto made = GenerateProperAnimalModel(species, forbiddenAnimals);
    if (!made) return nullptr;
    return MakeMapAnimal(GetAnimalData(condition, species, made->ModelName), made->Model, made->ModelName,
                         made->TextureIndex);
}

KelAnimal* KelAnimalFactory::CreateAnimalOutsideOfShelter(const std::string& modelName,
                                                          AnimalStartingCondition condition) {
    // Asking the catalogue first keeps GetRandomMaterialIndex from being called for an unknown
    // model. An unknown model and a model without coats both end up as -1 and share the error
    // below.
    const int texture = Animals.contains(modelName) ? GetRandomMaterialIndex(modelName) : -1;
    if (texture < 0) {
        engine::Log::error("No model with key " + modelName + " exists");
        return nullptr;
    }
    auto made = ReadAnimalModelSpeciesAndTexture(modelName, texture);
    if (!made) return nullptr;
    return MakeMapAnimal(GetAnimalData(condition, made->second, modelName),
                         made->first->getComponentInChildren<KelAnimalModel>(true), modelName, texture);
}

// Follows the same steps as the named-model version above, but with the fixed tutorial data
// instead of stats drawn for a condition.
KelAnimal* KelAnimalFactory::CreateAnimalOutsideOfShelterForAgilityTutorial(const std::string& modelName) {
    const int texture = Animals.contains(modelName) ? GetRandomMaterialIndex(modelName) : -1;
    if (texture < 0) {
        engine::Log::error("No model with key " + modelName + " exists");
        return nullptr;
    }
    auto made = ReadAnimalModelSpeciesAndTexture(modelName, texture);
    if (!made) return nullptr;
    return MakeMapAnimal(GetAnimalDataForAgilityTutorial(modelName),
                         made->first->getComponentInChildren<KelAnimalModel>(true), modelName, texture);
}

KelAnimal* KelAnimalFactory::CreateAnimalOutsideOfShelterBasedOnLoadData(const AnimalDataboxData& animalData) {
    const std::string& model = animalData.BaseStats.Model;
    auto made = ReadAnimalModelSpeciesAndTexture(model, animalData.BaseStats.Texture);
    if (!made) return nullptr;
    const auto loss = GetStatLossModifiersForSpecies(made->second);
    // Clamping has to come before the narrowing cast: a saved 300 becomes 100 here, while the cast
    // alone would wrap it to 44. Negative values become 0.
    const auto clamp = [](std::int32_t v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 100)); };
    auto data = std::make_shared<KelAnimalData>(
        made->second, animalData.BaseStats.Name, clamp(animalData.HealthStats.Health), clamp(animalData.FoodStats.Food),
        clamp(animalData.HygieneStats.Hygiene), clamp(animalData.FunStats.Fun), loss[0], loss[1], loss[2], loss[3]);
    return MakeMapAnimal(std::move(data), made->first->getComponentInChildren<KelAnimalModel>(true), model,
                         animalData.BaseStats.Texture);
}

// For a model and coat already chosen by the caller. The animal gets an entry id at once, and
// unlike a map animal its body is not hidden here.
KelAnimal* KelAnimalFactory::CreateAnimalWithSpecificModelAndTexture(AnimalStartingCondition condition,
                                                                     const std::string& model, int texture) {
    auto made = ReadAnimalModelSpeciesAndTexture(model, texture);
    if (!made) return nullptr;
    auto* animal = new KelAnimal(GetAnimalData(condition, made->second, model),
                                 made->first->getComponentInChildren<KelAnimalModel>(true), GetFreeAnimalID(), model,
                                 texture);
    RenderPortrait(animal);
    return animal;
}

// Makes a second KelAnimal from the outside one, now with an entry id. The old object is not
// deleted here, so the caller still has it to deal with.
KelAnimal* KelAnimalFactory::AddOutsideAnimalToShelter(KelAnimal* a) {
    if (!a) return nullptr;
    auto* animal = new KelAnimal(GetFreeAnimalID(), *a);
    // The shelter's animal takes the body over: the one left outside lets go of its record only.
    a->MyModel = nullptr;
    KelCage* cage = nullptr;
    KelGameManager* gm = Manager();
    // AssignPrefferedCage hands the cage back through its second argument. A missing manager is
    // treated like a full shelter: the error is logged, cage is set back to null, and the animal
    // is still returned, without a cage.
    if (!gm || !gm->cageManager || !gm->cageManager->AssignPrefferedCage(animal, cage)) {
        KelLogger::LogError("NO FREE CAGES!!!");
        cage = nullptr;
    }
    animal->SetCageForRescuedAnimal(cage);
    RenderPortrait(animal);
    return animal;
}

// Rebuilds a shelter animal under its saved id. The body comes first, because the species is read
// from the catalogue by model, not from the record.
KelAnimal* KelAnimalFactory::CreateAnimalBasedOnLoadData(const AnimalDataboxData& animalDataboxData) {
    const std::string modelName = FixOldModelNames(animalDataboxData.BaseStats.Model);
    const int texture = animalDataboxData.BaseStats.Texture;
    const std::string& id = animalDataboxData.OwnedStats.AnimalEntryID;
    auto made = ReadAnimalModelSpeciesAndTexture(modelName, texture);
    if (!made) {
        engine::Log::error("The saved animal " + id + " cannot be restored");
        return nullptr;
    }
    const Species species = made->second;
    KelAnimalModel* model = made->first->getComponentInChildren<KelAnimalModel>(true);
    const std::int32_t cageId = animalDataboxData.OwnedStats.CageID;
    // A single stat of exactly 0 is enough to have all four drawn anew, so a record with health 0
    // and food 90 loses the 90 as well. The test uses the raw saved values.
    if (animalDataboxData.HealthStats.Health == 0 || animalDataboxData.FoodStats.Food == 0 ||
        animalDataboxData.HygieneStats.Hygiene == 0 || animalDataboxData.FunStats.Fun == 0)
        return CreateAnimalBasedOnLoadDataWithRandomStats(id, animalDataboxData.BaseStats.Name, modelName, texture,
                                                          species, model, cageId);

    const auto loss = GetStatLossModifiersForSpecies(species);
    // Only a starting point: the name is empty and the stats are full until LoadData is given the
    // record below. Full stats leave no deficit for which the constructor would open needs.
    auto data = std::make_shared<KelAnimalData>(species, "", 100, 100, 100, 100, loss[0], loss[1], loss[2], loss[3]);
    KelGameManager* gm = Manager();
    KelAnimal* animal = nullptr;
    // The saved cage id also says where the animal lives: 0 and up is a cage, one reserved value
    // means an agility pen slot, and anything else means no place. A cage or slot whose manager is
    // absent is passed on as nullptr.
    if (cageId >= 0) {
        KelCage* cage = gm && gm->cageManager ? gm->cageManager->GetCageById(cageId) : nullptr;
        animal = new KelAnimal(data, model, cage, id, modelName, texture);
    } else if (cageId == KelAnimal::AnimalNotInCageButInAgilityPenSlotCageId) {
        int slotId = -1;
        // The record has no slot number of its own, so the slot is looked up by the animal's entry
        // id.
        KelChampionshipAnimalsDatabaseLinking::TryGetAnimalAgilityPenSlotId(id, slotId);
        KelAgilityPenSlot* slot = gm && gm->AgilityPenController ? gm->AgilityPenController->FindSlot(slotId) : nullptr;
        animal = new KelAnimal(data, model, slot, id, modelName, texture);
    } else {
        animal = new KelAnimal(data, model, id, modelName, texture);
    }
    // Has to follow construction, as it replaces the placeholder values. It gets the corrected
    // modelName, since the record may still hold the old one.
    animal->LoadData(animalDataboxData, modelName);
    RenderPortrait(animal);
    return animal;
}

KelAnimal* KelAnimalFactory::CreateAnimalBasedOnLoadDataWithRandomStats(const std::string& id, const std::string& name,
                                                                        const std::string& modelName, int texture,
                                                                        Species species, KelAnimalModel* model,
                                                                        int cageId) {
    // The draw gives 0, 1 or 2 and is cast straight to the enum, so it relies on the three
    // conditions having those values.
    const auto condition = static_cast<AnimalStartingCondition>(engine::Random::global().range(0, 3));
    const auto stats = GetStartingStatsForSpeciesAndCondition(species, condition);
    const auto loss = GetStatLossModifiersForSpecies(species);
    // The saved name is kept rather than drawn again. LoadData is not called on this path, so id,
    // name, model, coat and cage are all that carries over from the record.
    auto data = std::make_shared<KelAnimalData>(species, name, stats[0], stats[1], stats[2], stats[3], loss[0],
                                                loss[1], loss[2], loss[3]);
    KelAnimal* animal = nullptr;
    if (cageId < 0) {
        animal = new KelAnimal(data, model, id, modelName, texture);
    } else {
        KelGameManager* gm = Manager();
        KelCage* cage = gm && gm->cageManager ? gm->cageManager->GetCageById(cageId) : nullptr;
        animal = new KelAnimal(data, model, cage, id, modelName, texture);
    }
    RenderPortrait(animal);
    return animal;
}
