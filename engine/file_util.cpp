/*
 * Reads and replaces whole files through POSIX calls. A write goes to a uniquely named temporary
 * that is flushed, closed and only then renamed, so readers of the target see either the old bytes
 * or the new ones. Failures come back as results, with a message built from errno.
 */
#include "engine/file_util.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

std::string describe(const std::string& what, const std::filesystem::path& file, int err) {
    return what + " '" + file.string() + "': " + std::strerror(err);
}

void setError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

// write may take fewer bytes than asked, so the loop goes on from where it stopped; a call
// interrupted by a signal is repeated. On false, errno still holds the reason.
bool writeAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Appending to the target's own path keeps the temporary in the same folder, as rename cannot
// cross file systems. Process id and counter keep parallel writers apart: a.json.tmp.812.0, then
// a.json.tmp.812.1.
std::filesystem::path temporaryFor(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path tmp = target;
    tmp += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    return tmp;
}

}  // namespace

bool writeFileAtomic(const std::filesystem::path& target, std::string_view bytes, std::string* error) {
    if (target.empty() || !target.has_filename()) {
        setError(error, "cannot write '" + target.string() + "': not a file path");
        return false;
    }
    const std::filesystem::path tmp = temporaryFor(target);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        setError(error, describe("cannot create", tmp, errno));
        return false;
    }
    // errno is passed in as `err` because close and unlink may change it. `open` is false once
    // close was tried, so the descriptor is not closed twice.
    auto fail = [&](const std::string& what, const std::filesystem::path& file, int err, bool open) {
        if (open) ::close(fd);
        ::unlink(tmp.c_str());
        setError(error, describe(what, file, err));
        return false;
    };
    if (!writeAll(fd, bytes)) return fail("cannot write", tmp, errno, true);
    // The bytes must be on disk before the rename, or a crash could leave the target's name on
    // incomplete data.
    if (::fsync(fd) != 0) return fail("cannot flush", tmp, errno, true);
    if (::close(fd) != 0) return fail("cannot close", tmp, errno, false);
    if (::rename(tmp.c_str(), target.c_str()) != 0) return fail("cannot replace", target, errno, false);
    return true;
}

std::optional<std::string> readFile(const std::filesystem::path& file, std::string* error) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        setError(error, describe("cannot open", file, errno));
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int err = S_ISDIR(info.st_mode) ? EISDIR : errno;
        ::close(fd);
        setError(error, describe("cannot read", file, err ? err : EINVAL));
        return std::nullopt;
    }
    std::string content;
    content.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    for (;;) {
        // End of file shows only as a read of 0, so a full buffer needs more room. For 10 bytes it
        // grows to 4106, the next read gives 0 and the text is cut back to 10.
        if (got == content.size()) content.resize(content.size() + 4096);  // file grew meanwhile
        const ssize_t n = ::read(fd, content.data() + got, content.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            setError(error, describe("cannot read", file, err));
            return std::nullopt;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    content.resize(got);
    return content;
}

}  // namespace engine
