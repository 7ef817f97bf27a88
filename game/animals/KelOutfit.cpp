#include "game/animals/KelOutfit.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/scene/resources.h"
#include "game/animals/KelShoes.h"

using nlohmann::json;

engine::GameObject* OutfitTemplate::Create(engine::GameObject* parent) const {
    engine::GameObject* root = engine::GameObject::create(Name, parent);
    engine::GameObject* shape = engine::GameObject::create("Shape", root);
    shape->transform().setLocalPosition(Offset);
    auto* renderer = shape->addComponent<engine::Renderer>(Shape);
    if (Shape == engine::RendererShape::Sphere) {
        // A sphere of the item's three sizes: a cap's dome, a sweater round the trunk.
        renderer->setRadius(0.5f);
        shape->transform().setLocalScale(Size);
    } else {
        renderer->setSize(Size);
        renderer->setRadius(std::min(Size.x, Size.y) * 0.5f);
        renderer->setHeight(Size.z);
    }
    renderer->setSharedMaterial(0, std::make_shared<engine::Material>(Name, Color));
    return root;
}

namespace {

engine::Vector3 Vec(const json& j, engine::Vector3 fallback) {
    if (!j.is_array() || j.size() != 3) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

OutfitTemplate ReadTemplate(const json& j, const std::string& name) {
    OutfitTemplate t;
    t.Name = name;
    const std::string shape = j.value("shape", std::string("Box"));
    t.Shape = shape == "Sphere" ? engine::RendererShape::Sphere
              : shape == "Capsule" ? engine::RendererShape::Capsule
                                   : engine::RendererShape::Box;
    t.Size = Vec(j.value("size", json()), t.Size);
    t.Offset = Vec(j.value("offset", json()), t.Offset);
    if (const json c = j.value("color", json()); c.is_array() && c.size() >= 3)
        t.Color = engine::Color(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), 1.f);
    return t;
}

}  // namespace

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
    KelOutfitCatalogue read;
    try {
        const json items = j.value("items", json::array());
        for (const json& o : items) {
            const std::string slot = o.value("slot", std::string("Hat"));
            const OutfitSlot s = slot == "Glasses" ? OutfitSlot::Glasses
                                 : slot == "Shoes"  ? OutfitSlot::Shoes
                                 : slot == "Costume" ? OutfitSlot::Costume
                                                     : OutfitSlot::Hat;
            std::shared_ptr<KelOutfit> item;
            const std::string id = o.value("id", std::string());
            if (s == OutfitSlot::Shoes && o.contains("left") && o.contains("right")) {
                auto shoes = std::make_shared<KelShoes>();
                shoes->leftShoeTemplate = ReadTemplate(o["left"], id + "_Left");
                shoes->rightShoeTemplate = ReadTemplate(o["right"], id + "_Right");
                item = shoes;
            } else {
                item = std::make_shared<KelOutfit>();
            }
            item->_id = id;
            item->_outfitSlot = s;
            item->outfitTemplate = ReadTemplate(o.value("look", json::object()), id);
            item->_nameLocalizationKey = o.value("nameKey", std::string());
            item->_costCurrency = o.value("currency", std::string("Money")) == "GoldCoins" ? Currency::GoldCoins
                                                                                          : Currency::Money;
            item->_costValue = o.value("cost", 0u);
            read.items.push_back(item);
        }
        const json pools = j.value("pools", json::object());
        for (const auto& [model, ids] : pools.items()) read.pools[model] = ids.get<std::vector<std::string>>();
        read.defaultPool = j.value("defaultPool", std::vector<std::string>{});
    } catch (const json::exception& e) {
        engine::Log::warning(std::string("The outfit catalogue does not read: ") + e.what());
        return false;
    }
    *this = std::move(read);
    return true;
}

const KelOutfit* KelOutfitCatalogue::Find(const std::string& id) const {
    for (const auto& item : items)
        if (item->ID() == id) return item.get();
    return nullptr;
}

std::vector<const KelOutfit*> KelOutfitCatalogue::PoolOf(const std::string& modelName) const {
    const auto it = pools.find(modelName);
    const std::vector<std::string>& ids = it == pools.end() ? defaultPool : it->second;
    std::vector<const KelOutfit*> out;
    for (const std::string& id : ids)
        if (const KelOutfit* item = Find(id)) out.push_back(item);
    return out;
}
