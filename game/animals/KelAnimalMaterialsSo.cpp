/*
 * Turns the "coats" array of the catalogue's JSON text into coat sets, each a list of model names
 * with the materials those models share. Each material is given its colours, texture name and
 * pattern values as it is read. The pattern's kind and scale come from the body plans, looked up
 * by model name, so the text itself gives just the pattern's colour.
 */
#include "game/animals/KelAnimalMaterialsSo.h"

#include <nlohmann/json.hpp>

#include "game/animals/KelAnimalBodyAnimator.h"
#include "game/animals/KelAnimalBodyPlan.h"

namespace {
// Sets the colour value `property` of `material` from the colour `key` of `j`, when given.
void ReadColour(const nlohmann::json& j, const char* key, engine::Material& material, const char* property) {
    const nlohmann::json& c = j.value(key, nlohmann::json());
    // A fourth number is the alpha, 1 when left out. A missing key or a list of fewer than three
    // numbers leaves the property as it was.
    if (c.is_array() && c.size() >= 3)
        material.setColor(property, {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c.size() > 3 ? c[3].get<float>() : 1.f});
}
}  // namespace

std::vector<KelAnimalMaterialsSo> KelAnimalMaterialsSo::LoadAll(const std::string& catalogueText) {
    using nlohmann::json;
    std::vector<KelAnimalMaterialsSo> out;
    // With exceptions off, malformed text gives a discarded document and so an empty list. A
    // wrongly typed entry further in, such as a number among the model names, still throws.
    json doc = json::parse(catalogueText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return out;
    for (const json& set : doc.value("coats", json::array())) {
        KelAnimalMaterialsSo so;
        for (const json& m : set.value("models", json::array())) so.ApplicableModels.push_back(m.get<std::string>());
        // The pattern's kind and size come from the body plan of the set's first model.
        const KelAnimalBodyPlan* plan = nullptr;
        if (!so.ApplicableModels.empty()) {
            const auto& plans = KelAnimalBodyPlan::Catalogue();
            if (auto it = plans.find(so.ApplicableModels.front()); it != plans.end()) plan = &it->second;
        }
        for (const json& m : set.value("materials", json::array())) {
            auto material = std::make_shared<engine::Material>(m.value("name", std::string{}));
            const json& c = m.value("color", json::array());
            if (c.is_array() && c.size() >= 3)
                material->setColor({c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
                                    c.size() > 3 ? c[3].get<float>() : 1.f});
            material->setTextureName(m.value("texture", material->name()));
            ReadColour(m, "accent", *material, KelAnimalBodyAnimator::AccentColorProperty);
            ReadColour(m, "light", *material, KelAnimalBodyAnimator::LightColorProperty);
            ReadColour(m, "patternColor", *material, engine::kPatternColorProperty);
            material->setFloat(engine::kPatternSpaceProperty, 1.f);  // the coat and its dirt move with the body
            // Tests for the pattern colour, so the ReadColour calls must come first. A set whose
            // first model has no plan gets no pattern.
            if (plan && plan->Pattern != 0 && material->hasColor(engine::kPatternColorProperty)) {
                material->setFloat(engine::kPatternProperty, static_cast<float>(plan->Pattern));
                material->setFloat(engine::kPatternScaleProperty, plan->PatternScale);
            }
            so.Materials.push_back(material);
        }
        out.push_back(std::move(so));
    }
    return out;
}
