#pragma once

// What happened to the roster.
enum class AnimalEventType {
    AnimalAdded = 0,
    AnimalRemoved = 1,
};
