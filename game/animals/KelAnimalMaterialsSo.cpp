#include "game/animals/KelAnimalMaterialsSo.h"

#include <nlohmann/json.hpp>

std::vector<KelAnimalMaterialsSo> KelAnimalMaterialsSo::LoadAll(const std::string& catalogueText) {
    using nlohmann::json;
    std::vector<KelAnimalMaterialsSo> out;
    json doc = json::parse(catalogueText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return out;
    for (const json& set : doc.value("coats", json::array())) {
        KelAnimalMaterialsSo so;
        for (const json& m : set.value("models", json::array())) so.ApplicableModels.push_back(m.get<std::string>());
        for (const json& m : set.value("materials", json::array())) {
            auto material = std::make_shared<engine::Material>(m.value("name", std::string{}));
            const json& c = m.value("color", json::array());
            if (c.is_array() && c.size() >= 3)
                material->setColor({c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
                                    c.size() > 3 ? c[3].get<float>() : 1.f});
            material->setTextureName(m.value("texture", material->name()));
            so.Materials.push_back(material);
        }
        out.push_back(std::move(so));
    }
    return out;
}
