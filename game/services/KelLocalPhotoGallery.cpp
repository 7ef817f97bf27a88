/*
 * Keeps photo albums as plain folders under the picture folder and hands single photos to the
 * desktop's opener. Saving first proves the album writable, then encodes the PNG, leaving any
 * failure reason in a per-thread string for LastSaveError. Sharing resolves the path through
 * AlbumFile, finds the opener on PATH and spawns it; the process ids stay in `openers` until a
 * later Share or the destructor collects them.
 */
#include "game/services/KelLocalPhotoGallery.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/core/file_util.h"
#include "engine/core/log.h"
#include "engine/render/png_codec.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// The first executable `name` on PATH; empty when there is none.
fs::path FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::string list = path;
    std::size_t start = 0;
    while (start <= list.size()) {
        // With no further colon find returns npos, which min turns into the list's length. For
        // "/usr/bin:/bin" (13 characters) end is 8, then 13, and start becomes 9, then 14, which
        // ends the loop.
        const std::size_t end = std::min(list.find(':', start), list.size());
        const std::string dir = list.substr(start, end - start);
        if (!dir.empty()) {
            const fs::path candidate = fs::path(dir) / name;
            // Directories can carry execute permission too, hence the regular-file test.
            if (::access(candidate.c_str(), X_OK) == 0 && fs::is_regular_file(candidate)) return candidate;
        }
        start = end + 1;
    }
    return {};
}

}  // namespace

KelLocalPhotoGallery::~KelLocalPhotoGallery() { ReapOpeners(); }

fs::path KelLocalPhotoGallery::PicturesFolder() {
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg) return fs::path(xdg);
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / "Pictures";
}

fs::path KelLocalPhotoGallery::AlbumFolder(const std::string& album) const { return PicturesFolder() / album; }

bool KelLocalPhotoGallery::CanWriteAlbum(const std::string& album) {
    // The photo writer's thread checks too, before each photo: one probe file at a time.
    static std::mutex probing;
    const std::lock_guard lock(probing);
    const fs::path folder = AlbumFolder(album);
    std::error_code ec;
    fs::create_directories(folder, ec);
    // create_directories returns false for a folder that already exists, so the folder itself is
    // tested rather than that result.
    if (!fs::is_directory(folder, ec)) return false;
    const fs::path probe = folder / ".lorvale-write-check";
    if (!engine::writeFileAtomic(probe, "ok")) return false;
    fs::remove(probe, ec);
    return true;
}

namespace {
// The reason of the last failed save on this thread (the photo writer's).
thread_local std::string lastSaveError;
}  // namespace

std::string KelLocalPhotoGallery::SaveImage(const engine::Texture2D& picture, const std::string& album,
                                            const std::string& fileName) {
    // Cleared first so a success does not leave an earlier failure's reason behind.
    lastSaveError.clear();
    if (!CanWriteAlbum(album)) {
        lastSaveError = "the album folder " + AlbumFolder(album).string() + " cannot be written";
        return {};
    }
    const fs::path file = AlbumFolder(album) / fileName;
    std::string error;
    if (!engine::savePng(file, picture, &error)) {
        lastSaveError = error;
        return {};
    }
    return file.string();
}

std::string KelLocalPhotoGallery::LastSaveError() const { return lastSaveError; }

std::optional<engine::Texture2D> KelLocalPhotoGallery::LoadImage(const std::string& path) {
    if (path.empty()) return std::nullopt;
    return engine::loadPng(path);
}

bool KelLocalPhotoGallery::FileExists(const std::string& path) const {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

KelPhotoGallery::DeleteResult KelLocalPhotoGallery::DeleteImage(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !fs::is_directory(fs::path(path).parent_path(), ec)) return DeleteResult::FolderMissing;
    // symlink_status does not follow links, so a dangling link counts as present and is itself
    // removed below.
    if (!fs::exists(fs::symlink_status(path, ec))) return DeleteResult::AlreadyGone;
    if (!fs::remove(path, ec) || ec) return DeleteResult::Failed;
    return DeleteResult::Deleted;
}

fs::path KelLocalPhotoGallery::AlbumFile(const std::string& path) {
    if (path.empty()) return {};
    std::error_code ec;
    const fs::path file = fs::weakly_canonical(fs::absolute(path, ec), ec);
    if (ec) return {};
    const fs::path pictures = fs::weakly_canonical(fs::absolute(PicturesFolder(), ec), ec);
    // The file's grandparent must be the picture folder: with /p as that folder, /p/Album/a.png
    // passes, while /p/a.png and /p/Album/sub/a.png do not. Both sides are canonical, so a link is
    // judged by where it leads.
    if (ec || file.parent_path().parent_path() != pictures || !fs::is_regular_file(file, ec)) return {};
    return file;
}

KelPhotoGallery::ShareResult KelLocalPhotoGallery::Share(const std::string& path) {
    ReapOpeners();
    // Only a photo of an album is handed on, by its absolute path: a path taken from the
    // save could otherwise name any file, or start with '-' and read as an option.
    const fs::path file = AlbumFile(path);
    if (file.empty()) {
        if (FileExists(path)) engine::Log::warning("Not shared: " + path + " is not a photo of an album");
        return ShareResult::Failed;
    }
    const fs::path opener = FindOnPath("xdg-open");
    if (opener.empty()) return ShareResult::NoHandler;
    std::string program = opener.string();
    std::string argument = file.string();
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // Zero means only that the process was started; the opener's own exit status is not looked at.
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return ShareResult::Failed;
    openers.push_back(pid);
    return ShareResult::Handed;
}

void KelLocalPhotoGallery::ReapOpeners() {
    // With WNOHANG waitpid gives 0 while the opener still runs; its id or -1 means there is
    // nothing more to wait for, so the entry goes.
    std::erase_if(openers, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}
