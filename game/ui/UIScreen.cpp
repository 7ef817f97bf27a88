/*
 * Translates between screens and their names through a table generated from the same list as the
 * enumeration, so a value is also its index.
 */
#include "game/ui/UIScreen.h"

namespace {
constexpr const char* kNames[] = {
#define LORVALE_UI_SCREEN_NAME(name) #name,
    LORVALE_UI_SCREENS(LORVALE_UI_SCREEN_NAME)
#undef LORVALE_UI_SCREEN_NAME
};
static_assert(sizeof kNames / sizeof kNames[0] == UIScreenCount);
}  // namespace

const char* UIScreenName(UIScreen screen) {
    const int i = static_cast<int>(screen);
    // The range check covers integers cast to UIScreen, such as -1 or 44.
    return i >= 0 && i < UIScreenCount ? kNames[i] : "Unknown";
}

std::optional<UIScreen> UIScreenFromName(std::string_view name) {
    for (int i = 0; i < UIScreenCount; ++i)
        if (name == kNames[i]) return static_cast<UIScreen>(i);
    return std::nullopt;
}
