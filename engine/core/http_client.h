#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// The answer to one HTTP request.
struct HttpResponse {
    /// True when the server answered with a status below 400 and the whole body arrived.
    bool ok = false;
    /// The HTTP status, 0 when no answer came (no connection, timeout, cancelled).
    long status = 0;
    /// The response body (empty on failure).
    std::vector<std::uint8_t> body;
    /// Why the request failed, in the client's words; empty on success.
    std::string error;
};

/// What a request may do; the defaults suit small documents.
struct HttpOptions {
    /// Longest time to make the connection.
    double connectTimeoutSeconds = 10;
    /// Longest time for the whole request, the body included.
    double timeoutSeconds = 30;
    /// A body longer than this is refused (the request fails).
    std::size_t maxBodyBytes = 32u << 20;
};

/// One request in flight. Its owner polls `done` from the main thread (a routine
/// waiting frame by frame) and reads `response` once it is done.
class HttpRequest {
public:
    /// The address asked for.
    const std::string& url() const { return url_; }
    /// True once the answer (or the failure) is in; it never goes back.
    bool done() const { return done_.load(std::memory_order_acquire); }
    /// The answer; meaningful only once `done` is true.
    const HttpResponse& response() const { return response_; }
    /// Asks the transfer to stop; it ends soon after as a failure "cancelled".
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    /// The bytes of the body received so far (for a progress display; read from any thread).
    std::size_t received() const { return received_.load(std::memory_order_relaxed); }

private:
    friend class HttpClient;
    std::string url_;
    HttpOptions options_;
    HttpResponse response_;
    std::atomic<bool> done_{false};
    std::atomic<bool> cancelled_{false};
    std::atomic<std::size_t> received_{0};
};

/// GET requests over HTTP and HTTPS on background threads (libcurl), so that no
/// frame waits for the network. Only the http and https schemes are accepted,
/// redirects included; HTTPS checks the server's certificate and name.
class HttpClient {
public:
    HttpClient() = default;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    /// Cancels what is still running and waits for the threads.
    ~HttpClient();

    /// Starts a GET of `url`. A URL that is not http:// or https:// fails at once
    /// (the request is already done).
    std::shared_ptr<HttpRequest> get(const std::string& url, HttpOptions options = {});
    /// How many requests are still running.
    std::size_t running() const;
    /// Cancels every running request and waits until all have ended.
    void cancelAll();

    /// The client the game's services share; it lives until the process ends.
    static HttpClient& shared();

private:
    struct Worker {
        std::shared_ptr<HttpRequest> request;
        std::thread thread;
    };
    static void perform(HttpRequest& request);
    void reapFinished();

    mutable std::mutex mutex_;
    std::vector<Worker> workers_;
};

}  // namespace engine
