#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The local socket through which a second start of the game hands its link to the game already running with the
// same data folder. It lives in the user's runtime folder ($XDG_RUNTIME_DIR, which must be the user's own and
// closed to others), is readable and writable by the user only, and takes links only from the same user.
class DeepLinkSocket {
public:
    // The socket of this data folder; none (with the reason) when there is no safe runtime folder.
    static std::optional<std::filesystem::path> PathFor(const std::filesystem::path& dataFolder, std::string& why);
    // Hands `url` to the game listening at `socketPath`; false when no game listens there.
    static bool HandOver(const std::filesystem::path& socketPath, const std::string& url);
    // Listens at `socketPath` (a stale socket of a killed game is replaced); none (with the reason) when it cannot.
    static std::unique_ptr<DeepLinkSocket> Listen(const std::filesystem::path& socketPath, std::string& why);
    // The links that arrived since the last call (each at most MaxLinkBytes, one per connection).
    std::vector<std::string> Poll();
    const std::filesystem::path& Path() const { return path_; }
    ~DeepLinkSocket();
    DeepLinkSocket(const DeepLinkSocket&) = delete;
    DeepLinkSocket& operator=(const DeepLinkSocket&) = delete;

    static constexpr std::size_t MaxLinkBytes = 2048;

private:
    DeepLinkSocket(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
    struct Client {
        int fd;
        std::string bytes;
        std::chrono::steady_clock::time_point since;
    };
    int fd_;
    std::filesystem::path path_;
    std::vector<Client> clients_;
};
