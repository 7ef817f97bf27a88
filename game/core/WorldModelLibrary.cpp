#include "game/core/WorldModelLibrary.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using nlohmann::json;

namespace {

// Nested models deeper than this are taken for a loop in the description.
constexpr int kMaxDepth = 8;

Vector3 vec(const json& j, Vector3 fallback) {
    if (!j.is_array() || j.size() < 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number()) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

float number(const json& part, const char* key, float fallback) {
    const auto it = part.find(key);
    return it != part.end() && it->is_number() ? it->get<float>() : fallback;
}

engine::Color color(const json& j, engine::Color fallback) {
    if (!j.is_array() || j.size() < 3) return fallback;
    for (const json& c : j)
        if (!c.is_number()) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() > 3 ? j[3].get<float>() : 1.f};
}

// A model name may name a file: letters, digits, '_' and '-' only.
bool fileSafe(const std::string& name) {
    return !name.empty() && name.size() < 64 &&
           std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; });
}

struct Collector {
    const json& models;
    std::map<std::string, engine::MeshBuilder> builders;
    std::vector<std::string> order;
    std::string root;

    engine::MeshBuilder& builder(const std::string& material) {
        auto it = builders.find(material);
        if (it == builders.end()) {
            order.push_back(material);
            it = builders.emplace(material, engine::MeshBuilder(root + "/" + material)).first;
        }
        return it->second;
    }

    void collect(const std::string& model, Vector3 offset, Quaternion rotation, int depth) {
        const auto found = models.find(model);
        if (found == models.end() || !found->is_object()) {
            engine::Log::error("World model " + root + " uses the unknown model " + model);
            return;
        }
        if (depth > kMaxDepth) {
            engine::Log::error("World model " + root + " nests models too deep (a model inside itself?)");
            return;
        }
        for (const json& part : found->value("parts", json::array())) {
            if (!part.is_object()) continue;
            const json& repeat = part.value("repeat", json::object());
            const int count = std::clamp(repeat.is_object() ? repeat.value("count", 1) : 1, 1, 256);
            const Vector3 step = repeat.is_object() ? vec(repeat.value("step", json()), {}) : Vector3{};
            const Quaternion turn = rotation * Quaternion::fromEuler(vec(part.value("rotate", json()), {}));
            for (int i = 0; i < count; ++i) {
                const Vector3 at = offset + rotation * (vec(part.value("at", json()), {}) + step * static_cast<float>(i));
                if (part.contains("model")) {
                    const json& name = part["model"];
                    if (name.is_string()) collect(name.get<std::string>(), at, turn, depth + 1);
                    continue;
                }
                add(part, at, turn);
            }
        }
    }

    void add(const json& part, Vector3 at, Quaternion turn) {
        const std::string shape = part.value("shape", std::string("box"));
        engine::MeshBuilder& b = builder(part.value("material", std::string("Default")));
        const Vector3 size = vec(part.value("size", json()), {1, 1, 1});
        if (shape == "box") {
            b.addBox(at, size, turn, number(part, "round", 0.f));
        } else if (shape == "cylinder") {
            const float radius = number(part, "radius", 0.5f);
            b.addCylinder(at, radius, number(part, "radiusTop", radius), number(part, "height", 1.f), turn,
                          static_cast<int>(number(part, "segments", 16.f)));
        } else if (shape == "sphere") {
            b.addSphere(at, size, turn);
        } else if (shape == "plane") {
            b.addPlane(at, {size.x, size.z}, turn);
        } else if (shape == "ring") {
            // A round band (a spectacle rim, a crown's band): short boxes around the y axis, end to end.
            const float radius = number(part, "radius", 0.5f), thickness = number(part, "thickness", 0.05f);
            const int segments = std::clamp(static_cast<int>(number(part, "segments", 16.f)), 3, 64);
            const float step = 2.f * 3.14159265f / static_cast<float>(segments);
            const float chord = 2.f * (radius + thickness * 0.5f) * std::tan(step * 0.5f);
            for (int s = 0; s < segments; ++s) {
                const float a = step * static_cast<float>(s);
                const Quaternion spin = Quaternion::angleAxis(-a * 180.f / 3.14159265f, Vector3::up);
                b.addBox(at + turn * Vector3{radius * std::cos(a), 0.f, radius * std::sin(a)},
                         {thickness, number(part, "height", thickness), chord}, turn * spin);
            }
        } else {
            engine::Log::error("World model " + root + " has a part of the unknown shape " + shape);
        }
    }
};

}  // namespace

WorldModelLibrary WorldModelLibrary::Load(const std::string& resource) {
    const auto text = engine::Resources::loadText(resource);
    if (!text) {
        engine::Log::error("Missing data " + resource);
        return WorldModelLibrary(json::object());
    }
    json doc = json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::error("The data " + resource + " is not JSON");
        return WorldModelLibrary(json::object());
    }
    return WorldModelLibrary(std::move(doc));
}

WorldModelLibrary::WorldModelLibrary(json description) : description_(std::move(description)) {
    if (!description_.is_object()) description_ = json::object();
}

bool WorldModelLibrary::Has(const std::string& model) const {
    const auto models = description_.find("models");
    return models != description_.end() && models->is_object() && models->contains(model);
}

void WorldModelLibrary::SetMaterial(const std::string& name, engine::MaterialPtr material) {
    materials_[name] = std::move(material);
}

engine::MaterialPtr WorldModelLibrary::Material(const std::string& name) {
    if (const auto it = materials_.find(name); it != materials_.end()) return it->second;
    const json& described = description_.value("materials", json::object());
    const auto it = described.find(name);
    engine::Material m(name, {0.6f, 0.6f, 0.6f, 1.f});
    if (it != described.end() && it->is_object()) {
        m.setColor(color(it->value("color", json()), m.color()));
        if (const int pattern = it->value("pattern", 0); pattern > 0) {
            m.setFloat(engine::kPatternProperty, static_cast<float>(pattern));
            m.setColor(engine::kPatternColorProperty, color(it->value("patternColor", json()), {0, 0, 0, 0.3f}));
            m.setFloat(engine::kPatternScaleProperty, number(*it, "patternScale", 0.08f));
        }
    } else {
        engine::Log::error("World models name the unknown material " + name);
    }
    return materials_[name] = engine::Material::make(m);
}

const WorldModelLibrary::Meshes& WorldModelLibrary::MeshesOf(const std::string& model) {
    if (const auto it = meshes_.find(model); it != meshes_.end()) return it->second;
    return meshes_[model] = Generate(model);
}

WorldModelLibrary::Meshes WorldModelLibrary::Generate(const std::string& model) {
    if (!Has(model)) {
        engine::Log::error("Unknown world model " + model);
        return {};
    }
    Collector collector{description_["models"], {}, {}, model};
    collector.collect(model, {}, Quaternion::identity, 0);
    Meshes out;
    if (fileSafe(model)) {
        const std::filesystem::path file = engine::Paths::resourcesPath() / "models" / (model + ".glb");
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) {
            std::string why;
            if (engine::MeshPtr mesh = engine::loadGlbMesh(file, &why)) {
                const json& m = description_["models"][model];
                const std::string material = m.value("glbMaterial", collector.order.empty() ? std::string("Default") : collector.order.front());
                out.emplace_back(material, std::move(mesh));
                return out;
            }
            engine::Log::warning("The model file " + file.filename().string() + " cannot be used (" + why +
                                 "); the shelter draws its own " + model + " instead");
        }
    }
    for (const std::string& material : collector.order) {
        const engine::MeshBuilder& b = collector.builders.at(material);
        if (!b.empty()) out.emplace_back(material, b.build());
    }
    return out;
}

bool WorldModelLibrary::AddTo(const std::string& model, GameObject* object,
                              const std::map<std::string, engine::MaterialPtr>& instead) {
    if (!object) return false;
    const Meshes& meshes = MeshesOf(model);
    if (meshes.empty()) return false;
    for (const auto& [material, mesh] : meshes) {
        auto* r = GameObject::create(model + "_" + material, object)->addComponent<engine::Renderer>();
        r->setMesh(mesh);
        const auto given = instead.find(material);
        r->setSharedMaterial(0, given != instead.end() ? given->second : Material(material));
    }
    return true;
}

GameObject* WorldModelLibrary::Build(const std::string& model, GameObject* parent, const std::string& objectName) {
    if (MeshesOf(model).empty()) return nullptr;
    GameObject* object = GameObject::create(objectName.empty() ? model : objectName, parent);
    AddTo(model, object);
    return object;
}

std::vector<WorldModelLibrary::Placement> WorldModelLibrary::Yard() const {
    std::vector<Placement> out;
    for (const json& p : description_.value("yard", json::array())) {
        if (!p.is_object() || !p.value("model", json()).is_string()) continue;
        out.push_back({p["model"].get<std::string>(), vec(p.value("at", json()), {}), vec(p.value("rotate", json()), {})});
    }
    return out;
}
