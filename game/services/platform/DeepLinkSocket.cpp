/*
 * Carries a link from a second start of the game to the running one over a Unix stream socket, one
 * line per connection. PathFor derives the socket's path from the data folder, Listen binds it,
 * and HandOver connects, sends the link with a newline and closes. Poll accepts and reads without
 * blocking, so it can run every frame; a client stays in clients_ between calls until its line is
 * complete or its time is up.
 */
#include "game/services/platform/DeepLinkSocket.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

bool fillAddress(const std::filesystem::path& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const std::string p = path.string();
    // The path needs room for its closing zero as well. A longer one is refused, since a shortened
    // path would name another file.
    if (p.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, p.c_str(), p.size() + 1);
    return true;
}

// Gives an open descriptor that the caller must close, or -1.
int connectTo(const std::filesystem::path& path) {
    sockaddr_un address;
    if (!fillAddress(path, address)) return -1;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

std::optional<std::filesystem::path> DeepLinkSocket::PathFor(const std::filesystem::path& dataFolder,
                                                             std::string& why) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime || runtime[0] != '/') {
        why = "XDG_RUNTIME_DIR is not set";
        return std::nullopt;
    }
    struct stat st;
    // lstat does not follow a symbolic link, so a link in the folder's place is refused. Mode 0700
    // passes; 0750 does not.
    if (lstat(runtime, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid() || (st.st_mode & 077) != 0) {
        why = "XDG_RUNTIME_DIR is not a folder of this user's own, closed to others";
        return std::nullopt;
    }
    std::error_code ec;
    // Different spellings of one folder come out as the same path and so the same socket name; on
    // an error the path is used as given.
    const std::string folder = std::filesystem::weakly_canonical(dataFolder, ec).string();
    const std::size_t hash = std::hash<std::string>{}(ec ? dataFolder.string() : folder);
    char name[64];
    std::snprintf(name, sizeof name, "lorvale-%016zx.sock", hash);
    return std::filesystem::path(runtime) / name;
}

bool DeepLinkSocket::HandOver(const std::filesystem::path& socketPath, const std::string& url) {
    // A link of exactly MaxLinkBytes plus its newline is the most that Poll accepts.
    if (url.size() > MaxLinkBytes) return false;
    const int fd = connectTo(socketPath);
    if (fd < 0) return false;
    const std::string line = url + "\n";
    std::size_t sent = 0;
    while (sent < line.size()) {
        // One send may take only part of the line, hence the loop. MSG_NOSIGNAL turns a closed
        // other end into an error instead of a SIGPIPE that would end the process.
        const ssize_t n = send(fd, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    close(fd);
    // True means that the system took every byte, not that the game has read the link.
    return sent == line.size();
}

std::unique_ptr<DeepLinkSocket> DeepLinkSocket::Listen(const std::filesystem::path& socketPath, std::string& why) {
    sockaddr_un address;
    if (!fillAddress(socketPath, address)) {
        why = "the socket's path is too long";
        return nullptr;
    }
    struct stat st;
    if (lstat(socketPath.c_str(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode) || st.st_uid != getuid()) {
            why = "something else lies at " + socketPath.string();
            return nullptr;
        }
        // The connection is only a probe: if it is answered, a game is running. A file nobody
        // answers on is removed, because bind fails on an existing path.
        if (const int other = connectTo(socketPath); other >= 0) {
            close(other);
            why = "another game listens there";
            return nullptr;
        }
        unlink(socketPath.c_str());  // left by a game that was killed
    }
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        why = std::strerror(errno);
        return nullptr;
    }
    // bind creates the file with the rights the umask leaves, so it is narrowed first. The umask
    // belongs to the whole process and is put back at once.
    const mode_t before = umask(077);
    const int bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    umask(before);
    if (bound != 0 || chmod(socketPath.c_str(), 0600) != 0 || listen(fd, 4) != 0) {
        // Read before close, which may change errno.
        why = std::strerror(errno);
        close(fd);
        if (bound == 0) unlink(socketPath.c_str());
        return nullptr;
    }
    return std::unique_ptr<DeepLinkSocket>(new DeepLinkSocket(fd, socketPath));
}

std::vector<std::string> DeepLinkSocket::Poll() {
    for (int c; (c = accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
        ucred peer{};
        socklen_t length = sizeof peer;
        if (getsockopt(c, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.uid != getuid()) {
            close(c);
            continue;
        }
        clients_.push_back({c, {}, std::chrono::steady_clock::now()});
    }
    std::vector<std::string> links;
    const auto now = std::chrono::steady_clock::now();
    for (auto it = clients_.begin(); it != clients_.end();) {
        char buffer[512];
        bool finished = false;
        for (;;) {
            const ssize_t n = recv(it->fd, buffer, sizeof buffer, 0);
            if (n > 0) {
                it->bytes.append(buffer, static_cast<std::size_t>(n));
                // The extra byte is for the newline. Beyond that the bytes are dropped, so no link
                // is found below and the client is closed.
                if (it->bytes.size() > MaxLinkBytes + 1) {
                    it->bytes.clear();
                    finished = true;
                    break;
                }
                continue;
            }
            // 0 means the sender has closed; EAGAIN only that nothing more is there yet, so the
            // client is kept for the next call.
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) finished = true;
            break;
        }
        // Searched even after the sender has closed, as HandOver closes right after sending. Only
        // the first line counts; whatever follows it is dropped.
        const auto newline = it->bytes.find('\n');
        if (newline != std::string::npos) {
            links.push_back(it->bytes.substr(0, newline));
            finished = true;
        }
        // A client that has sent no full line after two seconds is closed, so silent ones do not
        // pile up.
        if (finished || now - it->since > std::chrono::seconds(2)) {
            close(it->fd);
            it = clients_.erase(it);
        } else {
            ++it;
        }
    }
    return links;
}

DeepLinkSocket::~DeepLinkSocket() {
    for (const Client& c : clients_) close(c.fd);
    close(fd_);
    unlink(path_.c_str());
}
