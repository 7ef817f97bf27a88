#include "engine/render/gl_ui_atlas.h"

namespace engine::gl {

void UiAtlas::reset() {
    places.clear();
    for (Page& p : pages) p.shelfX = kWhiteCorner, p.shelfY = 0, p.shelfH = kWhiteCorner;
    used = pages.empty() ? 0 : 1;
}

const UiAtlas::Place* UiAtlas::find(const void* key) const {
    const auto it = places.find(key);
    return it == places.end() ? nullptr : &it->second;
}

bool UiAtlas::add(const void* key, int w, int h, const std::uint8_t* rgba, Place& out, std::uint64_t* uploads) {
    return add(key, w, h, out, uploads, [&](std::uint8_t* dst, std::size_t stride) {
        for (int y = 0; y < h; ++y)
            std::copy_n(rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4,
                        static_cast<std::size_t>(w) * 4, dst + static_cast<std::size_t>(y) * stride);
    });
}

bool UiAtlas::addGlyph(const Glyph& g, Place& out, std::uint64_t* uploads) {
    return add(&g, g.width, g.height, out, uploads, [&](std::uint8_t* dst, std::size_t stride) {
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                std::uint8_t* p = dst + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) * 4;
                p[0] = p[1] = p[2] = 255;
                p[3] = g.coverage[static_cast<std::size_t>(y * g.width + x)];
            }
    });
}

UiAtlas::Page UiAtlas::newPage(std::uint64_t* uploads) {
    Page p;
    glGenTextures(1, &p.id);
    glBindTexture(GL_TEXTURE_2D, p.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, kAtlasSize, kAtlasSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const std::vector<std::uint8_t> white(static_cast<std::size_t>(kWhiteCorner * kWhiteCorner * 4), 255);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWhiteCorner, kWhiteCorner, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    p.shelfX = kWhiteCorner;
    p.shelfH = kWhiteCorner;
    if (uploads) ++*uploads;
    return p;
}

void UiAtlas::release() {
    for (Page& p : pages) glDeleteTextures(1, &p.id);
    pages.clear();
    places.clear();
    used = 0;
}

}  // namespace engine::gl
