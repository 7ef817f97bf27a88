#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {
class GameObject;
}

// The shelter's models (cages, buildings, equipment, props, tools), described as data in
// "worldmodels": named materials, and models made of parts (rounded boxes, cylinders and
// cones, ellipsoids, planes, rings, or other models), each placed, turned and repeated. Each model
// is turned into one mesh per material when first built and shared by every copy. A model
// "<name>" whose file models/<name>.glb exists in the resources is drawn from that file
// instead, in the model's first material (or its "glbMaterial").
//
// The meshes never change once made: the libraries Load gives for the same resource, text
// and resources folder share one description and one table of meshes for the whole process
// (every game's shelter and catch scene draws the same meshes), while each library keeps its
// own materials, which a game repaints.
class WorldModelLibrary {
public:
    // The meshes of one model, one per material, in the order the parts name them.
    using Meshes = std::vector<std::pair<std::string, engine::MeshPtr>>;

    // The descriptions of the resource `resource`; an empty library, with an error in the
    // log, when it is missing or not JSON.
    static WorldModelLibrary Load(const std::string& resource = "worldmodels");
    // A library of the given description (as read from the resource), with meshes of its own.
    explicit WorldModelLibrary(nlohmann::json description);
    // Forgets what Load has read and made, so that the next library reads and makes it again
    // (a benchmark of a player's first boot clears it before each boot). Libraries made
    // already keep theirs.
    static void ClearShared();

    // True when the description has a model of that name.
    bool Has(const std::string& model) const;
    // Parts naming `name` are drawn in `material` instead of the described one (the shelter's
    // paint materials, which decorations repaint, come in this way).
    void SetMaterial(const std::string& name, engine::MaterialPtr material);
    // The material of that name: a set one, else the described one (made once), else a grey
    // one that says in the log that the name is unknown.
    engine::MaterialPtr Material(const std::string& name);
    // The model's meshes (empty, with an error in the log, for an unknown model).
    const Meshes& MeshesOf(const std::string& model);
    // A new object `objectName` (the model's name when empty) under `parent`, holding one
    // child renderer per material of the model; nullptr for an unknown model.
    engine::GameObject* Build(const std::string& model, engine::GameObject* parent, const std::string& objectName = "");
    // Adds the model's renderers as children of `object`; false for an unknown model. Parts in a
    // material named in `instead` take the material given there (a tool's own colour, say).
    bool AddTo(const std::string& model, engine::GameObject* object,
               const std::map<std::string, engine::MaterialPtr>& instead = {});
    // The places of the yard's own props ("yard": model, position, turn in degrees).
    struct Placement {
        std::string model;
        engine::Vector3 position;
        engine::Vector3 rotation;
    };
    std::vector<Placement> Yard() const;

    // The description and the meshes made of it so far, which libraries may share.
    struct Shared;

private:
    struct Made;
    explicit WorldModelLibrary(std::shared_ptr<Shared> shared);
    // The model's meshes of `description`, its file looked for in `resources`; logs nothing.
    static Made Make(const nlohmann::json& description, const std::string& model, const std::filesystem::path& resources);
    const nlohmann::json& description() const;

    std::shared_ptr<Shared> shared_;
    std::map<std::string, engine::MaterialPtr> materials_;
};
