#pragma once
// Opens a web address in the desktop's browser. Only http and https addresses
// are handed on, as one argument of `xdg-open` run without a shell; without a
// desktop the address is written to the log instead.
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// How a request to open an address ended.
enum class UrlOpenResult {
    Launched,  ///< the browser launcher was started
    Printed,   ///< no desktop: the address was logged
    Refused,   ///< not an http(s) address, or it holds blanks or control characters
    Failed,    ///< the launcher could not be started
};

/// Opens addresses (all members static).
class UrlOpener {
public:
    /// Starts a program from its argument list (argv[0] found on PATH); true when started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    /// Opens `url` in the browser when a desktop exists (DISPLAY or WAYLAND_DISPLAY set).
    static UrlOpenResult open(const std::string& url);
    /// True for an http:// or https:// address without blanks or control characters.
    static bool isWebAddress(const std::string& url);
    /// Whether a desktop exists, as `open` decides it.
    static bool desktopAvailable();
    /// Replaces the program starter (tests); an empty one restores the real one.
    static void setLauncher(Launcher launcher);
};

}  // namespace engine
