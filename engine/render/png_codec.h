#pragma once
// PNG files for textures: encoding to and decoding from bytes, and atomic
// saving and loading.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

/// The texture as an 8-bit RGB PNG file; empty when the texture is empty or the
/// encoder fails (`error`, when given, then says why).
std::vector<std::uint8_t> encodePng(const Texture2D& texture, std::string* error = nullptr);

/// The picture in PNG bytes as an RGB texture (alpha is laid over black, grey
/// becomes equal channels); nullopt for anything that is not a readable PNG or
/// is larger than 16384 pixels on a side (`error`, when given, then says why).
std::optional<Texture2D> decodePng(const std::vector<std::uint8_t>& bytes, std::string* error = nullptr);

/// Encodes the texture and writes it to `file` atomically; false on any failure,
/// leaving a previous file intact.
bool savePng(const std::filesystem::path& file, const Texture2D& texture, std::string* error = nullptr);

/// Reads and decodes a PNG file; nullopt when it is missing or not a readable PNG.
std::optional<Texture2D> loadPng(const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace engine
