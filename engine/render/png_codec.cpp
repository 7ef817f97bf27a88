/*
 * Converts between textures and PNG bytes with libpng's simplified png_image interface. The two
 * in-memory functions do the format work, and the two file functions wrap them with a read or an
 * atomic write. Failure comes back as an empty vector, nullopt or false, with the reason in the
 * optional error string. Textures keep their bottom row first while PNG keeps the top row first,
 * so both directions hand libpng a negative stride.
 */
#include "engine/render/png_codec.h"

#include <png.h>

#include <cstring>

#include "engine/core/file_util.h"

namespace engine {

namespace {

constexpr png_uint_32 kMaxSide = 16384;

void setError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

// Rows are kept bottom-up, hence the negative stride.
png_int_32 bottomUpStride(int width) { return -static_cast<png_int_32>(width) * 3; }

}  // namespace

std::vector<std::uint8_t> encodePng(const Texture2D& texture, std::string* error) {
    if (texture.empty()) {
        setError(error, "cannot encode an empty texture");
        return {};
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(texture.width());
    image.height = static_cast<png_uint_32>(texture.height());
    image.format = PNG_FORMAT_RGB;

    const png_int_32 stride = bottomUpStride(texture.width());
    png_alloc_size_t size = 0;
    // With a null buffer this call only reports the size needed, so the vector below can be
    // allocated before the second call fills it.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, texture.data().data(), stride, nullptr) || size == 0) {
        setError(error, std::string("png encode failed: ") + image.message);
        png_image_free(&image);
        return {};
    }
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, texture.data().data(), stride, nullptr)) {
        setError(error, std::string("png encode failed: ") + image.message);
        png_image_free(&image);
        return {};
    }
    out.resize(size);
    return out;
}

std::optional<Texture2D> decodePng(const std::vector<std::uint8_t>& bytes, std::string* error) {
    if (bytes.empty()) {
        setError(error, "no png data");
        return std::nullopt;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        setError(error, std::string("not a png: ") + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    // The size comes from the file, so it is checked before the texture is allocated from it:
    // 16384 passes, 16385 does not.
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        setError(error, "png size out of range");
        png_image_free(&image);
        return std::nullopt;
    }
    // Replaces the format found in the file, so that libpng converts to the three bytes a pixel
    // the texture holds.
    image.format = PNG_FORMAT_RGB;
    // The black fill matters: without a background argument libpng blends transparent pixels onto
    // what the buffer already holds.
    Texture2D texture(static_cast<int>(image.width), static_cast<int>(image.height), Color::black);
    if (!png_image_finish_read(&image, nullptr, texture.data().data(), bottomUpStride(texture.width()), nullptr)) {
        setError(error, std::string("png decode failed: ") + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    return texture;
}

bool savePng(const std::filesystem::path& file, const Texture2D& texture, std::string* error) {
    const std::vector<std::uint8_t> bytes = encodePng(texture, error);
    // Empty bytes mean encoding failed, so an existing file is not touched.
    if (bytes.empty()) return false;
    return writeFileAtomic(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

std::optional<Texture2D> loadPng(const std::filesystem::path& file, std::string* error) {
    const std::optional<std::string> content = readFile(file, error);
    if (!content) return std::nullopt;
    return decodePng(std::vector<std::uint8_t>(content->begin(), content->end()), error);
}

}  // namespace engine
