#pragma once

// Published on every entry into the first-person view.
struct FPPOpenEvent {
    // The player's own switch (button, deep link, poop tutorial), not a re-evaluation.
    bool Manual = false;
};
