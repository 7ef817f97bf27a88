#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests of network code: each path is
// given an answer (status, body, a delay before answering, or a dropped
// connection). It listens on a free port from its construction to its end.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LocalHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        // Waits this long before answering (a slow server).
        std::chrono::milliseconds delay{0};
        // Closes the connection without an answer.
        bool drop = false;
        // Claims a longer body than it sends, then closes (a cut transfer).
        bool truncate = false;
    };

    LocalHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (listener_ < 0) throw std::runtime_error("no socket");
        const int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 16) != 0)
            throw std::runtime_error("cannot listen on 127.0.0.1");
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;
    ~LocalHttpServer() {
        stopping_ = true;
        thread_.join();
        for (std::thread& t : connections_) t.join();
        ::close(listener_);
    }

    // Sets the answer for `path` (e.g. "/app/config.json"); unknown paths answer 404.
    void answer(const std::string& path, Answer a) {
        std::lock_guard lock(mutex_);
        answers_[path] = std::move(a);
    }
    // "http://127.0.0.1:PORT" followed by `path`.
    std::string url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // The paths asked for so far, in order.
    std::vector<std::string> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void serve() {
        while (!stopping_) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            connections_.emplace_back([this, client] { handle(client); });
        }
    }

    void handle(int client) {
        std::string request;
        char buffer[2048];
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd p{client, POLLIN, 0};
            if (stopping_ || ::poll(&p, 1, 20) < 0) break;
            if (!(p.revents & POLLIN)) continue;
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        const std::size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        Answer a{404, "not here"};
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(path);
            if (auto it = answers_.find(path); it != answers_.end()) a = it->second;
        }
        const auto until = std::chrono::steady_clock::now() + a.delay;
        while (!stopping_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (!a.drop) {
            const std::size_t claimed = a.truncate ? a.body.size() * 2 + 10 : a.body.size();
            const std::string head = "HTTP/1.1 " + std::to_string(a.status) + " X\r\nContent-Length: " +
                                     std::to_string(claimed) + "\r\nConnection: close\r\n\r\n";
            const std::string whole = head + a.body;
            ::send(client, whole.data(), whole.size(), MSG_NOSIGNAL);
        }
        ::close(client);
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    std::vector<std::thread> connections_;
    mutable std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::vector<std::string> requests_;
};

}  // namespace testing_support
