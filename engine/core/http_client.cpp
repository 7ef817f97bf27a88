/*
 * Runs each accepted GET on its own thread, where a blocking libcurl transfer fills a local
 * response that is moved into the shared request at the end. Two flags tie the threads together:
 * the caller sets the cancel flag, which the transfer polls, and the worker sets the done flag
 * last. The mutex guards the list of workers, not the requests. Finished threads are joined at the
 * next accepted get or by cancelAll.
 */
#include "engine/core/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {
namespace {

bool hasWebScheme(const std::string& url) {
    const auto startsWith = [&](const char* prefix) {
        const std::size_t n = std::char_traits<char>::length(prefix);
        if (url.size() <= n) return false;
        for (std::size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

void initialiseCurlOnce() {
    static const bool initialised = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)initialised;
}

struct Transfer {
    HttpRequest* request;
    std::vector<std::uint8_t>* body;
    std::size_t limit;
    std::atomic<std::size_t>* received;
    bool tooLong = false;
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // Checked before appending, so the body stays within the limit: with a limit of 100 and 90
    // bytes held, 20 more make 110 and stop the transfer, while 10 more are accepted.
    if (t.body->size() + n > t.limit) {
        t.tooLong = true;
        return 0;  // makes curl stop with a write error
    }
    t.body->insert(t.body->end(), data, data + n);
    t.received->store(t.body->size(), std::memory_order_relaxed);
    return n;
}

}  // namespace

HttpClient::~HttpClient() { cancelAll(); }

std::shared_ptr<HttpRequest> HttpClient::get(const std::string& url, HttpOptions options) {
    auto request = std::make_shared<HttpRequest>();
    request->url_ = url;
    request->options_ = options;
    if (!hasWebScheme(url)) {
        request->response_.error = "only http and https addresses can be fetched";
        request->done_.store(true, std::memory_order_release);
        return request;
    }
    std::lock_guard lock(mutex_);
    reapFinished();
    // The thread's copy of the shared pointer keeps the request alive even if the caller drops its
    // own.
    workers_.push_back({request, std::thread([request] { perform(*request); })});
    return request;
}

void HttpClient::perform(HttpRequest& request) {
    initialiseCurlOnce();
    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "the HTTP client could not start";
    } else {
        Transfer transfer{&request, &response.body, request.options_.maxBodyBytes, &request.received_};
        char errorText[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(curl, CURLOPT_URL, request.url_.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.options_.connectTimeoutSeconds * 1000));
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.options_.timeoutSeconds * 1000));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &onBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
        // Curl calls the progress callback below only when this is 0, and cancelling depends on
        // that callback returning 1.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &request);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION,
                         +[](void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) -> int {
                             return static_cast<HttpRequest*>(user)->cancelled_.load(std::memory_order_relaxed) ? 1 : 0;
                         });
        const CURLcode code = curl_easy_perform(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
        // The specific causes come first: an overlong body reaches curl as a mere write error. A
        // 404 is a completed transfer with CURLE_OK, so the status needs a test of its own.
        if (code == CURLE_ABORTED_BY_CALLBACK) {
            response.error = "cancelled";
        } else if (transfer.tooLong) {
            response.error = "the answer is longer than " + std::to_string(transfer.limit) + " bytes";
        } else if (code != CURLE_OK) {
            response.error = errorText[0] ? errorText : curl_easy_strerror(code);
        } else if (response.status >= 400) {
            response.error = "HTTP status " + std::to_string(response.status);
        } else {
            response.ok = true;
        }
        if (!response.ok) response.body.clear();
        curl_easy_cleanup(curl);
    }
    // The response must be in place before `done_` is set: the release store pairs with the
    // acquire load in done(), so a reader that sees true sees the whole response.
    request.response_ = std::move(response);
    request.done_.store(true, std::memory_order_release);
}

// The caller must hold `mutex_`. Joining under it can't deadlock, because perform doesn't take
// that mutex.
void HttpClient::reapFinished() {
    std::vector<Worker> live;
    live.reserve(workers_.size());
    for (Worker& w : workers_) {
        if (w.request->done())
            w.thread.join();
        else
            live.push_back(std::move(w));
    }
    workers_.swap(live);
}

std::size_t HttpClient::running() const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(workers_.begin(), workers_.end(), [](const Worker& w) { return !w.request->done(); }));
}

void HttpClient::cancelAll() {
    std::vector<Worker> workers;
    {
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    // Cancelling them all before the first join lets the transfers wind down side by side. The
    // mutex is already released, so get and running aren't blocked meanwhile.
    for (Worker& w : workers) w.request->cancel();
    for (Worker& w : workers) w.thread.join();
}

HttpClient& HttpClient::shared() {
    static HttpClient client;
    return client;
}

}  // namespace engine
