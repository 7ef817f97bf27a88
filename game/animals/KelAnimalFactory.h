#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "game/animals/AnimalSex.h"
#include "game/animals/AnimalStartingCondition.h"
#include "game/animals/KelAnimalMaterialsSo.h"
#include "game/animals/KelAnimalSo.h"
#include "game/core/Species.h"

class KelAnimal;
class KelAnimalData;
class KelAnimalModel;
struct AnimalDataboxData;

// Owns the catalogue of animal models and creates every animal of the game:
// map animals, rescued and prize animals and animals restored from the save.
// Created animals belong to the caller.
class KelAnimalFactory : public engine::Component {
public:
    using AnimalSex = ::AnimalSex;
    // (model name, coat index) of an animal already made.
    using ModelAndTexture = std::pair<std::string, int>;

    // A dictionary keyed by text that enumerates in insertion order; references stay valid.
    template <class V>
    class OrderedDictionary {
    public:
        using value_type = std::pair<std::string, V>;
        using iterator = typename std::deque<value_type>::iterator;
        using const_iterator = typename std::deque<value_type>::const_iterator;

        iterator begin() { return items_.begin(); }
        iterator end() { return items_.end(); }
        const_iterator begin() const { return items_.begin(); }
        const_iterator end() const { return items_.end(); }
        std::size_t size() const { return items_.size(); }
        bool empty() const { return items_.empty(); }
        void clear() { items_.clear(); }
        iterator find(const std::string& key) {
            for (auto it = items_.begin(); it != items_.end(); ++it)
                if (it->first == key) return it;
            return items_.end();
        }
        const_iterator find(const std::string& key) const {
            for (auto it = items_.begin(); it != items_.end(); ++it)
                if (it->first == key) return it;
            return items_.end();
        }
        std::size_t count(const std::string& key) const { return find(key) == end() ? 0 : 1; }
        bool contains(const std::string& key) const { return count(key) != 0; }
        // Adds at the end; false (and nothing changes) when the key exists.
        bool emplace(const std::string& key, V value) {
            if (contains(key)) return false;
            items_.emplace_back(key, std::move(value));
            return true;
        }
        V& operator[](const std::string& key) {
            auto it = find(key);
            if (it != end()) return it->second;
            items_.emplace_back(key, V{});
            return items_.back().second;
        }
        V& at(const std::string& key) {
            auto it = find(key);
            if (it == end()) throw std::out_of_range("no catalogue entry " + key);
            return it->second;
        }
        const V& at(const std::string& key) const {
            auto it = find(key);
            if (it == end()) throw std::out_of_range("no catalogue entry " + key);
            return it->second;
        }

    private:
        std::deque<value_type> items_;
    };

    // A body made by the map draw.
    struct GeneratedModel {
        KelAnimalModel* Model = nullptr;
        std::string ModelName;
        int TextureIndex = 0;
    };

    // How many times the map draw may redraw to avoid a forbidden pair.
    static constexpr int MaxRedraws = 32;
    static constexpr const char* CatalogueResource = "species";

    // The scene object under which every body is created (the factory's own object when unset).
    engine::GameObject* AnimalContainer = nullptr;
    // Model name -> entry, in catalogue order.
    OrderedDictionary<KelAnimalSo> Animals;
    // Model name -> coats; an animal's TextureIndex indexes them.
    std::map<std::string, std::vector<engine::MaterialPtr>> AnimalMaterials;

    // Rebuilds the catalogue from these assets (the first definition of a key wins).
    void LoadCatalogue(std::vector<KelAnimalSo> animals, const std::vector<KelAnimalMaterialsSo>& materials);

    // ---- catalogue queries ----
    std::vector<std::string> GetAllAnimalKeys() const;
    // Starts making the bodies' meshes of these models on other threads, each model once, so
    // that the bodies built next find them made (KelAnimalMeshGenerator::Prepare); unknown
    // models are left out.
    void PrepareBodies(const std::vector<std::string>& models) const;
    // The model's body template; empty for an unknown model.
    KelAnimalSo::Template GetAnimalTemplate(const std::string& modelName);
    // Coat `texture` of the model; nullptr (logged) for an unknown model or a coat it lacks.
    engine::MaterialPtr GetAnimalMaterial(const std::string& model, int texture) const;
    // The catalogue's coat-dirt material `index` of the model; nullptr (logged) when it has none there.
    engine::MaterialPtr GetAnimalWashDirtMaterial(const std::string& model, int index) const;
    // A new preview body with coat `texture` and no coat dirt; nullptr for an unknown model or coat.
    engine::GameObject* GetAnimalModel(const std::string& model, int texture);
    static void SetSelectedAnimalMaterial(engine::Renderer* renderer, engine::MaterialPtr mat);
    // Puts a uniformly chosen coat into slot 0 and returns its index; -1 for no coats.
    int SetRandomAnimalMaterial(engine::Renderer* renderer, const std::vector<engine::MaterialPtr>& materials);
    // A uniformly chosen model of the species (weights not used); none when it has no model.
    std::optional<std::string> GetRandomModel(::Species species) const;
    std::optional<std::pair<std::string, engine::MaterialPtr>> GetRandomModelAndMaterial(::Species species) const;
    // A uniform coat index of the model; -1 (logged) for a model without coats.
    int GetRandomMaterialIndex(const std::string& model) const;
    // Health, Food, Hygiene, Fun of a new animal in that condition.
    static std::array<std::uint8_t, 4> GetStartingStatsForSpeciesAndCondition(::Species species,
                                                                            AnimalStartingCondition condition);
    static std::array<std::uint8_t, 4> GetStatLossModifiersForSpecies(::Species species);
    static std::string FixOldModelNames(const std::string& animalName);
    // A new animal id from the roster ("" without one).
    std::string GetFreeAnimalID() const;
    // A free name for the model ("" for an unknown model or when every name is taken).
    std::string GetNameForModel(const std::string& modelName) const;
    static std::string GetNameForSpecies(::Species species);
    // Species reader: a uniformly chosen name of "Animal Names/<fileName>" not in `namesTaken`.
    static std::optional<std::string> PickRandomValueFromCSV(const std::string& fileName,
                                                             const std::vector<std::string>& namesTaken);
    // Sex-specific reader: column `columnIndex` of every line after the first, in file order.
    static std::vector<std::string> PickNames(const std::string& fileName, int columnIndex);

    // ---- animals (the caller owns the result; nullptr when nothing could be made) ----
    KelAnimal* CreateAnimalOutsideOfShelter(::Species species, AnimalStartingCondition condition,
                                            const std::vector<ModelAndTexture>* forbiddenAnimals = nullptr);
    KelAnimal* CreateAnimalOutsideOfShelter(const std::string& modelName, AnimalStartingCondition condition);
    KelAnimal* CreateAnimalOutsideOfShelterForAgilityTutorial(const std::string& modelName);
    KelAnimal* CreateAnimalOutsideOfShelterBasedOnLoadData(const AnimalDataboxData& animalData);
    KelAnimal* CreateAnimalWithSpecificModelAndTexture(AnimalStartingCondition condition, const std::string& model,
                                                       int texture);
    KelAnimal* AddOutsideAnimalToShelter(KelAnimal* a);
    KelAnimal* CreateAnimalBasedOnLoadData(const AnimalDataboxData& animalDataboxData);
    KelAnimal* CreateAnimalBasedOnLoadDataWithRandomStats(const std::string& id, const std::string& name,
                                                          const std::string& modelName, int texture,
                                                          ::Species species, KelAnimalModel* model, int cageId);

    // ---- data and bodies ----
    std::shared_ptr<KelAnimalData> GetAnimalData(AnimalStartingCondition condition, ::Species species,
                                                 const std::string& modelName) const;
    std::shared_ptr<KelAnimalData> GetAnimalDataForAgilityTutorial(const std::string& modelName) const;
    // A new body of the model with coat `texture` in slot 0, and the model's species; none for an unknown model or coat.
    std::optional<std::pair<engine::GameObject*, ::Species>> ReadAnimalModelSpeciesAndTexture(const std::string& model,
                                                                                             int texture);
    // The weighted map draw (see the class comment of the catalogue); none when the species has no model.
    std::optional<GeneratedModel> GenerateProperAnimalModel(::Species species,
                                                            const std::vector<ModelAndTexture>* forbiddenAnimals);

protected:
    // Loads the catalogue resource.
    void awake() override;

private:
    engine::GameObject* Container();
    static std::vector<std::string> TakenNames();
    KelAnimal* MakeMapAnimal(std::shared_ptr<KelAnimalData> data, KelAnimalModel* model, const std::string& modelName,
                             int texture);
    static void RenderPortrait(KelAnimal* animal);
};
