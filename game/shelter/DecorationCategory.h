#pragma once

// The shared material that a paint decoration repaints.
enum class DecorationCategory {
    PaintBuildings = 0,
    PaintRoofs = 1,
    PaintMetal = 2,
    PaintInteriors = 3,
};

// "PaintBuildings", "PaintRoofs", ...: the source name of a decoration's decay modifier.
const char* DecorationCategoryName(DecorationCategory category);
