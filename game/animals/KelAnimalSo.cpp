/*
 * Turns the species catalogue text into KelAnimalSo entries and answers two questions about a
 * finished entry: its body template and its disabled minigames. LoadAll reads the shared dirt and
 * speed sets into maps first, because the animals refer to them by name, then fills one entry per
 * animal. A key that is absent falls back to a default, while a present value of the wrong type
 * makes the JSON library throw. Body descriptions are read during loading but kept inside nested
 * closures, which GetTemplate opens on first use.
 */
#include "game/animals/KelAnimalSo.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <tuple>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/core/MinigameKinds.h"

namespace {

using nlohmann::json;

// A catalogue word must match a key exactly, including case; LoadAll turns a word not listed here
// into Unknown. The map is built on the first call and shared afterwards.
const std::map<std::string, ::Species>& SpeciesNames() {
    static const std::map<std::string, ::Species> names{
        {"Cat", Species::Cat},         {"Dog", Species::Dog},
        {"Rabbit", Species::Rabbit},   {"Other", Species::Other},
        {"Unknown", Species::Unknown}, {"Australian", Species::Australian},
        {"WildCat", Species::WildCat}, {"Kangaroo", Species::Kangaroo},
        {"Atypical", Species::Atypical}, {"Lion", Species::Lion},
        {"SpecialOther", Species::SpecialOther}};
    return names;
}

const std::map<std::string, MinigameType>& MinigameNames() {
    // Every kind but Null, which names no minigame to disable.
    static const std::map<std::string, MinigameType> names = [] {
        std::map<std::string, MinigameType> byName;
        // The names come from the shared MinigameKinds table, so a kind added there is accepted by
        // the catalogue without a change here. If a name occurs twice, emplace keeps the first.
        for (const MinigameKind& kind : MinigameKinds)
            if (kind.type != MinigameType::Null) byName.emplace(kind.name, kind.type);
        return byName;
    }();
    return names;
}

// Anything but an array of exactly three elements gives the fallback, so a list of two numbers is
// ignored as a whole rather than filled up.
engine::Vector3 ReadVector(const json& j, engine::Vector3 fallback) {
    if (!j.is_array() || j.size() != 3) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

engine::MaterialPtr ReadMaterial(const json& j) {
    auto material = std::make_shared<engine::Material>(j.value("name", std::string{}));
    // value() returns a temporary; binding it to a const reference keeps it alive to the end of
    // the function.
    const json& c = j.value("color", json::array());
    // Three components are enough and alpha then becomes 1. With fewer, setColor is not called and
    // the material keeps the colour it was constructed with.
    if (c.is_array() && c.size() >= 3)
        material->setColor({c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
                            c.size() > 3 ? c[3].get<float>() : 1.f});
    // Without a texture of its own the material uses its name as the texture name.
    material->setTextureName(j.value("texture", material->name()));
    return material;
}

// Keys missing from the description leave a usable default, so an empty object still gives a
// box-shaped body. The body plan is found by model name, not by a key in the description.
KelAnimalBodyTemplate ReadBody(const json& j, const std::string& model) {
    KelAnimalBodyTemplate body;
    const auto& plans = KelAnimalBodyPlan::Catalogue();
    // A model without a catalogued plan is accepted; Plan then stays as the template constructed
    // it.
    if (auto it = plans.find(model); it != plans.end()) body.Plan = std::make_shared<const KelAnimalBodyPlan>(it->second);
    const std::string shape = j.value("shape", std::string("Box"));
    body.Shape = shape == "Sphere"    ? engine::RendererShape::Sphere
                 : shape == "Capsule" ? engine::RendererShape::Capsule
                                      : engine::RendererShape::Box;
    body.Size = ReadVector(j.value("size", json()), body.Size);
    body.Scale = j.value("scale", 1.f);
    // Presence of the key decides: a malformed anchor is still set, as the origin, and is not
    // treated as absent.
    if (j.contains("cameraAnchor")) body.CameraAnchor = ReadVector(j["cameraAnchor"], {0, 0, 0});
    body.WoundLocationCount = j.value("woundLocations", 3);
    body.WashCameraFOV = j.value("washCameraFov", 65.f);
    // The key itself is the switch, so the override flag and its value are set together.
    if (j.contains("healthCameraFov")) {
        body.ChangeCameraFovOnHealthLocation = true;
        body.CameraFovOnHealthLocation = j["healthCameraFov"].get<float>();
    }
    return body;
}

}  // namespace

// The loaded template is stored in DirectTemplate, so the loader is not run again once it has
// delivered one; this is why the method is not const. The returned reference points into the entry
// and lasts only as long as the entry does.
const KelAnimalSo::Template& KelAnimalSo::GetTemplate() {
    if (!DirectTemplate && TemplateAsset) DirectTemplate = TemplateAsset();
    return DirectTemplate;
}

bool KelAnimalSo::IsMinigameDisabled(MinigameType minigame) const {
    return std::find(DisabledMinigames.begin(), DisabledMinigames.end(), minigame) != DisabledMinigames.end();
}

namespace {
// One speed set; none when the description is not an object.
std::shared_ptr<const KelChampionshipAnimalSpeedsSettings> ReadSpeeds(const json& j) {
    if (!j.is_object()) return nullptr;
    auto s = std::make_shared<KelChampionshipAnimalSpeedsSettings>();
    // Derives the key of the upper bound from the base key: "strafeSpeed" becomes
    // "maxstrafeSpeed", then the letter at index 3 is raised, giving "maxStrafeSpeed".
    const auto pair = [&j](const char* base, float& low, float& high) {
        std::string max = std::string("max") + base;
        max[3] = static_cast<char>(std::toupper(static_cast<unsigned char>(max[3])));
        // The current field value serves as the default, so a missing key keeps what the settings
        // struct starts with. The two bounds are read independently and are not compared.
        low = j.value(base, low);
        high = j.value(max, high);
    };
    pair("vertical", s->Vertical, s->MaxVertical);
    pair("position", s->Position, s->MaxPosition);
    pair("positionA", s->PositionA, s->MaxPositionA);
    pair("positionL", s->PositionL, s->MaxPositionL);
    pair("rotation", s->Rotation, s->MaxRotation);
    pair("rotationA", s->RotationA, s->MaxRotationA);
    pair("rotationL", s->RotationL, s->MaxRotationL);
    pair("animator", s->Animator, s->MaxAnimator);
    pair("animatorL", s->AnimatorL, s->MaxAnimatorL);
    pair("strafeSpeed", s->StrafeSpeed, s->MaxStrafeSpeed);
    pair("strafeSpeedL", s->StrafeSpeedL, s->MaxStrafeSpeedL);
    return s;
}
}  // namespace

std::vector<KelAnimalSo> KelAnimalSo::LoadAll(const std::string& catalogueText) {
    std::vector<KelAnimalSo> out;
    // The last argument turns off parse exceptions; bad text comes back as a discarded value,
    // which the next test catches.
    json doc = json::parse(catalogueText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::error("The species catalogue cannot be read");
        return out;
    }
    std::map<std::string, std::vector<engine::MaterialPtr>> dirtSets;
    // The copy needs a name: items() on a temporary would leave the loop iterating over a
    // destroyed object.
    const json sets = doc.value("dirtSets", json::object());
    for (const auto& [setName, list] : sets.items())
        for (const json& m : list) dirtSets[setName].push_back(ReadMaterial(m));

    // The championship speed sets, by name: a walk and a trot each.
    using Speeds = std::shared_ptr<const KelChampionshipAnimalSpeedsSettings>;
    // In each pair the first is the walk and the second the trot, the order in which std::tie
    // unpacks them below. A set lacking one of them stores a null pointer there.
    std::map<std::string, std::pair<Speeds, Speeds>> speedSets;
    const json speedSetList = doc.value("championshipSpeedSets", json::object());
    for (const auto& [setName, set] : speedSetList.items())
        speedSets[setName] = {ReadSpeeds(set.value("walk", json())), ReadSpeeds(set.value("trot", json()))};

    for (const json& a : doc.value("animals", json::array())) {
        KelAnimalSo so;
        so.Name = a.value("name", std::string{});
        auto sp = SpeciesNames().find(a.value("species", std::string("Unknown")));
        so.Species = sp == SpeciesNames().end() ? ::Species::Unknown : sp->second;
        // An excluded entry is still returned with its flag cleared; filtering is left to the
        // caller.
        so.IncludeInGame = a.value("includeInGame", true);
        so.MapProbability = a.value("mapProbability", 1.f);
        // The list is copied but its material pointers are shared, so animals naming the same set
        // use the same material objects. An unknown set name leaves the list empty.
        if (auto it = dirtSets.find(a.value("washDirt", std::string{})); it != dirtSets.end())
            so.WashDirtMaterials = it->second;
        for (const json& m : a.value("disabledMinigames", json::array())) {
            // Unknown minigame names are dropped without a log line.
            auto it = MinigameNames().find(m.get<std::string>());
            if (it != MinigameNames().end()) so.DisabledMinigames.push_back(it->second);
        }
        so.CanBeOnlyAdoptedByNationalPark = a.value("nationalParkOnly", false);
        const json poses = a.value("poses", json::object());
        so.HasSittingAnimation = poses.value("sit", true);
        so.HasLyingAnimation = poses.value("lie", true);
        so.HasHappyAnimation = poses.value("happy", true);
        so.AnimalOutfitScale = a.value("outfitScale", 1.f);
        for (const json& o : a.value("outfits", json::array())) so.OutfitPool.push_back(o.get<std::string>());
        // Any value other than "Male" counts as female.
        if (a.contains("sexSpecificNames")) {
            so.HasSexSpecificNames = true;
            so.NameSpecificSex = a["sexSpecificNames"] == "Male" ? AnimalSex::Male : AnimalSex::Female;
        }
        so.RenderSprite = a.value("renderSprite", std::string{});
        // A model must opt in here: the default is false, although the field itself starts as
        // true.
        so.CanParticipateInChampionship = a.value("championship", false);
        if (auto it = speedSets.find(a.value("championshipSpeeds", std::string{})); it != speedSets.end())
            std::tie(so.ChampionshipWalkSpeedSettings, so.ChampionshipTrotSpeedSettings) = it->second;
        if (a.contains("petProgressMultiplier")) {
            so.HasPetMinigameProgressMultiplier = true;
            so.PetMinigameProgressMultiplier = a["petProgressMultiplier"].get<float>();
        }
        // Each entry gets its own settings object, so changing one model's bowl does not affect
        // another's.
        so.BowlSettings = std::make_shared<KelAnimalBowlSettings>();
        // The body is built from its description on first use.
        so.TemplateAsset = [body = ReadBody(a.value("body", json::object()), so.Name), name = so.Name]() -> Template {
            // The inner closure copies the body and name, so a template handed out keeps working
            // after the loader closure or the entry is gone.
            return [body, name](engine::GameObject* parent) { return body.Create(parent, name); };
        };
        out.push_back(std::move(so));
    }
    return out;
}
