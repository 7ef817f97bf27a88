#pragma once

// Attempted: a buy button was pressed (before payment). Completed: the paid item is in place.
enum class BuildingStatus {
    Attempted = 0,
    Completed = 1,
};
