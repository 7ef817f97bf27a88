#pragma once

// The tutorial chains.
enum class TutorialChain {
    Main = 0,
    Map = 1,
    Upgrade = 2,
    PhotoMode = 3,
    Agility = 4,
};
