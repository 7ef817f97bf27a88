#pragma once
// Whole-file reads and atomic whole-file writes.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Writes `bytes` to `target` atomically: the bytes go to a temporary file in the
/// same folder, which is flushed to disk and then renamed over the target. On any
/// failure the previous target stays intact, the temporary file is removed, the
/// result is false and `error` (when given) says what went wrong.
bool writeFileAtomic(const std::filesystem::path& target, std::string_view bytes,
                     std::string* error = nullptr);

/// The whole content of a regular file, or nullopt when it cannot be read (missing,
/// a folder, no permission...); `error` (when given) then says why.
std::optional<std::string> readFile(const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace engine
