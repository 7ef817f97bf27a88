#pragma once
// One row per care minigame kind: what the rest of the game needs to know of a
// kind without a switch of its own.
//
// Adding a minigame kind (the bowl kind Nutriment went this way):
//  1. MinigameType.h: the value, at the end (values are saved and authored).
//  2. Here: its case in IsNamedMinigameType and its row in MinigameKinds, in
//     the order of the values (the build stops until both are there).
//  3. Its class in game/care/, deriving from KelCareMinigame (KelCareMinigame.h),
//     or an existing class built as another kind (`builtAs`: Nutriment runs the
//     bowl minigame as Food).
//  4. KelMinigameController: its object field, listed in ForEachObject, and its
//     Start...Minigame operation: the kind's set-up, StartMinigame, then the
//     object built through Run.
//  5. Build: no switch over MinigameType has a `default:` and -Wswitch is an
//     error, so the compiler names every place that must still decide for the
//     new kind (its screen in KelUIMinigameMenu::ScreenOf, its finish, its
//     touch routing in KelInputController, its set-up undone at the stop,
//     its played counter in KelStatsController, ...).
//  6. Its screen: a KelUIStandartMinigameMenu field of KelUIMinigameMenu built
//     in CareUIBuilder, and the screen controller's Show...MinigameMenu.
//  7. A care need of the animal record (`careNeed`): also its saved "Active..."
//     value in AnimalDataboxData and the Load...MingamesActive of KelAnimalData.
//  8. data/: every new text key in all 14 languages.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "game/core/MinigameType.h"
#include "game/core/StatType.h"

// The care tool the player picks before a kind starts.
enum class MinigameTool {
    None,
    Broom,
    Hose,
    Toy,
};

// What one kind is and how the shared steps treat it.
struct MinigameKind {
    /// The value the row describes.
    MinigameType type;
    /// The value's name as the enumeration spells it (authored data, logs, dump).
    const char* name;
    /// The need the care action fills; none for Null.
    std::optional<StatType> need;
    /// An open or closed need of the animal record (saved with the animal).
    bool careNeed;
    /// The kind the minigame object runs as (its bowl template and behaviour).
    MinigameType builtAs;
    /// The care tool chosen before the start.
    MinigameTool tool;
    /// Touch moves reach its object; a move during any other kind is logged.
    bool takesTouchMoves;
    /// A skip is meant for it; skipping any other kind is logged.
    bool skippable;
    /// The stop leaves the animal's rotation as it is (else it is turned to 0, 0, 0).
    bool keepsAnimalRotation;
    /// The stop goes back to first person when the care action was begun there.
    bool returnsToFirstPerson;
    /// Seconds the camera stays at the need's view after the screen closes; 0: it does not.
    float statViewSeconds;
    /// The animal is held facing forward while the camera stays at the need's view.
    bool faceForwardAfterScreen;
    /// Default extra gold coins when the premium item was chosen (0: none).
    std::uint32_t premiumBonus;
};

namespace minigame_kinds_detail {
constexpr auto Health = StatType::Health;
constexpr auto Food = StatType::Food;
constexpr auto Hygiene = StatType::Hygiene;
constexpr auto Fun = StatType::Fun;
using T = MinigameType;
using Tool = MinigameTool;
}  // namespace minigame_kinds_detail

// The rows, in the order of the MinigameType values.
inline constexpr std::array<MinigameKind, 14> MinigameKinds = [] {
    using namespace minigame_kinds_detail;
    // clang-format off
    return std::array<MinigameKind, 14>{{
        // type               name               need     care   builtAs            tool        touch  skip   keepRot FPP    view  face   bonus
        {T::Examine,         "Examine",         Health,  true,  T::Examine,         Tool::None,  true,  true,  true,  false, 0.5f, false, 0},
        {T::Medicine,        "Medicine",        Health,  true,  T::Medicine,        Tool::None,  false, true,  true,  true,  0.5f, false, 2},
        {T::Bandage,         "Bandage",         Health,  true,  T::Bandage,         Tool::None,  true,  true,  true,  false, 0.5f, false, 0},
        {T::BandageStageTwo, "BandageStageTwo", Health,  false, T::BandageStageTwo, Tool::None,  true,  true,  true,  false, 0.5f, false, 0},
        {T::Food,            "Food",            Food,    true,  T::Food,            Tool::None,  false, true,  false, true,  0.5f, false, 1},
        {T::Water,           "Water",           Food,    true,  T::Water,           Tool::None,  false, true,  false, true,  0.5f, false, 1},
        {T::Snack,           "Snack",           Food,    true,  T::Snack,           Tool::None,  false, true,  false, true,  0.5f, false, 1},
        {T::Clean,           "Clean",           Hygiene, true,  T::Clean,           Tool::Broom, true,  true,  false, true,  0.5f, false, 0},
        {T::Wash,            "Wash",            Hygiene, true,  T::Wash,            Tool::Hose,  true,  true,  false, false, 0.5f, true,  0},
        {T::Walk,            "Walk",            Fun,     true,  T::Walk,            Tool::None,  false, true,  false, false, 1.f,  true,  0},
        {T::Pet,             "Pet",             Fun,     true,  T::Pet,             Tool::None,  true,  true,  false, false, 0.5f, false, 0},
        {T::Ball,            "Ball",            Fun,     true,  T::Ball,            Tool::Toy,   true,  true,  false, false, 1.f,  true,  0},
        {T::Null,            "Null",            std::nullopt, false, T::Null,       Tool::None,  false, false, false, false, 0.5f, false, 0},
        {T::Nutriment,       "Nutriment",       Food,    false, T::Food,            Tool::None,  false, false, true,  true,  0.f,  false, 0},
    }};
    // clang-format on
}();

constexpr bool MinigameKindsInOrder() {
    for (std::size_t i = 0; i < MinigameKinds.size(); ++i)
        if (static_cast<std::size_t>(MinigameKinds[i].type) != i) return false;
    return true;
}
static_assert(MinigameKindsInOrder(), "MinigameKinds: one row per MinigameType, in the order of the values");

// True for a value the enumeration names. No `default:`: a new value stops the
// build here until it has its case, and then the assert below asks for its row.
constexpr bool IsNamedMinigameType(MinigameType type) {
    switch (type) {
        case MinigameType::Examine:
        case MinigameType::Medicine:
        case MinigameType::Bandage:
        case MinigameType::BandageStageTwo:
        case MinigameType::Food:
        case MinigameType::Water:
        case MinigameType::Snack:
        case MinigameType::Clean:
        case MinigameType::Wash:
        case MinigameType::Walk:
        case MinigameType::Pet:
        case MinigameType::Ball:
        case MinigameType::Null:
        case MinigameType::Nutriment:
            return true;
    }
    return false;
}
static_assert(!IsNamedMinigameType(static_cast<MinigameType>(MinigameKinds.size())),
              "MinigameKinds: a MinigameType value after the last row has no row");

// The row of a kind; nullptr for a value outside the enumeration.
constexpr const MinigameKind* FindMinigameKind(MinigameType type) {
    const auto i = static_cast<std::size_t>(type);
    return i < MinigameKinds.size() ? &MinigameKinds[i] : nullptr;
}

// The kind's name as the enumeration spells it ("Unknown" for a value outside it).
constexpr const char* MinigameTypeName(MinigameType type) {
    const MinigameKind* kind = FindMinigameKind(type);
    return kind ? kind->name : "Unknown";
}
