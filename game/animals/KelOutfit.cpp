/*
 * Builds the outfit catalogue from JSON and makes the scene objects that show its items. Load
 * gathers the shared models and each item's looks into one model set, builds a single
 * WorldModelLibrary from it, then hands that library to every template, so Create can find a model
 * by the name its template carries. Instance keeps the game's catalogue, and Find and PoolOf hand
 * out pointers into the items it holds.
 */
#include "game/animals/KelOutfit.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "game/animals/KelShoes.h"
#include "game/core/WorldModelLibrary.h"

using nlohmann::json;

// The object is made and returned even when nothing can be shown: a null Library leaves it empty
// without a word, a library that cannot add the model logs a warning.
engine::GameObject* OutfitTemplate::Create(engine::GameObject* parent) const {
    engine::GameObject* root = engine::GameObject::create(Name, parent);
    if (Library && !Library->AddTo(Model, root)) engine::Log::warning("The outfit " + Name + " has no model to show");
    return root;
}

namespace {

// The template of a look stored in the library under `model`.
OutfitTemplate Look(const std::string& name, const std::string& model, const std::shared_ptr<WorldModelLibrary>& library) {
    OutfitTemplate t;
    t.Name = name;
    t.Model = model;
    t.Library = library;
    return t;
}

}  // namespace

// The static is filled once, on the first call. If the resource is absent or Load fails, the
// catalogue stays empty for later calls too, as nothing here tries again.
KelOutfitCatalogue& KelOutfitCatalogue::Instance() {
    static KelOutfitCatalogue catalogue = [] {
        KelOutfitCatalogue c;
        if (const auto text = engine::Resources::loadText(Resource)) c.Load(*text);
        return c;
    }();
    return catalogue;
}

bool KelOutfitCatalogue::Load(const std::string& jsonText) {
    const json j = json::parse(jsonText, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    // Everything is read into a separate catalogue and moved over only at the end, so a value of
    // the wrong type halfway through leaves the current items, pools and library as they were. A
    // successful load replaces the items, so pointers got earlier from Find or PoolOf must not be
    // kept across it.
    KelOutfitCatalogue read;
    try {
        // The library describes the shared models and every item's look; the looks go in under the
        // item's id (a shoe's two under the id and "_Left" and "_Right"), in the item's space at its anchor.
        json models = j.value("models", json::object());
        if (!models.is_object()) models = json::object();
        const auto addLook = [&](const std::string& model, const json& look) {
            if (models.contains(model)) engine::Log::warning("The outfit look " + model + " takes the place of a shared model");
            models[model] = look.is_object() ? look : json::object();
        };
        const json items = j.value("items", json::array());
        for (const json& o : items) {
            const std::string slot = o.value("slot", std::string("Hat"));
            // A slot name not listed here counts as a hat, as does an item without one.
            const OutfitSlot s = slot == "Glasses" ? OutfitSlot::Glasses
                                 : slot == "Shoes"  ? OutfitSlot::Shoes
                                 : slot == "Costume" ? OutfitSlot::Costume
                                                     : OutfitSlot::Hat;
            std::shared_ptr<KelOutfit> item;
            const std::string id = o.value("id", std::string());
            // Only a shoe item with both sides becomes a KelShoes: the id "Boots" gives the models
            // "Boots_Left" and "Boots_Right". With one side missing it is a plain outfit in the
            // shoes slot.
            if (s == OutfitSlot::Shoes && o.contains("left") && o.contains("right")) {
                auto shoes = std::make_shared<KelShoes>();
                addLook(id + "_Left", o["left"]);
                addLook(id + "_Right", o["right"]);
                // The library cannot exist before all looks are collected, so templates start with
                // none and receive it in the loop after it is built.
                shoes->leftShoeTemplate = Look(id + "_Left", id + "_Left", nullptr);
                shoes->rightShoeTemplate = Look(id + "_Right", id + "_Right", nullptr);
                item = shoes;
            } else {
                item = std::make_shared<KelOutfit>();
            }
            item->_id = id;
            item->_outfitSlot = s;
            if (o.contains("look")) addLook(id, o["look"]);
            // The template names the id even when the item has no look of its own; the model must
            // then come from the library under that same name.
            item->outfitTemplate = Look(id, id, nullptr);
            item->_nameLocalizationKey = o.value("nameKey", std::string());
            item->_costCurrency = o.value("currency", std::string("Money")) == "GoldCoins" ? Currency::GoldCoins
                                                                                          : Currency::Money;
            item->_costValue = o.value("cost", 0u);
            read.items.push_back(item);
        }
        const json pools = j.value("pools", json::object());
        for (const auto& [model, ids] : pools.items()) read.pools[model] = ids.get<std::vector<std::string>>();
        read.defaultPool = j.value("defaultPool", std::vector<std::string>{});
        // This moves the models away, so addLook must not be called from here on.
        read.library = std::make_shared<WorldModelLibrary>(
            json{{"materials", j.value("materials", json::object())}, {"models", std::move(models)}});
        for (const auto& item : read.items) {
            item->outfitTemplate.Library = read.library;
            if (auto* shoes = dynamic_cast<KelShoes*>(item.get())) {
                shoes->leftShoeTemplate.Library = read.library;
                shoes->rightShoeTemplate.Library = read.library;
            }
        }
    } catch (const json::exception& e) {
        engine::Log::warning(std::string("The outfit catalogue does not read: ") + e.what());
        return false;
    }
    *this = std::move(read);
    return true;
}

// With duplicate ids the first authored item wins.
const KelOutfit* KelOutfitCatalogue::Find(const std::string& id) const {
    for (const auto& item : items)
        if (item->ID() == id) return item.get();
    return nullptr;
}

std::vector<const KelOutfit*> KelOutfitCatalogue::PoolOf(const std::string& modelName) const {
    const auto it = pools.find(modelName);
    // Only a model missing from the pools gets the default; one listed with an empty pool gets no
    // items.
    const std::vector<std::string>& ids = it == pools.end() ? defaultPool : it->second;
    std::vector<const KelOutfit*> out;
    for (const std::string& id : ids)
        if (const KelOutfit* item = Find(id)) out.push_back(item);
    return out;
}
