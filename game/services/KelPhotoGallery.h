#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/texture.h"

// The device's picture gallery: named albums of PNG files, loading them back,
// removing them and handing one to another program.
class KelPhotoGallery {
public:
    enum class DeleteResult {
        Deleted,        // the file was removed
        AlreadyGone,    // no file there, its album folder exists
        FolderMissing,  // neither the file nor its folder exists
        Failed,         // the file is there and could not be removed
    };
    enum class ShareResult {
        Handed,     // a program took the file
        NoHandler,  // nothing on this system can take it
        Failed,     // the file is missing or the program could not be started
    };

    virtual ~KelPhotoGallery() = default;
    // The folder of the album.
    virtual std::filesystem::path AlbumFolder(const std::string& album) const = 0;
    // True when the album folder exists or could be created and a file can be written into it.
    virtual bool CanWriteAlbum(const std::string& album) = 0;
    // Writes the picture as a PNG file into the album; its full path, or "" on failure.
    // The photo writer calls it on its own thread: it logs nothing.
    virtual std::string SaveImage(const engine::Texture2D& picture, const std::string& album,
                                  const std::string& fileName) = 0;
    // Why the last SaveImage on the calling thread failed, in plain words; "" when unknown.
    virtual std::string LastSaveError() const { return {}; }
    // The picture of a gallery file; none when it is missing or unreadable.
    virtual std::optional<engine::Texture2D> LoadImage(const std::string& path) = 0;
    virtual bool FileExists(const std::string& path) const = 0;
    virtual DeleteResult DeleteImage(const std::string& path) = 0;
    virtual ShareResult Share(const std::string& path) = 0;
};
