#pragma once
#include <string>

// A graphics option: the localization key of its label and the engine quality level.
struct KelQuality {
    std::string optionLocalizationKey;
    int optionLevel = 0;
};
