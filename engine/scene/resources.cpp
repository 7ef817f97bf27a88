/*
 * Reads a text resource by checking its name as plain text first, then trying the bare name and
 * two suffixed forms under the resources folder and returning the first that can be read.
 */
#include "engine/scene/resources.h"

#include <system_error>

#include "engine/core/file_util.h"
#include "engine/core/paths.h"

namespace engine {

bool Resources::isValidName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(start, end - start);
        // Compares whole parts between slashes, so "a/../b" is refused while "a..b" passes.
        if (part == "..") return false;
        start = end + 1;
    }
    return name.back() != '/';
}

std::optional<std::string> Resources::loadText(std::string_view name) {
    if (!isValidName(name)) return std::nullopt;
    const std::filesystem::path root = Paths::resourcesPath();
    const std::string base(name);
    for (const char* suffix : {"", ".json", ".txt"}) {
        const std::filesystem::path file = root / (base + suffix);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        // A file that exists but fails to read gives way to the next suffix.
        if (auto text = readFile(file)) return text;
    }
    return std::nullopt;
}

}  // namespace engine
