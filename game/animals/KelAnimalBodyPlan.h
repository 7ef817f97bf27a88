#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"

// The authored build of one animal model (data/bodyplans.json): the proportions of
// its body, head, snout, ears, legs and tail, its eyes, the pattern its coats show
// and a few extra shapes (a mane, spines, a saddle...). KelAnimalMeshGenerator turns
// it into the meshes of a body. Sizes are in metres of the unscaled body; x is
// right, y up and z toward the head; the ground is at y = 0.
struct KelAnimalBodyPlan {
    // How the body stands and moves.
    enum class Stance {
        Walker,   // on four legs under the body
        Hopper,   // upright on big hind feet, short arms, leaning on its tail
        Crawler,  // low, the legs spread out to the sides
    };
    enum class EarKind { None, Pointed, Round, Floppy, Long, Lop };
    enum class TailKind { None, Thin, Bushy, Pom, Tuft, Thick };
    // Where a shape takes its colour from.
    enum class Tint {
        Coat,      // the coat (slot 0 of the body's material)
        Accent,    // the coat's accent colour (its points, saddle or mane)
        Light,     // the coat's light colour (chest, muzzle, paws)
        Eye,       // the eyes' colour of the plan
        Nose,      // the nose's colour of the plan
        Shine,     // the white glint in the eyes
    };
    // One extra ellipsoid on a part, e.g. a mane on the head or a saddle on the back.
    struct Extra {
        std::string Part = "Body";  // "Body", "Head" or "Tail"
        engine::Vector3 Center;     // in the part's space (the head's: from its middle)
        engine::Vector3 Radii{0.05f, 0.05f, 0.05f};
        Tint Colour = Tint::Accent;

        bool operator==(const Extra&) const = default;
    };

    std::string Model;
    Stance Posture = Stance::Walker;

    // The trunk: an ellipsoid Length long, Width wide and Height high whose lowest
    // point is LegLength above the ground, pitched by Pitch degrees (negative: front up).
    float Length = 0.4f, Width = 0.2f, Height = 0.2f, LegLength = 0.15f, Pitch = 0.f;

    // The head: its ellipsoid's full size, and where its middle sits from the front
    // top of the trunk (NeckLength away, NeckAngle degrees forward of straight up).
    engine::Vector3 HeadSize{0.14f, 0.13f, 0.14f};
    float NeckLength = 0.1f, NeckAngle = 45.f, NeckThickness = 0.f;
    Tint HeadColour = Tint::Coat;
    // The snout's full size, how far below the head's middle it starts, and its tint.
    engine::Vector3 SnoutSize{0.07f, 0.05f, 0.06f};
    float SnoutDrop = 0.02f;
    Tint SnoutColour = Tint::Coat;
    engine::Color NoseColor{0.15f, 0.1f, 0.1f, 1.f};
    float NoseSize = 0.02f;

    EarKind Ears = EarKind::Pointed;
    float EarWidth = 0.05f, EarLength = 0.06f, EarSpread = 0.6f, EarTilt = 15.f;
    Tint EarColour = Tint::Coat;

    float LegThickness = 0.04f, PawSize = 1.2f;
    // Hopper: the share of the arms' length that reaches toward the ground.
    float ArmShare = 0.45f;
    Tint LegColour = Tint::Coat;

    TailKind Tail = TailKind::Thin;
    float TailLength = 0.25f, TailThickness = 0.025f, TailLift = 40.f;
    Tint TailColour = Tint::Coat;

    float EyeSize = 0.022f, EyeSpacing = 0.5f, EyeHeight = 0.15f;
    engine::Color EyeColor{0.08f, 0.06f, 0.04f, 1.f};

    // The coats' second layer: 0 none, 1 spots, 2 stripes, 3 patches (as the
    // material's "_Pattern"), its marks' size; a coat shows it in its patternColor.
    int Pattern = 0;
    float PatternScale = 0.06f;
    // Quills over the back (a hedgehog) and a row of scutes along back and tail (a crocodile).
    bool Spines = false, Ridge = false;
    std::vector<Extra> Extras;

    // Plans are equal when every value is (the meshes made of equal plans are the same).
    bool operator==(const KelAnimalBodyPlan&) const = default;

    // The legs that wear shoes: 2 for a hopper (its feet), else 4.
    int ShoeLegs() const { return Posture == Stance::Hopper ? 2 : 4; }

    // Every plan of the text by model name; a plan that does not read is left out
    // with an error naming it, a text that does not read gives none.
    static std::map<std::string, KelAnimalBodyPlan> LoadAll(const std::string& text);
    // The plans of the resource "bodyplans", read once.
    static const std::map<std::string, KelAnimalBodyPlan>& Catalogue();
};
