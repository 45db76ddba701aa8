// HttpClient against a small server on 127.0.0.1 that records what it received.
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "basekit/http_client.h"
#include "support/closed_port.h"

namespace {

using basekit::HttpClient;
using basekit::HttpResult;
using basekit::HttpTimeouts;

// Each test starts an httplib server on a free loopback port in its own thread, and TearDown stops
// and joins it. Handlers that call Record save what the request carried under mutex_, for the test
// to read after the client call returns.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server_.Get("/ok", [this](const httplib::Request &request, httplib::Response &response) {
            Record(request);
            // The body has a CRLF and a second line; the tests expect only the part before it as
            // result.body.
            response.set_content("{\"flag\":\"ok\",\"msg\":\"好\"}\r\nsecond line", "text/plain");
        });
        server_.Get("/missing",
                    [](const httplib::Request &, httplib::Response &response) { response.status = 404; });
        server_.Get("/moved", [](const httplib::Request &, httplib::Response &response) {
            // The test expects the 302 that httplib gives a redirect, and no body.
            response.set_redirect("/ok");
        });
        server_.Get("/stall", [](const httplib::Request &, httplib::Response &response) {
            // Sleeps 1500 ms, longer than the 1400 ms the stall and cancel tests allow, so only a
            // timeout or cancellation can end the call in time.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            response.set_content("late", "text/plain");
        });
        // A body of n bytes; "/lines/n" puts a line end after its first byte.
        server_.Get(R"(/(bytes|lines)/(\d+))",
                    [](const httplib::Request &request, httplib::Response &response) {
                        // matches[2] is the length and matches[1] the kind; /lines/5 gives
                        // "x\nxxx".
                        std::string body(std::stoul(request.matches[2]), 'x');
                        if (request.matches[1] == "lines") {
                            body[1] = '\n';
                        }
                        response.set_content(body, "text/plain");
                    });
        server_.Post("/form", [this](const httplib::Request &request, httplib::Response &response) {
            Record(request);
            response.set_content(R"({"flag":"ok"})", "text/plain");
        });
        server_.Post("/broken",
                     [](const httplib::Request &, httplib::Response &response) { response.status = 500; });
        // Returns the port it bound, or a negative value on failure, which the next line rejects.
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits until the server thread is listening, so the first request does not race its
        // start.
        while (!server_.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void TearDown() override
    {
        server_.stop();
        thread_.join();
    }

    void Record(const httplib::Request &request)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        param_ = request.has_param("param") ? request.get_param_value("param") : "<none>";
        accept_ = request.get_header_value("Accept");
        contentType_ = request.get_header_value("Content-Type");
        body_ = request.body;
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::string param_, accept_, contentType_, body_;
};

TEST_F(HttpClientTest, GetSendsTheParamEncodedAndReadsTheFirstLine)
{
    // Quotes, blanks, "&", "#", "%", "+" and Chinese text arrive as they were given.
    const std::wstring param = L"{\"a\":\"b c&d#e%f+g\",\"中\":\"文\"}";
    // The wide-string parameter must reach the server unchanged after encoding and decoding, so
    // the server's decoded value is compared with the text sent.
    HttpResult result = HttpClient::Get(L"127.0.0.1", L"/ok", param, port_);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.body, "{\"flag\":\"ok\",\"msg\":\"好\"}");
    EXPECT_EQ(param_, "{\"a\":\"b c&d#e%f+g\",\"中\":\"文\"}");
    // Drops the first eight characters of kAcceptHeader before comparing it with the value the
    // server read.
    EXPECT_EQ(accept_, std::string(HttpClient::kAcceptHeader).substr(8));
}

TEST_F(HttpClientTest, StatusOtherThan200IsReportedWithoutBody)
{
    HttpResult missing = HttpClient::Get(L"127.0.0.1", L"/missing", L"{}", port_);
    EXPECT_TRUE(missing.transportOk);
    EXPECT_EQ(missing.status, 404);
    // The connection worked, but ok() is still false for any status other than 200.
    EXPECT_FALSE(missing.ok());
    // Redirects are not followed.
    HttpResult moved = HttpClient::Get(L"127.0.0.1", L"/moved", L"{}", port_);
    EXPECT_EQ(moved.status, 302);
    EXPECT_TRUE(moved.body.empty());
    HttpResult broken = HttpClient::Post(L"127.0.0.1", L"/broken", "param=x", port_);
    EXPECT_EQ(broken.status, 500);
    EXPECT_FALSE(broken.ok());
}

TEST_F(HttpClientTest, PostSendsTheFormBodyAsItStands)
{
    HttpResult result = HttpClient::Post(L"127.0.0.1", L"/form", R"(param={"content":"x y"})", port_);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(body_, R"(param={"content":"x y"})");
    // The expected value includes the trailing semicolon exactly as the client sends it.
    EXPECT_EQ(contentType_, "application/x-www-form-urlencoded;");
}

TEST_F(HttpClientTest, StalledServerEndsWithinTheTotalTimeout)
{
    const auto start = std::chrono::steady_clock::now();
    // With the server sleeping 1500 ms, the call must fail within 1400 ms under these timeouts.
    HttpResult result = HttpClient::Get(L"127.0.0.1", L"/stall", L"{}", port_, HttpTimeouts{1000, 300});
    EXPECT_FALSE(result.transportOk);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1400));
}

TEST_F(HttpClientTest, CancelledCallGivesUpBeforeTheServerAnswers)
{
    // A flag that stays down changes nothing.
    std::atomic<bool> cancelled{false};
    HttpTimeouts timeouts{1000, 10000};
    timeouts.cancelled = &cancelled;
    // A flag that is never raised lets a normal call succeed.
    EXPECT_TRUE(HttpClient::Get(L"127.0.0.1", L"/ok", L"{}", port_, timeouts).ok());
    // The server answers after 1.5 s; the flag is raised at once and the call is told about it
    // within a second.
    std::thread raise([&cancelled] {
        // Raised 50 ms in, while the /stall handler is still sleeping.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        cancelled = true;
    });
    const auto start = std::chrono::steady_clock::now();
    HttpResult result = HttpClient::Get(L"127.0.0.1", L"/stall", L"{}", port_, timeouts);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    raise.join();
    EXPECT_FALSE(result.transportOk);
    // The second timeout is 10000 ms, so finishing under 1400 ms shows it was the flag that ended
    // the call.
    EXPECT_LT(elapsed, std::chrono::milliseconds(1400));
}

// A reply of the limit arrives whole; one byte more fails as a transport failure and brings no
// body, even when its first line, the part a caller reads, is short.
TEST_F(HttpClientTest, ReplyLongerThanTheLimitFails)
{
    const std::size_t limit = HttpClient::kMaxBodyBytes;
    struct Case {
        std::size_t bytes;
        bool shortFirstLine;
        bool accepted;
    };
    // Exactly the limit is accepted. One byte more is rejected even when its first line is two
    // bytes long, so the limit applies to the whole reply and not just the first line.
    for (const Case &c : {Case{limit, false, true}, Case{limit + 1, false, false},
                          Case{limit + 1, true, false}, Case{4 * limit, false, false}}) {
        const std::wstring path = (c.shortFirstLine ? L"/lines/" : L"/bytes/") + std::to_wstring(c.bytes);
        SCOPED_TRACE(c.bytes);
        HttpResult result = HttpClient::Get(L"127.0.0.1", path, L"{}", port_);
        EXPECT_EQ(result.transportOk, c.accepted) << result.error;
        // A rejected reply reports status 0 as well as an empty body.
        EXPECT_EQ(result.status, c.accepted ? 200 : 0);
        EXPECT_EQ(result.body.size(), c.accepted ? c.bytes : 0U);
    }
}

TEST(HttpClientAddress, BadPortsAndHostsFailBeforeSending)
{
    // 0 and negatives are rejected, and so is anything above 65535; all give the same message
    // before any connection is made.
    for (int port : {0, -1, 65536, 80000}) {
        HttpResult result = HttpClient::Get(L"127.0.0.1", L"/ok", L"{}", port);
        EXPECT_FALSE(result.transportOk) << port;
        EXPECT_EQ(result.error, "port out of range");
    }
    // A path, user information, a blank, a port and an unclosed bracket each make a host invalid;
    // the empty string is rejected too.
    for (const wchar_t *host : {L"", L"example.org/x", L"user@host", L"a b", L"host:80", L"[::1"}) {
        EXPECT_EQ(HttpClient::Get(host, L"/ok", L"{}", 8080).error, "not a host name");
    }
    // A bracketed IPv6 literal and a dotted name with a hyphen are accepted.
    EXPECT_TRUE(HttpClient::IsPlainHost(L"[::1]"));
    EXPECT_TRUE(HttpClient::IsPlainHost(L"data.example-1.org"));
}

TEST(HttpClientAddress, RefusedConnectionIsATransportFailure)
{
    // A loopback port that should refuse connections; the test needs a positive one.
    const int port = basekit::test_support::ClosedLoopbackPort();
    ASSERT_GT(port, 0);
    HttpResult result = HttpClient::Get(L"127.0.0.1", L"/ok", L"{}", port, HttpTimeouts{1000, 2000});
    EXPECT_FALSE(result.transportOk);
    // Without a connection there is no status, so it stays 0.
    EXPECT_EQ(result.status, 0);
}

TEST(HttpClientEncoding, OnlyUnreservedBytesStayAsTheyAre)
{
    EXPECT_EQ(HttpClient::PercentEncode("aZ09-._~"), "aZ09-._~");
    // Each reserved byte becomes % and two uppercase hex digits: { is 7B, the quote 22, : 3A, the
    // blank 20 and not +, + 2B, } 7D, & 26, # 23, % 25.
    EXPECT_EQ(HttpClient::PercentEncode("{\"a\": 1+2}&#%"), "%7B%22a%22%3A%201%2B2%7D%26%23%25");
    // 中 is encoded as its three UTF-8 bytes, E4 B8 AD, each written as its own escape.
    EXPECT_EQ(HttpClient::PercentEncode("中"), "%E4%B8%AD");
}

} // namespace
