/*
 * Runs web requests against a local WebServer whose answers can redirect, stall or break off. The
 * fixture's fetch starts a request and keeps the game running until it is done, so a test then
 * reads only the error and the body. A failed request must give a reason and an empty body.
 */
#include "engine/services/WebRequest.h"

#include "platform/storage/Files.h"
#include "support/TestEngine.h"
#include "support/WebServer.h"

#include <gmock/gmock.h>

namespace tavorin::test {
namespace {

using testing::HasSubstr;
using Fault = WebAnswer::Fault;

struct WebRequestTest : testing::Test {
    WebRequest fetch(const std::string& url) {
        WebRequest request = WebRequest::get(url);
        // A fatal assertion needs a function that returns void, so a request that does not finish
        // is noted here and still returned.
        EXPECT_TRUE(waitOnline(game, [&] { return request.isDone(); }));
        return request;
    }

    // Members are destroyed in reverse order, so the game goes before the server it talks to.
    WebServer server;
    TestEngine game;
};

TEST_F(WebRequestTest, FollowsRedirectsWhileAnotherRequestHangs) {
    // The explicit length keeps the zero byte and what follows it; without it the string would end
    // after "a".
    const std::string bytes("a\0b", 3);
    server.answer("/slow", {{.body = "never whole", .fault = Fault::Stall}});
    server.answer("/old", {{.status = 302, .location = "/new"}});
    server.serve("/new", bytes);

    WebRequest hanging = WebRequest::get(server.url("/slow"));
    const WebRequest request = fetch(server.url("/old"));
    EXPECT_EQ(request.error(), "");
    EXPECT_EQ(request.body(), bytes);
    EXPECT_FALSE(hanging.isDone());
}

TEST_F(WebRequestTest, AnythingButAWholeGoodAnswerIsAnErrorWithoutABody) {
    const std::string secret = game.dataFolder() / "secret";
    platform::replaceFile(secret, "secret");
    webLimits().maxBytes = 100;
    server.answer("/broken", {{.body = "sorry", .status = 500}});
    server.answer("/cut", {{.body = "half of this", .fault = Fault::CutOff}});
    server.answer("/loop", {{.status = 302, .location = "/loop"}});
    server.answer("/local", {{.status = 302, .location = "file://" + secret}});
    // One byte over the limit of 100 set above.
    server.serve("/big", std::string(101, 'x'));

    const std::pair<std::string, std::string> cases[] = {
        {server.url("/broken"), "500"},     {server.url("/cut"), "remaining"},
        {server.url("/loop"), "redirects"}, {server.url("/local"), "Protocol"},
        {server.url("/big"), "larger"},     {"file://" + secret, "Protocol"},
        {WebServer::deadUrl(), "connect"},
    };
    for (const auto& [url, reason] : cases) {
        const WebRequest request = fetch(url);
        EXPECT_THAT(request.error(), HasSubstr(reason)) << url;
        EXPECT_EQ(request.body(), "") << url;
    }
    // The same file can be read through getLocal, so the two "Protocol" errors come from refusing
    // the scheme and not from a missing file.
    EXPECT_EQ(WebRequest::getLocal("file://" + secret).body(), "secret");
}

TEST_F(WebRequestTest, AStalledBodyTimesOut) {
    webLimits().timeout = std::chrono::milliseconds(100);
    server.answer("/slow", {{.body = "never whole", .fault = Fault::Stall}});
    EXPECT_THAT(fetch(server.url("/slow")).error(), HasSubstr("timed out"));
}

} // namespace
} // namespace tavorin::test
