#pragma once
#include <string>
#include <vector>

class KelDatabaseController;

// The one place where packs, prizes and daily rewards unlock tools and
// decorations through the care and shelter controllers.
namespace KelShopUnlocks {

enum class ToolFamily { Broom, Hose, Ball };

// The tool of the family with that id exists.
bool ToolExists(ToolFamily family, const std::string& id);
bool IsToolUnlocked(ToolFamily family, const std::string& id);
// Unlocks the tool like a purchase (same unlock event) and saves; false when no such tool.
bool UnlockTool(ToolFamily family, const std::string& id);

// The pen or cage decoration option with that id exists.
bool PenDecorationExists(const std::string& id);
bool CageDecorationExists(const std::string& id);
bool IsPenDecorationUnlocked(const std::string& id);
bool IsCageDecorationUnlocked(const std::string& id);
// The localization key of the option's name; "" when no such option.
std::string PenDecorationNameKey(const std::string& id);
std::string CageDecorationNameKey(const std::string& id);
// Grants the option for good; false when no such option.
bool UnlockPenDecoration(const std::string& id);
bool UnlockCageDecoration(const std::string& id);

// Tools and decorations granted for good, by family.
struct Grants {
    std::vector<std::string> brooms, hoses, balls, penDecorations, cageDecorations;
};
// Adds the grants to the save's unlock lists (those of the initial database where the save has
// none): a progress reset keeps what was paid for this way before the save is read again.
void AddToSave(KelDatabaseController& db, const Grants& grants);

}  // namespace KelShopUnlocks
