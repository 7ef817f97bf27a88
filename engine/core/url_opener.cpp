/*
 * Checks an address, then looks for a desktop, and only then passes the address to a replaceable
 * launcher. The check comes first, so a refused address is neither logged nor launched.
 */
#include "engine/core/url_opener.h"

#include <spawn.h>

#include <cstdlib>

#include "engine/core/log.h"

extern char** environ;

namespace engine {
namespace {

bool spawnDetached(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    // The pointers borrow from `argv`, which outlives the spawn call; the list must end in null.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // Not waited for: the game goes on while the browser starts.
    return posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) == 0;
}

UrlOpener::Launcher& launcher() {
    static UrlOpener::Launcher current = spawnDetached;
    return current;
}

// A variable set to an empty string counts as unset.
bool set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

}  // namespace

bool UrlOpener::isWebAddress(const std::string& url) {
    const bool scheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!scheme) return false;
    // Unsigned, so bytes from 0x80 up are not taken for negative values and refused.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return url.size() > (url[4] == 's' ? 8u : 7u);
}

bool UrlOpener::desktopAvailable() { return set("DISPLAY") || set("WAYLAND_DISPLAY"); }

UrlOpenResult UrlOpener::open(const std::string& url) {
    if (!isWebAddress(url)) {
        Log::warning("Not opened: not a web address");
        return UrlOpenResult::Refused;
    }
    if (!desktopAvailable()) {
        Log::info("Open in a browser: " + url);
        return UrlOpenResult::Printed;
    }
    if (launcher()({"xdg-open", url})) return UrlOpenResult::Launched;
    Log::warning("xdg-open could not open " + url);
    return UrlOpenResult::Failed;
}

void UrlOpener::setLauncher(Launcher l) { launcher() = l ? std::move(l) : Launcher(spawnDetached); }

}  // namespace engine
