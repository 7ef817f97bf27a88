#pragma once

// The tabs of the build menu and the kinds of its items.
enum class BuildMenuCategory {
    Buildings = 0,
    Equipment = 1,
    Decorations = 2,
};
