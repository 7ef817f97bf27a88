#pragma once
#include <string>

// A language the options offer: its name in the localization table and the
// name shown to the player.
struct KelLanguage {
    std::string localizationManagerName;
    std::string displayNativeName;
};
