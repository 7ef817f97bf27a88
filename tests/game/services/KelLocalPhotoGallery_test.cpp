/*
 * Runs the local photo gallery against a temporary folder of its own, reached through the
 * environment variables that set the picture folder and the program search path. The fixture
 * points XDG_PICTURES_DIR into that folder and puts PATH back afterwards. The tests save, load and
 * delete an image, then share one through a small script named xdg-open, which writes what it was
 * given to a file for the test to compare.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "engine/render/png_codec.h"
#include "game/services/KelLocalPhotoGallery.h"

namespace fs = std::filesystem;

namespace {

class LocalGalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("lorvale-gallery-" + std::to_string(std::random_device{}()));
        fs::create_directories(root / "bin");
        ::setenv("XDG_PICTURES_DIR", (root / "Pictures").c_str(), 1);
        // getenv returns null for an unset variable, and a std::string must not be built from
        // null.
        oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    }
    void TearDown() override {
        ::unsetenv("XDG_PICTURES_DIR");
        ::setenv("PATH", oldPath.c_str(), 1);
        fs::remove_all(root);
    }
    fs::path root;
    std::string oldPath;
};

TEST_F(LocalGalleryTest, AlbumsLiveUnderThePictureFolder) {
    KelLocalPhotoGallery gallery;
    EXPECT_EQ(gallery.AlbumFolder("LorvalePhotos"), root / "Pictures" / "LorvalePhotos");
    ::unsetenv("XDG_PICTURES_DIR");
    ::setenv("HOME", root.c_str(), 1);
    // Without XDG_PICTURES_DIR the folder falls back to Pictures under HOME, which is root here,
    // so both ways lead to the same place.
    EXPECT_EQ(KelLocalPhotoGallery::PicturesFolder(), root / "Pictures");
    ::setenv("XDG_PICTURES_DIR", (root / "Pictures").c_str(), 1);

    const std::string path = gallery.SaveImage(engine::Texture2D(3, 2, engine::Color::red), "LorvalePhotos", "p.png");
    ASSERT_EQ(path, (root / "Pictures" / "LorvalePhotos" / "p.png").string());
    EXPECT_EQ(gallery.LoadImage(path)->width(), 3);
    EXPECT_EQ(gallery.DeleteImage(path), KelPhotoGallery::DeleteResult::Deleted);
    // The file is gone but its album folder is still there, which tells this result from
    // FolderMissing below.
    EXPECT_EQ(gallery.DeleteImage(path), KelPhotoGallery::DeleteResult::AlreadyGone);
    EXPECT_EQ(gallery.DeleteImage((root / "Gone" / "p.png").string()), KelPhotoGallery::DeleteResult::FolderMissing);
    EXPECT_FALSE(gallery.LoadImage(path));
}

TEST_F(LocalGalleryTest, ShareHandsThePathAsOneArgumentOrSaysNothingCanTakeIt) {
    KelLocalPhotoGallery gallery;
    const std::string path =
        gallery.SaveImage(engine::Texture2D(2, 2), "LorvalePhotos", "a photo; $(touch hacked).png");
    ASSERT_FALSE(path.empty());

    ::setenv("PATH", (root / "bin").c_str(), 1);
    // bin is still empty and is all that PATH holds, so no xdg-open can be found.
    EXPECT_EQ(gallery.Share(path), KelPhotoGallery::ShareResult::NoHandler);

    const fs::path seen = root / "seen.txt";
    // Writes the argument count and the first argument. A shell in between would split the name at
    // its space or run the part in brackets; one untouched argument gives 1, a bar and the path.
    std::ofstream(root / "bin" / "xdg-open") << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << seen.string()
                                              << "'\n";
    fs::permissions(root / "bin" / "xdg-open", fs::perms::owner_all);
    EXPECT_EQ(gallery.Share(path), KelPhotoGallery::ShareResult::Handed);
    for (int i = 0; i < 200 && !fs::exists(seen); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The shell creates the output file before printf fills it, so its existence alone does not
    // mean that the text is there.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(seen);
    const std::string got((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(got, "1|" + path);
    EXPECT_FALSE(fs::exists(root / "Pictures" / "LorvalePhotos" / "hacked"));
    EXPECT_EQ(gallery.Share((root / "missing.png").string()), KelPhotoGallery::ShareResult::Failed);
}

TEST_F(LocalGalleryTest, ShareHandsOnlyAlbumFilesByTheirAbsolutePath) {
    KelLocalPhotoGallery gallery;
    const std::string photo = gallery.SaveImage(engine::Texture2D(2, 2), "LorvalePhotos", "-p.png");
    ASSERT_FALSE(photo.empty());
    std::ofstream(root / "secret.txt") << "not a photo";
    std::ofstream(root / "Pictures" / "loose.png") << "not in an album";
    // The link lies in the album but leads to a file outside it, and the table below expects a
    // refusal: the target counts, not the place of the link.
    fs::create_symlink(root / "secret.txt", root / "Pictures" / "LorvalePhotos" / "link.png");
    const fs::path seen = root / "seen.txt";
    std::ofstream(root / "bin" / "xdg-open") << "#!/bin/sh\nprintf '%s' \"$1\" > '" << seen.string() << "'\n";
    fs::permissions(root / "bin" / "xdg-open", fs::perms::owner_all);
    ::setenv("PATH", (root / "bin").c_str(), 1);

    const fs::path album = root / "Pictures" / "LorvalePhotos";
    const fs::path cwd = fs::current_path();
    fs::current_path(album);
    struct Case {
        std::string path;
        bool handed;
    };
    const Case cases[] = {
        {photo, true},
        {"-p.png", true},  // relative to the album: handed as an absolute path, never as an option
        {(album / ".." / "LorvalePhotos" / "-p.png").string(), true},
        {(root / "secret.txt").string(), false},
        {(album / ".." / ".." / "secret.txt").string(), false},
        {(root / "Pictures" / "loose.png").string(), false},
        {(album / "link.png").string(), false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Otherwise the wait below would find the text of the previous case.
        fs::remove(seen);
        EXPECT_EQ(gallery.Share(c.path),
                  c.handed ? KelPhotoGallery::ShareResult::Handed : KelPhotoGallery::ShareResult::Failed);
        if (!c.handed) continue;
        for (int i = 0; i < 200 && !fs::exists(seen); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream in(seen);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), photo);
    }
    // Leaves the album before TearDown deletes it, and gives later tests their old working
    // directory.
    fs::current_path(cwd);
}

}  // namespace
