#pragma once

// What grants a stat modifier.
enum class SourceType {
    Decoration = 0,
    Equipment = 1,
    PenUpgrade = 2,
};
