#pragma once
#include <sys/types.h>

#include <vector>

#include "game/services/KelPhotoGallery.h"

// The gallery on this desktop: albums are folders under the picture folder
// ($XDG_PICTURES_DIR, else ~/Pictures); sharing opens a file of an album with
// xdg-open, started without a shell with the file's absolute path as its one argument.
class KelLocalPhotoGallery : public KelPhotoGallery {
public:
    ~KelLocalPhotoGallery() override;
    // The picture folder the environment names at this moment.
    static std::filesystem::path PicturesFolder();

    std::filesystem::path AlbumFolder(const std::string& album) const override;
    bool CanWriteAlbum(const std::string& album) override;
    std::string SaveImage(const engine::Texture2D& picture, const std::string& album,
                          const std::string& fileName) override;
    std::string LastSaveError() const override;
    std::optional<engine::Texture2D> LoadImage(const std::string& path) override;
    bool FileExists(const std::string& path) const override;
    DeleteResult DeleteImage(const std::string& path) override;
    ShareResult Share(const std::string& path) override;

    // The absolute path of `path` when it names a file directly inside an album
    // folder (symbolic links followed); empty otherwise.
    static std::filesystem::path AlbumFile(const std::string& path);

private:
    // Collects finished openers without waiting.
    void ReapOpeners();
    std::vector<pid_t> openers;
};
