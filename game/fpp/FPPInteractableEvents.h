#pragma once

// A poop was taken by the first-person hand.
struct PickedUpShitEvent {};
// A carried poop went into the dumpster.
struct ThrowAwayShitEvent {};
