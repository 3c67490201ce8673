/*
 * Sends requests to a server on this machine and checks the bodies, errors and timing that come
 * back. A request moves on only while its client is polled, so the tests drive it through
 * `pollUntil` and `finished` and read the result once it is done.
 */
#include "engine/platform/http_client.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/core/file.h"
#include "engine/core/temp_folder.h"
#include "tests/support/loopback_server.h"

namespace engine {
namespace {

using support::LoopbackServer;
using testing::HasSubstr;

// Needs a living client as the current one. It has no time limit of its own: a condition that
// never holds hangs the test.
void pollUntil(const std::function<bool()>& condition) {
    while (!condition()) {
        HttpClient::current().poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

HttpRequest finished(HttpRequest request) {
    pollUntil([&] { return request.done(); });
    return request;
}

TEST(HttpClient, PostsAnEncodedFormAndReturnsTheBody) {
    LoopbackServer server;
    server.answer("/post", "好");
    HttpClient http;
    const HttpRequest request =
        finished(http.post("http://" + server.host() + "/post", {{"a b", "1&é=+"}, {"c", ""}}));
    EXPECT_EQ(request.error(), "");
    EXPECT_EQ(request.body(), "好");
    EXPECT_EQ(server.requests().at(0).contentType, "application/x-www-form-urlencoded");
    // The é goes out as its two UTF-8 bytes, and an empty value still keeps its name and equals
    // sign.
    EXPECT_EQ(server.requests().at(0).body, "a%20b=1%26%C3%A9%3D%2B&c=");
}

TEST(HttpClient, ReportsEveryFailureWithAText) {
    const TempFolder folder;
    // The file exists, so that the error is about the protocol and not about a missing file.
    writeFile(folder.path() / "secret", "secret");
    // The server is gone at the end of this statement, which leaves an address where nothing
    // listens.
    const std::string closedPort = LoopbackServer().host();
    LoopbackServer server;
    server.answer("/broken", "sorry", 500);
    // One byte over the limit set below.
    server.answer("/long", std::string(1001, 'x'));
    HttpClient http({.maxReplyBytes = 1000});

    const std::pair<std::string, const char*> cases[] = {
        {"http://" + server.host() + "/broken", "500"},
        {"http://" + server.host() + "/long", "longer than 1000"},
        {"http://" + closedPort, "connect"},
        {"file://" + (folder.path() / "secret").string(), "Unsupported protocol"},
        {"ftp://" + server.host(), "Unsupported protocol"},
        {"http://", "URL"},
    };
    for (const auto& [url, reason] : cases)
        EXPECT_THAT(finished(http.get(url)).error(), HasSubstr(reason)) << url;
}

TEST(HttpClient, AServerThatHangsHoldsUpNoPollAndIsGivenUp) {
    LoopbackServer server;
    server.hang(true);
    {
        // An hour, so that nothing in this block can end by running out of time.
        HttpClient patient({.timeout = std::chrono::hours(1)});
        std::optional request = patient.get("http://" + server.host());
        // Once the server has the request, it is truly under way and waiting for a reply.
        pollUntil([&] { return !server.requests().empty(); });
        patient.poll();
        EXPECT_FALSE(request->done());

        // Dropping the last hold on a request gives it up, and the next poll leaves the client
        // idle.
        request.reset();
        patient.poll();
        EXPECT_FALSE(patient.busy());
    }
    HttpClient hasty({.timeout = std::chrono::milliseconds(50)});
    EXPECT_THAT(finished(hasty.get("http://" + server.host())).error(), HasSubstr("Timeout"));
}

TEST(HttpClient, TalksOnlyToAServerWhoseCertificateItTrusts) {
    const TempFolder folder;
    const LoopbackServer server(folder.path() / "server.pem");
    {
        HttpClient wary;
        EXPECT_THAT(finished(wary.get("https://" + server.host())).error(), HasSubstr("certificate"));
        // The connection fails before any request is sent over it.
        EXPECT_TRUE(server.requests().empty());
    }
    HttpClient trusting({.trustedCertificates = folder.path() / "server.pem"});
    EXPECT_EQ(finished(trusting.get("https://" + server.host())).error(), "");
}

}  // namespace
}  // namespace engine
