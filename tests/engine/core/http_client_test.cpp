/*
 * Runs the engine's HTTP client against a small local server that gives prepared answers,
 * including late, dropped and cut-off ones. A request handle comes back at once and is polled
 * until it is done, and only then is its response read. A table covers how each kind of answer
 * ends; the tests after it cover refused addresses, cancelling, parallel requests and destroying
 * the client. The time limits in the checks are well below the server's delays, so a call that
 * waited for the answer would fail them.
 */
#include "engine/core/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/support/local_http_server.h"

using namespace std::chrono_literals;
using testing_support::LocalHttpServer;

namespace {

// Polls until the request is done or the limit has passed. The reference points into the request,
// so the caller must keep that alive while using it. Running out of time is a non-fatal failure,
// and the caller's checks still run.
const engine::HttpResponse& waitFor(const engine::HttpRequest& request, std::chrono::seconds limit = 10s) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!request.done() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(2ms);
    EXPECT_TRUE(request.done()) << request.url();
    return request.response();
}

struct AnswerCase {
    const char* name;
    LocalHttpServer::Answer answer;
    engine::HttpOptions options;
    bool ok;
    // The status expected in the response, which is 0 where the request ended before one arrived,
    // whatever the server was set to answer.
    long status;
};

class HttpClientAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(HttpClientAnswers, EachAnswerEndsAsItShould) {
    const AnswerCase& c = GetParam();
    LocalHttpServer server;
    server.answer("/doc", c.answer);
    engine::HttpClient client;
    auto request = client.get(server.url("/doc"), c.options);
    const engine::HttpResponse& r = waitFor(*request);
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.status, c.status);
    if (c.ok) {
        EXPECT_EQ(std::string(r.body.begin(), r.body.end()), c.answer.body);
        EXPECT_TRUE(r.error.empty());
    } else {
        // Holds even where bytes did arrive, such as "gone" with the 404 or "half" of the
        // truncated answer.
        EXPECT_TRUE(r.body.empty()) << "a failed request hands over nothing";
        EXPECT_FALSE(r.error.empty());
    }
}

// 0.3 seconds against an answer that comes after 3.
engine::HttpOptions shortTimeout() {
    engine::HttpOptions o;
    o.timeoutSeconds = 0.3;
    return o;
}
// "nine bytes" is 10 characters long, two over this limit.
engine::HttpOptions smallBodies() {
    engine::HttpOptions o;
    o.maxBodyBytes = 8;
    return o;
}

// Truncated and TooLong fail with status 200, so success has to be read from ok and not from the
// status. The names go into the test names, where GoogleTest accepts only letters, digits and
// underscores and wants no duplicates.
INSTANTIATE_TEST_SUITE_P(
    , HttpClientAnswers,
    ::testing::Values(AnswerCase{"Good", {200, R"({"a":"1"})"}, {}, true, 200},
                      AnswerCase{"Empty", {204, ""}, {}, true, 204},
                      AnswerCase{"NotFound", {404, "gone"}, {}, false, 404},
                      AnswerCase{"ServerError", {500, "oops"}, {}, false, 500},
                      AnswerCase{"Dropped", {200, "", 0ms, true}, {}, false, 0},
                      AnswerCase{"Truncated", {200, "half", 0ms, false, true}, {}, false, 200},
                      AnswerCase{"TooSlow", {200, "late", 3000ms}, shortTimeout(), false, 0},
                      AnswerCase{"TooLong", {200, "nine bytes"}, smallBodies(), false, 200}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HttpClient, OnlyWebAddressesAreFetchedAndOthersFailAtOnce) {
    engine::HttpClient client;
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1", "", "http:/x"}) {
        auto request = client.get(url);
        // Checked without waiting: the refusal must be complete when get returns.
        EXPECT_TRUE(request->done()) << url;
        EXPECT_FALSE(request->response().ok) << url;
    }
    EXPECT_EQ(client.running(), 0u);
}

TEST(HttpClient, AStartedRequestNeverHoldsUpTheCallerAndCanBeCancelled) {
    LocalHttpServer server;
    server.answer("/slow", {200, "late", 5000ms});
    engine::HttpClient client;
    const auto before = std::chrono::steady_clock::now();
    auto request = client.get(server.url("/slow"));
    EXPECT_LT(std::chrono::steady_clock::now() - before, 200ms);
    EXPECT_FALSE(request->done());
    EXPECT_EQ(client.running(), 1u);
    request->cancel();
    const engine::HttpResponse& r = waitFor(*request, 5s);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "cancelled");
}

TEST(HttpClient, ParallelRequestsEachGetTheirOwnAnswer) {
    LocalHttpServer server;
    // Held back so that /b can finish while /a is still open; answers handed to the wrong request
    // would then show.
    server.answer("/a", {200, "first", 150ms});
    server.answer("/b", {200, "second"});
    engine::HttpClient client;
    auto a = client.get(server.url("/a"));
    auto b = client.get(server.url("/b"));
    const engine::HttpResponse& rb = waitFor(*b);
    const engine::HttpResponse& ra = waitFor(*a);
    EXPECT_EQ(std::string(ra.body.begin(), ra.body.end()), "first");
    EXPECT_EQ(std::string(rb.body.begin(), rb.body.end()), "second");
}

TEST(HttpClient, DestroyingTheClientEndsWhatStillRuns) {
    LocalHttpServer server;
    server.answer("/slow", {200, "late", 5000ms});
    // Shared ownership lets the handle outlive the client, whose end must leave the request done
    // and failed.
    std::shared_ptr<engine::HttpRequest> request;
    const auto before = std::chrono::steady_clock::now();
    {
        engine::HttpClient client;
        request = client.get(server.url("/slow"));
    }
    // Less than the server's 5 seconds, so the destructor did not sit out the answer.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 3s);
    EXPECT_TRUE(request->done());
    EXPECT_FALSE(request->response().ok);
}

}  // namespace
