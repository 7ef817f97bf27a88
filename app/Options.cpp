/*
 * Turns the command line into an Options value, or into an error text when an argument is not
 * acceptable. Parse walks the arguments once from left to right; its local helper fetches the
 * value after a flag, and the small parsers above, together with Numbers, check it. Each failure
 * sets the error and returns nullopt at once, so no half-filled options reach the caller. When a
 * flag is repeated, its last value stands.
 */
#include "app/Options.h"

#include <cctype>
#include <charconv>

#include "app/Numbers.h"

namespace {
// Accepts only text that is a number to its last character, so empty text and "12a" fail. The
// latter still writes 12 to out, so callers should use out only after a true result.
template <class T>
bool parseInteger(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "WxH" with both sides from 1 to 8192 pixels.
bool parseSize(const std::string& text, int& width, int& height) {
    // "1920x1080" splits at index 4 into 1920 and 1080. Only a lowercase x separates, and a second
    // one, as in "10x20x30", fails because "20x30" is no integer.
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!parseInteger(text.substr(0, x), w) || !parseInteger(text.substr(x + 1), h)) return false;
    if (w < 1 || h < 1 || w > 8192 || h > 8192) return false;
    // The outputs are written only once both sides have passed, so a refused size leaves the
    // earlier one in place.
    width = w;
    height = h;
    return true;
}
// A link of the game's scheme, in any case (the game checks the rest of it).
bool startsWithScheme(const std::string& text) {
    static const std::string scheme = "lorvalegame:";
    if (text.size() < scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != scheme[i]) return false;
    return true;
}
}  // namespace

const char* Options::Usage() {
    return "usage: lorvale [--data-dir DIR] [--resources DIR] [--seconds S | --frames N] [--script FILE|-]\n"
           "               [--seed N] [--headless] [--size WxH] [--verbose] [--help]\n"
           "               [--open URL | lorvalegame://PATH]\n"
           "Opens the game in a window where there is a display, until the window is closed (or\n"
           "for --seconds of real time or --frames). With --headless, a script, or no display it\n"
           "runs headless at 60 frames per simulated second: without a script it runs --seconds\n"
           "(default 5) or --frames and prints one dump line; with a script it runs the script's\n"
           "commands (see the README). Both start once the game takes input. --size sets the\n"
           "headless screen in pixels (default 1920x1080). The game's log goes to lorvale.log in\n"
           "the data folder; standard error shows its warnings and errors (--verbose: all of it).\n"
           "A link of the game's scheme is handed to the game already running with the same data\n"
           "folder, or opened by this start.\n";
}

std::optional<Options> Options::Parse(int argc, const char* const* argv, std::string& error) {
    Options o;
    // Starts at 1 to skip the program name.
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        // Fetches the argument after the flag and moves i past it, so the loop does not read it
        // again as a flag. It is taken whatever it begins with, which lets "-" through as the
        // script. On false the error is already set and the caller only has to return.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = flag + " needs a value";
                return false;
            }
            if (argv[i + 1][0] == '\0') {
                error = flag + " needs a value that is not empty";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (flag == "--help" || flag == "-h") {
            // Parsing goes on after this, so a wrong argument later in the line still gives an
            // error.
            o.help = true;
        } else if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--verbose") {
            o.verbose = true;
        } else if (flag == "--size") {
            if (!value(v)) return std::nullopt;
            if (!parseSize(v, o.width, o.height)) {
                error = "--size takes WIDTHxHEIGHT in pixels, each from 1 to 8192 (such as 1920x1080), not '" + v + "'";
                return std::nullopt;
            }
        } else if (flag == "--data-dir") {
            if (!value(v)) return std::nullopt;
            o.dataDir = v;
        } else if (flag == "--resources") {
            if (!value(v)) return std::nullopt;
            o.resourcesDir = v;
        } else if (flag == "--script") {
            if (!value(v)) return std::nullopt;
            o.script = v;
        } else if (flag == "--seconds") {
            if (!value(v)) return std::nullopt;
            o.seconds = Numbers::Seconds(v);
            // Tests whether a value is present, not whether it is zero: "--seconds 0" is accepted.
            if (!o.seconds) {
                // The cast to long prints the limit as 35791394, without the decimals a double
                // would show.
                error = "--seconds takes a number of seconds from 0 to " +
                        std::to_string(static_cast<long>(Numbers::MaxSeconds())) + ", not '" + v + "'";
                return std::nullopt;
            }
        } else if (flag == "--frames") {
            if (!value(v)) return std::nullopt;
            o.frames = Numbers::Frames(v);
            if (!o.frames) {
                error = "--frames takes a whole number from 0 to 2147483647, not '" + v + "'";
                return std::nullopt;
            }
        } else if (flag == "--open") {
            if (!value(v)) return std::nullopt;
            o.openUrl = v;
        } else if (startsWithScheme(flag)) {
            o.openUrl = flag;
        } else if (flag == "--seed") {
            // An unsigned 64-bit target makes from_chars refuse "-1" as well as numbers too large
            // to fit.
            std::uint64_t n = 0;
            if (!value(v)) return std::nullopt;
            if (!parseInteger(v, n)) {
                error = "--seed takes a whole number, not '" + v + "'";
                return std::nullopt;
            }
            o.seed = n;
        } else {
            error = "unknown flag '" + flag + "'";
            return std::nullopt;
        }
    }
    // Checked after the loop so that the order of the two flags does not matter; a value of 0
    // counts as given too.
    if (o.seconds && o.frames) {
        error = "--seconds and --frames exclude each other";
        return std::nullopt;
    }
    return o;
}
