#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Command-line options of lorvale.
struct Options {
    std::optional<std::string> dataDir;
    std::optional<std::string> resourcesDir;
    std::optional<std::string> script;  // a file, or "-" for standard input
    // A link of the game's scheme to open: `lorvale lorvalegame://PATH` or `--open URL`.
    std::optional<std::string> openUrl;
    std::optional<double> seconds;
    std::optional<int> frames;
    std::uint64_t seed = 20261226;
    bool help = false;
    bool headless = false;  // never open a window
    bool verbose = false;   // the game's plain log lines on standard error too, not only in the log file
    // The headless screen in pixels (default 1920 x 1080, landscape); a window takes its own size.
    int width = 1920;
    int height = 1080;

    // Parses argv; on a bad flag returns nullopt and fills `error`.
    static std::optional<Options> Parse(int argc, const char* const* argv, std::string& error);
    static const char* Usage();
};
