#pragma once
#include <string>
#include <vector>

#include "game/care/KelTool.h"

// The abilities a tool's six flags stand for, in the order the menus show them:
// the icon's sprite key and the text key of each set flag.
struct KelToolAbility {
    const char* sprite;
    const char* text;
};

inline std::vector<KelToolAbility> AbilitiesOf(const KelTool& tool) {
    std::vector<KelToolAbility> out;
    if (tool.IsAntiFlea()) out.push_back({"AntiFleaBroomIcon", "UI.BROOMANTIFLEA"});
    if (tool.IsFragrant()) out.push_back({"FragrantBroomIcon", "UI.BROOMFRAGRANT"});
    if (tool.IsOrganic()) out.push_back({"NaturalBroomIcon", "UI.BROOMORGANIC"});
    if (tool.IsAntiAllergic()) out.push_back({"AntiAllergicBroomIcon", "UI.BROOMANTIALLERGIC"});
    if (tool.IsWater()) out.push_back({"WaterBroomIcon", "UI.BROOMWATER"});
    if (tool.IsMagic()) out.push_back({"MagicBroomIcon", "UI.BROOMISMAGIC"});
    return out;
}
