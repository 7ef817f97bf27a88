#pragma once
#include <iosfwd>

#include "app/Options.h"

// Boots the game headless, runs it as the options say, and shuts it down.
class GameApp {
public:
    // Returns the process exit code: 0 on success, 2 on a bad script or flag, 1 when
    // the save file exists but cannot be read (the game then stops without writing it)
    // or when the exit save could not be written.
    static int Run(const Options& options, std::istream& in, std::ostream& out, std::ostream& err);
};
