#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/animals/OutfitSlot.h"
#include "game/core/Currency.h"

class WorldModelLibrary;

// The look of a worn item: a model of the outfit catalogue's library (parts in its
// materials, or a models/<model>.glb file), built at the anchor in the anchor's space.
struct OutfitTemplate {
    std::string Name;
    // The model in `Library` (the item's id, or the id and "_Left" or "_Right" for a shoe).
    std::string Model;
    std::shared_ptr<WorldModelLibrary> Library;
    // A new instance under `parent`: an object named `Name` holding one renderer per material
    // (none when the library lacks the model).
    engine::GameObject* Create(engine::GameObject* parent) const;
};

// An authored outfit item; read-only after authoring.
class KelOutfit {
public:
    std::string _id;
    OutfitTemplate outfitTemplate;
    OutfitSlot _outfitSlot = OutfitSlot::Hat;
    std::string _nameLocalizationKey;
    Currency _costCurrency = Currency::Money;
    std::uint32_t _costValue = 0;

    virtual ~KelOutfit() = default;
    const std::string& ID() const { return _id; }
    const OutfitTemplate& Template() const { return outfitTemplate; }
    OutfitSlot outfitSlot() const { return _outfitSlot; }
    const std::string& NameLocalizationKey() const { return _nameLocalizationKey; }
    Currency CostCurrency() const { return _costCurrency; }
    std::uint32_t CostValue() const { return _costValue; }
};

// The authored items and the pool of each model (resource "outfits").
class KelOutfitCatalogue {
public:
    static constexpr const char* Resource = "outfits";

    std::vector<std::shared_ptr<KelOutfit>> items;
    // Item ids per model name, in authored order.
    std::map<std::string, std::vector<std::string>> pools;
    // The pool of a model not listed.
    std::vector<std::string> defaultPool;
    // The items' models: the catalogue's "materials" and "models", and each item's look under its id.
    std::shared_ptr<WorldModelLibrary> library;

    // The catalogue of the game, read from the resource on first use.
    static KelOutfitCatalogue& Instance();
    // Reads the JSON text; false (catalogue unchanged) when it does not parse.
    bool Load(const std::string& jsonText);
    const KelOutfit* Find(const std::string& id) const;
    // The items of the model's pool; ids the catalogue lacks are left out.
    std::vector<const KelOutfit*> PoolOf(const std::string& modelName) const;
};
