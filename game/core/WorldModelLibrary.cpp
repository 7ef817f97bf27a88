/*
 * Turns JSON descriptions of models into meshes, one per material, and puts them into the scene as
 * child renderers. Load finds or parses a description under a process-wide lock, and libraries of
 * the same text then share it together with its mesh table. Build and AddTo ask MeshesOf, which on
 * a model's first use runs Make under the table's own lock. Make lets a Collector walk the parts,
 * nested models included, and then prefers a mesh file if one loads. Materials stay outside the
 * shared state: each library caches its own by name.
 */
#include "game/core/WorldModelLibrary.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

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

// One wrong element among the first three rejects the whole vector; elements after the third are
// ignored.
Vector3 vec(const json& j, Vector3 fallback) {
    if (!j.is_array() || j.size() < 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number()) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

// The value of `key` in the object `j`, or null; read in place rather than copied.
const json& field(const json& j, const char* key) {
    // A static null, so the returned reference stays valid when the key is missing.
    static const json none;
    const auto it = j.find(key);
    return it != j.end() ? *it : none;
}

float number(const json& part, const char* key, float fallback) {
    const auto it = part.find(key);
    return it != part.end() && it->is_number() ? it->get<float>() : fallback;
}

engine::Color color(const json& j, engine::Color fallback) {
    if (!j.is_array() || j.size() < 3) return fallback;
    // A bad alpha, or a bad element after it, also gives the fallback; three numbers alone mean an
    // alpha of 1.
    for (const json& c : j)
        if (!c.is_number()) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() > 3 ? j[3].get<float>() : 1.f};
}

// A model name may name a file: letters, digits, '_' and '-' only.
bool fileSafe(const std::string& name) {
    // Without slashes or dots a name cannot lead out of the models folder. The cast matters
    // because isalnum is undefined for negative char values.
    return !name.empty() && name.size() < 64 &&
           std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; });
}

// Gathers the parts of one root model into a builder per material. It refers to the description's
// models without copying them, so the description must outlive it.
struct Collector {
    const json& models;
    std::map<std::string, engine::MeshBuilder> builders;
    // Materials in order of first use. The map sorts by name, so it cannot tell which material
    // came first.
    std::vector<std::string> order;
    std::string root;
    // What the description did wrong, logged by whoever takes the meshes.
    std::vector<std::string> errors;

    // Gives the material's builder, making it on first use. Map entries do not move, so the
    // reference survives later insertions.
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
            errors.push_back("World model " + root + " uses the unknown model " + model);
            return;
        }
        // The root is at depth 0, so depths 0 to 8 are drawn and a model containing itself stops
        // at depth 9.
        if (depth > kMaxDepth) {
            errors.push_back("World model " + root + " nests models too deep (a model inside itself?)");
            return;
        }
        const json& parts = field(*found, "parts");
        if (!parts.is_array()) return;
        for (const json& part : parts) {
            if (!part.is_object()) continue;
            const json& repeat = field(part, "repeat");
            // At least one copy is made, even for a count of 0 or less, and at most 256.
            const int count = std::clamp(repeat.is_object() ? repeat.value("count", 1) : 1, 1, 256);
            const Vector3 step = repeat.is_object() ? vec(field(repeat, "step"), {}) : Vector3{};
            // The part's own turn comes after that of the model around it, so a nested model turns
            // as a whole.
            const Quaternion turn = rotation * Quaternion::fromEuler(vec(field(part, "rotate"), {}));
            const Vector3 place = vec(field(part, "at"), {});
            for (int i = 0; i < count; ++i) {
                // The step runs along the model's axes, not the part's turned ones. With "at"
                // [1,0,0], step [2,0,0] and count 3 in an unturned model at the origin, the copies
                // stand at x = 1, 3 and 5.
                const Vector3 at = offset + rotation * (place + step * static_cast<float>(i));
                // A part with a "model" key never draws a shape of its own, even when the name is
                // not a string.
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
        // The material is registered before the shape is known, so an unknown shape can leave an
        // empty builder, which Make skips.
        engine::MeshBuilder& b = builder(part.value("material", std::string("Default")));
        const Vector3 size = vec(field(part, "size"), {1, 1, 1});
        if (shape == "box") {
            b.addBox(at, size, turn, number(part, "round", 0.f));
        } else if (shape == "cylinder") {
            // The top radius follows the bottom one unless given; a "radiusTop" of 0 makes a cone.
            const float radius = number(part, "radius", 0.5f);
            b.addCylinder(at, radius, number(part, "radiusTop", radius), number(part, "height", 1.f), turn,
                          static_cast<int>(number(part, "segments", 16.f)));
        } else if (shape == "sphere") {
            b.addSphere(at, size, turn);
        } else if (shape == "plane") {
            // A plane takes its width and depth from x and z; the y of "size" has no effect.
            b.addPlane(at, {size.x, size.z}, turn);
        } else if (shape == "ring") {
            // A round band (a spectacle rim, a crown's band): short boxes around the y axis, end to end.
            const float radius = number(part, "radius", 0.5f), thickness = number(part, "thickness", 0.05f);
            // Fewer than three sides cannot close a ring: with two, the tangent below would be
            // taken at 90 degrees.
            const int segments = std::clamp(static_cast<int>(number(part, "segments", 16.f)), 3, 64);
            const float step = 2.f * 3.14159265f / static_cast<float>(segments);
            // The side length of the polygon around the band's outer edge, so neighbouring boxes
            // meet there without gaps. Radius 0.5, thickness 0.05 and 16 segments give 2 * 0.525 *
            // tan(11.25 degrees), about 0.209.
            const float chord = 2.f * (radius + thickness * 0.5f) * std::tan(step * 0.5f);
            for (int s = 0; s < segments; ++s) {
                const float a = step * static_cast<float>(s);
                // The angle is negated so that the box's x axis, its thickness, points away from
                // the centre, and its z axis runs along the band.
                const Quaternion spin = Quaternion::angleAxis(-a * 180.f / 3.14159265f, Vector3::up);
                b.addBox(at + turn * Vector3{radius * std::cos(a), 0.f, radius * std::sin(a)},
                         {thickness, number(part, "height", thickness), chord}, turn * spin);
            }
        } else {
            errors.push_back("World model " + root + " has a part of the unknown shape " + shape);
        }
    }
};

}  // namespace

// A model's meshes as made, with the errors and the warning its description and file gave,
// which MeshesOf logs.
struct WorldModelLibrary::Made {
    Meshes meshes;
    std::vector<std::string> errors;
    std::string warning;
};

struct WorldModelLibrary::Shared {
    // An object in every case, because both ways of making a library see to it; the lookups rely
    // on this.
    json description;
    // Held while a model's meshes are looked up or made.
    std::mutex lock;
    // A model's entry is made once and never moves, so references to it stay valid.
    std::map<std::string, Meshes> meshes;
};

namespace {

// What Load read: by resource name and resources folder, with the text it was read from.
struct LoadedLibrary {
    std::string resource;
    std::filesystem::path resources;
    // Compared as well as the name, so a resource whose text has changed is parsed anew.
    std::string text;
    std::shared_ptr<WorldModelLibrary::Shared> shared;
};

std::mutex& loadedLock() {
    // A local static is made on first use, so it is ready even for a call during static
    // initialization.
    static std::mutex lock;
    return lock;
}

std::vector<LoadedLibrary>& loaded() {
    static std::vector<LoadedLibrary> libraries;
    return libraries;
}

}  // namespace

WorldModelLibrary WorldModelLibrary::Load(const std::string& resource) {
    const auto text = engine::Resources::loadText(resource);
    // A failed load is not remembered, so a later call tries again.
    if (!text) {
        engine::Log::error("Missing data " + resource);
        return WorldModelLibrary(json::object());
    }
    const std::filesystem::path resources = engine::Paths::resourcesPath();
    // Held through the parse, so two threads loading the same resource end up with one shared
    // description.
    const std::lock_guard<std::mutex> hold(loadedLock());
    for (const LoadedLibrary& l : loaded())
        if (l.resource == resource && l.resources == resources && l.text == *text) return WorldModelLibrary(l.shared);
    // Without exceptions: broken text comes back as a discarded value. Valid JSON that is not an
    // object is refused too.
    json doc = json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::error("The data " + resource + " is not JSON");
        return WorldModelLibrary(json::object());
    }
    WorldModelLibrary library(std::move(doc));
    loaded().push_back({resource, resources, *text, library.shared_});
    return library;
}

void WorldModelLibrary::ClearShared() {
    const std::lock_guard<std::mutex> hold(loadedLock());
    // Drops only this list's hold on the shared data; the shared pointers in existing libraries
    // keep it alive.
    loaded().clear();
}

WorldModelLibrary::WorldModelLibrary(json description) : shared_(std::make_shared<Shared>()) {
    shared_->description = description.is_object() ? std::move(description) : json::object();
}

// Joins an existing description and mesh table; the materials start empty.
WorldModelLibrary::WorldModelLibrary(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

const json& WorldModelLibrary::description() const { return shared_->description; }

bool WorldModelLibrary::Has(const std::string& model) const {
    const auto models = description().find("models");
    return models != description().end() && models->is_object() && models->contains(model);
}

void WorldModelLibrary::SetMaterial(const std::string& name, engine::MaterialPtr material) {
    // Replaces a cached material too, but does not touch renderers built before.
    materials_[name] = std::move(material);
}

engine::MaterialPtr WorldModelLibrary::Material(const std::string& name) {
    if (const auto it = materials_.find(name); it != materials_.end()) return it->second;
    const auto materials = description().find("materials");
    const bool listed = materials != description().end() && materials->is_object();
    const auto it = listed ? materials->find(name) : description().end();
    engine::Material m(name, {0.6f, 0.6f, 0.6f, 1.f});
    if (listed && it != materials->end() && it->is_object()) {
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
    // Other threads wait here while a model is being made. The returned reference outlives the
    // lock because entries are neither moved nor removed.
    const std::lock_guard<std::mutex> hold(shared_->lock);
    if (const auto it = shared_->meshes.find(model); it != shared_->meshes.end()) return it->second;
    Made made = Make(description(), model, engine::Paths::resourcesPath());
    for (const std::string& error : made.errors) engine::Log::error(error);
    if (!made.warning.empty()) engine::Log::warning(made.warning);
    // An unknown model is stored with an empty list, so its error is logged only the first time.
    return shared_->meshes[model] = std::move(made.meshes);
}

WorldModelLibrary::Made WorldModelLibrary::Make(const json& description, const std::string& model,
                                                const std::filesystem::path& resources) {
    Made made;
    const auto found = description.find("models");
    if (found == description.end() || !found->is_object() || !found->contains(model)) {
        made.errors.push_back("Unknown world model " + model);
        return made;
    }
    const json& models = *found;
    Collector collector{models, {}, {}, model, {}};
    // The parts are walked even when a file will replace them, since the file's default material
    // is the first one they name.
    collector.collect(model, {}, Quaternion::identity, 0);
    made.errors = std::move(collector.errors);
    Meshes& out = made.meshes;
    if (fileSafe(model)) {
        const std::filesystem::path file = resources / "models" / (model + ".glb");
        std::error_code error;
        // The overload with an error code reports a file system failure as false instead of
        // throwing.
        if (std::filesystem::is_regular_file(file, error)) {
            std::string why;
            if (engine::MeshPtr mesh = engine::loadGlbMesh(file, &why)) {
                const json& m = models.at(model);
                const std::string material = m.value("glbMaterial", collector.order.empty() ? std::string("Default") : collector.order.front());
                out.emplace_back(material, std::move(mesh));
                return made;
            }
            made.warning = "The model file " + file.filename().string() + " cannot be used (" + why +
                           "); the shelter draws its own " + model + " instead";
        }
    }
    for (const std::string& material : collector.order) {
        const engine::MeshBuilder& b = collector.builders.at(material);
        if (!b.empty()) out.emplace_back(material, b.build());
    }
    return made;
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
        // A material given in "instead" wins, and the described one is then not even made.
        r->setSharedMaterial(0, given != instead.end() ? given->second : Material(material));
    }
    return true;
}

GameObject* WorldModelLibrary::Build(const std::string& model, GameObject* parent, const std::string& objectName) {
    // Checked before anything is created, so an unknown model leaves no empty object under the
    // parent.
    if (MeshesOf(model).empty()) return nullptr;
    GameObject* object = GameObject::create(objectName.empty() ? model : objectName, parent);
    AddTo(model, object);
    return object;
}

std::vector<WorldModelLibrary::Placement> WorldModelLibrary::Yard() const {
    std::vector<Placement> out;
    const auto yard = description().find("yard");
    if (yard == description().end() || !yard->is_array()) return out;
    for (const json& p : *yard) {
        // Entries without a model name are skipped; a missing position or turn counts as zero. The
        // name is not checked against the models here.
        if (!p.is_object() || !p.value("model", json()).is_string()) continue;
        out.push_back({p["model"].get<std::string>(), vec(p.value("at", json()), {}), vec(p.value("rotate", json()), {})});
    }
    return out;
}
