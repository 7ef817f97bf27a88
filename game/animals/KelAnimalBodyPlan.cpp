/*
 * Turns the body plan JSON into a map from model name to KelAnimalBodyPlan. Catalogue loads the
 * text resource on first use and hands it to LoadAll, which parses it and passes the entries of
 * "plans" to Read one by one. Read starts from the struct's default values and overwrites what the
 * JSON gives, through small helpers that fall back on an absent key and throw on a bad value. The
 * exception ends in the loop of LoadAll, so a bad value costs that model its plan and leaves the
 * other models alone.
 */
#include "game/animals/KelAnimalBodyPlan.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/resources.h"

using nlohmann::json;
using Plan = KelAnimalBodyPlan;

namespace {

// The fallback covers an absent key and nothing else. Names must match exactly: "Long" finds its
// value, while "long" throws, as does a value that is not a string.
template <typename E>
E Named(const json& j, const char* key, E fallback, std::initializer_list<std::pair<const char*, E>> names) {
    if (!j.contains(key)) return fallback;
    const std::string name = j.at(key).get<std::string>();
    for (const auto& [n, e] : names)
        if (name == n) return e;
    throw std::invalid_argument(std::string("unknown ") + key + " \"" + name + "\"");
}

Plan::Tint ReadTint(const json& j, const char* key, Plan::Tint fallback) {
    using T = Plan::Tint;
    return Named(j, key, fallback,
                 {{"Coat", T::Coat}, {"Accent", T::Accent}, {"Light", T::Light}, {"Eye", T::Eye},
                  {"Nose", T::Nose}, {"Shine", T::Shine}});
}

// Takes x, y and z in that order. A list of two or four entries is refused, and a string among the
// three makes get throw.
engine::Vector3 ReadVector(const json& j, const char* key, engine::Vector3 fallback) {
    if (!j.contains(key)) return fallback;
    const json& v = j.at(key);
    if (!v.is_array() || v.size() != 3) throw std::invalid_argument(std::string(key) + " is not three numbers");
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

// Alpha is fixed at 1: [0.2, 0.3, 0.4, 0.5] is accepted and its fourth number ignored.
engine::Color ReadColour(const json& j, const char* key, engine::Color fallback) {
    if (!j.contains(key)) return fallback;
    const json& v = j.at(key);
    if (!v.is_array() || v.size() < 3) throw std::invalid_argument(std::string(key) + " is not a colour");
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), 1.f};
}

float Positive(const json& j, const char* key, float fallback) {
    const float v = j.value(key, fallback);
    // The negated test turns down NaN as well as 0 and negative values.
    if (!(v > 0.f)) throw std::invalid_argument(std::string(key) + " must be above 0");
    return v;
}

// A field's current value serves as the fallback for its key, so {"body": {"length": 0.9}} sets
// Length to 0.9 and keeps Width at 0.2.
Plan Read(const std::string& model, const json& j) {
    Plan p;
    p.Model = model;
    p.Posture = Named(j, "stance", p.Posture,
                      {{"Walker", Plan::Stance::Walker}, {"Hopper", Plan::Stance::Hopper},
                       {"Crawler", Plan::Stance::Crawler}});
    // An absent section becomes an empty object, so its fields keep their defaults. A section of
    // another type, such as a list, makes value throw and the plan is dropped.
    const json body = j.value("body", json::object());
    p.Length = Positive(body, "length", p.Length);
    p.Width = Positive(body, "width", p.Width);
    p.Height = Positive(body, "height", p.Height);
    p.LegLength = Positive(body, "legLength", p.LegLength);
    p.Pitch = body.value("pitch", p.Pitch);

    const json head = j.value("head", json::object());
    p.HeadSize = ReadVector(head, "size", p.HeadSize);
    p.NeckLength = head.value("neckLength", p.NeckLength);
    p.NeckAngle = head.value("neckAngle", p.NeckAngle);
    p.NeckThickness = head.value("neckThickness", p.NeckThickness);
    p.HeadColour = ReadTint(head, "tint", p.HeadColour);

    const json snout = j.value("snout", json::object());
    p.SnoutSize = ReadVector(snout, "size", p.SnoutSize);
    p.SnoutDrop = snout.value("drop", p.SnoutDrop);
    p.SnoutColour = ReadTint(snout, "tint", p.SnoutColour);
    p.NoseColor = ReadColour(snout, "noseColor", p.NoseColor);
    p.NoseSize = snout.value("noseSize", p.NoseSize);

    const json ears = j.value("ears", json::object());
    using E = Plan::EarKind;
    // Leaving out the kind keeps Pointed ears; an animal without ears has to say "None".
    p.Ears = Named(ears, "kind", p.Ears,
                   {{"None", E::None}, {"Pointed", E::Pointed}, {"Round", E::Round}, {"Floppy", E::Floppy},
                    {"Long", E::Long}, {"Lop", E::Lop}});
    p.EarWidth = ears.value("width", p.EarWidth);
    p.EarLength = ears.value("length", p.EarLength);
    p.EarSpread = ears.value("spread", p.EarSpread);
    p.EarTilt = ears.value("tilt", p.EarTilt);
    p.EarColour = ReadTint(ears, "tint", p.EarColour);

    const json legs = j.value("legs", json::object());
    p.LegThickness = Positive(legs, "thickness", p.LegThickness);
    p.PawSize = legs.value("paw", p.PawSize);
    p.ArmShare = legs.value("armShare", p.ArmShare);
    p.LegColour = ReadTint(legs, "tint", p.LegColour);

    const json tail = j.value("tail", json::object());
    using T = Plan::TailKind;
    p.Tail = Named(tail, "kind", p.Tail,
                   {{"None", T::None}, {"Thin", T::Thin}, {"Bushy", T::Bushy}, {"Pom", T::Pom}, {"Tuft", T::Tuft},
                    {"Thick", T::Thick}});
    p.TailLength = tail.value("length", p.TailLength);
    p.TailThickness = tail.value("thickness", p.TailThickness);
    p.TailLift = tail.value("lift", p.TailLift);
    p.TailColour = ReadTint(tail, "tint", p.TailColour);

    const json eyes = j.value("eyes", json::object());
    p.EyeSize = Positive(eyes, "size", p.EyeSize);
    p.EyeSpacing = eyes.value("spacing", p.EyeSpacing);
    p.EyeHeight = eyes.value("height", p.EyeHeight);
    p.EyeColor = ReadColour(eyes, "color", p.EyeColor);

    const json coat = j.value("coat", json::object());
    p.Pattern = Named(coat, "pattern", 0, {{"None", 0}, {"Spots", 1}, {"Stripes", 2}, {"Patches", 3}});
    p.PatternScale = coat.value("patternScale", p.PatternScale);
    p.Spines = j.value("spines", false);
    p.Ridge = j.value("ridge", false);
    for (const json& e : j.value("extras", json::array())) {
        Plan::Extra extra;
        extra.Part = e.value("part", extra.Part);
        // Part is a free string, so its allowed names are checked here. An extra on "Neck" drops
        // the whole plan, not just that shape.
        if (extra.Part != "Body" && extra.Part != "Head" && extra.Part != "Tail")
            throw std::invalid_argument("unknown part \"" + extra.Part + "\"");
        extra.Center = ReadVector(e, "center", extra.Center);
        extra.Radii = ReadVector(e, "radii", extra.Radii);
        extra.Colour = ReadTint(e, "tint", extra.Colour);
        // The order is kept and counts in the plan's ==, so the same extras listed in another
        // order make an unequal plan.
        p.Extras.push_back(extra);
    }
    return p;
}

}  // namespace

std::map<std::string, KelAnimalBodyPlan> KelAnimalBodyPlan::LoadAll(const std::string& text) {
    std::map<std::string, KelAnimalBodyPlan> plans;
    // With exceptions turned off, text that does not parse comes back as a discarded value instead
    // of throwing.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::error("The body plans cannot be read");
        return plans;
    }
    // Kept in a local because items() refers to the object it walks. A document without "plans"
    // gives an empty map and logs nothing.
    const json all = doc.value("plans", json::object());
    for (const auto& [model, j] : all.items()) {
        try {
            if (!j.is_object()) throw std::invalid_argument("not an object");
            // Read finishes before emplace runs, so a throw leaves no half-read plan in the map.
            plans.emplace(model, Read(model, j));
        } catch (const std::exception& e) {
            engine::Log::error("The body plan of " + model + " is left out: " + e.what());
        }
    }
    return plans;
}

const std::map<std::string, KelAnimalBodyPlan>& KelAnimalBodyPlan::Catalogue() {
    // The initializer runs once, even with several threads calling. A failed load is kept as well:
    // the empty map then stays for the rest of the run.
    static const std::map<std::string, KelAnimalBodyPlan> plans = [] {
        const auto text = engine::Resources::loadText("bodyplans");
        if (!text) {
            engine::Log::error("The body plans are missing");
            return std::map<std::string, KelAnimalBodyPlan>{};
        }
        return LoadAll(*text);
    }();
    return plans;
}
