/*
 * Checks that textures survive encoding to PNG and decoding again, both in memory and through a
 * file, and that unusable input is refused with a reason. One test reads the encoded bytes with
 * libpng directly: a row order reversed in both the encoder and the decoder would cancel out in a
 * round trip, but shows there.
 */
#include "engine/render/png_codec.h"

#include <gtest/gtest.h>

#include <png.h>

#include <cstring>
#include <filesystem>

#include "tests/engine/temp_folder.h"

using namespace engine;

namespace {

// Every pixel different, so a flipped, shifted or swapped channel shows.
Texture2D pattern(int width, int height) {
    // Blue tells the columns apart and green the rows, for up to 256 of each. The casts keep the
    // low 8 bits, so row 47 has green 611 - 512 = 99.
    Texture2D t(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            t.setPixel32(x, y, {static_cast<std::uint8_t>(x * 7 + y), static_cast<std::uint8_t>(y * 13),
                                static_cast<std::uint8_t>(255 - x)});
    return t;
}

TEST(PngTest, RoundTripKeepsEveryPixel) {
    // At three bytes a pixel the widths 1, 5 and 3 give rows of 3, 15 and 9 bytes, so a mix-up
    // over row padding to four bytes would show.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{5, 3}, std::pair{3, 17}, std::pair{64, 48}}) {
        const Texture2D source = pattern(w, h);
        std::string error;
        const std::vector<std::uint8_t> bytes = encodePng(source, &error);
        ASSERT_FALSE(bytes.empty()) << error;
        EXPECT_EQ(bytes[1], 'P');
        EXPECT_EQ(bytes[2], 'N');
        EXPECT_EQ(bytes[3], 'G');
        const std::optional<Texture2D> back = decodePng(bytes, &error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->width(), w);
        EXPECT_EQ(back->height(), h);
        EXPECT_TRUE(*back == source) << w << "x" << h;
    }
}

TEST(PngTest, FirstFileRowIsTheTopOfThePicture) {
    // Pixel (0, 0) is the lower-left corner; PNG files store the top row first.
    Texture2D t(1, 2, Color::black);
    t.setPixel(0, 1, Color::red);
    const std::vector<std::uint8_t> bytes = encodePng(t);
    png_image image;
    // libpng wants this struct zeroed and its version set before reading begins; the output format
    // is chosen between the begin and finish calls.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
    image.format = PNG_FORMAT_RGB;
    std::uint8_t rows[6] = {};
    // The stride of 3 is one RGB pixel, so rows[0] is the red of the first file row and rows[3]
    // that of the second.
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rows, 3, nullptr));  // top-down
    EXPECT_EQ(rows[0], 255) << "the file's first row is red";
    EXPECT_EQ(rows[3], 0);
}

TEST(PngTest, RejectsWhatIsNotAPng) {
    std::vector<std::uint8_t> valid = encodePng(pattern(8, 8));
    std::vector<std::uint8_t> truncated(valid.begin(), valid.begin() + static_cast<long>(valid.size() / 2));
    std::vector<std::uint8_t> corrupted = valid;
    // The signature and header chunk take the first 33 bytes and the end chunk the last 12. Both
    // stay intact, so the decoder gets past the start and meets the damage in between.
    for (std::size_t i = 40; i < corrupted.size() - 12; ++i) corrupted[i] ^= 0x5a;
    const std::vector<std::vector<std::uint8_t>> garbage = {
        {},
        {'h', 'e', 'l', 'l', 'o'},
        std::vector<std::uint8_t>(valid.begin(), valid.begin() + 8),  // the signature alone
        truncated,
        corrupted,
    };
    for (std::size_t i = 0; i < garbage.size(); ++i) {
        std::string error;
        EXPECT_FALSE(decodePng(garbage[i], &error)) << "case " << i;
        // A refusal without a reason fails too, even for input with no bytes at all.
        EXPECT_FALSE(error.empty()) << "case " << i;
    }
    EXPECT_TRUE(encodePng(Texture2D{}).empty()) << "an empty texture has no file";
}

TEST(PngTest, SaveAndLoadThroughAFile) {
    enginetest::TempFolder folder;
    const auto file = folder / "photo.png";
    const Texture2D source = pattern(12, 9);
    std::string error;
    ASSERT_TRUE(savePng(file, source, &error)) << error;
    const auto loaded = loadPng(file, &error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_TRUE(*loaded == source);

    EXPECT_FALSE(loadPng(folder / "missing.png"));
    // A refused save must leave no file behind, not even an empty one.
    EXPECT_FALSE(savePng(folder / "empty.png", Texture2D{}));
    EXPECT_FALSE(std::filesystem::exists(folder / "empty.png"));
    // The file still holds the 12 x 9 picture here, so a width of 2 can come only from the new
    // one.
    ASSERT_TRUE(savePng(file, pattern(2, 2)));
    EXPECT_EQ(loadPng(file)->width(), 2) << "saving again replaces the file";
}

}  // namespace
