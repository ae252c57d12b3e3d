/*
 * Sends real requests to a server on this machine and checks the result, the body or the file that
 * comes back. The fixture's server has a route for each way a reply can go: whole, redirected, cut
 * short, withheld or dripping. Most tests go through `Fetch`, which delivers the response with one
 * drain of `MainQueue`, while the last one polls responses that are still under way. Withheld
 * replies wait on `_released`, which the fixture's destructor sets before it stops the server.
 */
#include "engine/core/background.h"
#include "engine/core/main_queue.h"
#include "engine/net/http.h"
#include "engine/storage/temporary_folder.h"
#include "support/engine_test.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lanternook {
namespace {

namespace fs = std::filesystem;
using httplib::Request;
using httplib::Response;
using namespace std::chrono_literals;

/// A port on this machine whose queue of connections is full, so that a new one is never taken.
class FullListener {
public:
    // Port 0 lets the system choose a free port, and `getsockname` then tells which one it was.
    // Nothing ever accepts a connection, so what the fillers take up in the queue stays taken.
    FullListener() {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        bind(_listener, reinterpret_cast<sockaddr*>(&address), length);
        listen(_listener, 0);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        // The fillers do not block, because a connection that finds the queue full would otherwise
        // hold up the constructor.
        for (const int filler : _fillers)
            connect(filler, reinterpret_cast<sockaddr*>(&address), length);
    }

    ~FullListener() {
        for (const int socket : {_listener, _fillers[0], _fillers[1]})
            close(socket);
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/cat"; }

private:
    int _listener = socket(AF_INET, SOCK_STREAM, 0);
    std::array<int, 2> _fillers{socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0),
                                socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)};
    int _port = 0;
};

class HttpTest : public EngineTest {
protected:
    HttpTest() {
        _server.Get("/cat", [](const Request&, Response& reply) { reply.body = "meow"; });
        _server.Get("/to",
                    [](const Request& asked, Response& reply) { reply.set_redirect(asked.get_param_value("u")); });
        _server.Post("/echo", [](const Request& asked, Response& reply) { reply.body = asked.body; });
        // Promises 100 bytes, sends 2, and gives up when asked to go on from offset 2, so the
        // connection ends in the middle of the body.
        _server.Get("/cut", [](const Request&, Response& reply) {
            reply.set_content_provider(100, "text/plain", [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                return offset == 0 && sink.write("me", 2);
            });
        });
        _server.Get("/held", [this](const Request&, Response&) { _released.wait(); });
        _server.Post("/held", [this](const Request&, Response&) { _released.wait(); });
        // `bytes` (one unless said), then as many again after each `pause`, `count` bytes in all or without end.
        _server.Get("/drip", [this](const Request& asked, Response& reply) {
            const auto pause = std::chrono::milliseconds(std::stoi(asked.get_param_value("pause")));
            // -1 stands for a reply without end.
            const int count = asked.has_param("count") ? std::stoi(asked.get_param_value("count")) : -1;
            const std::string drop(asked.has_param("bytes") ? std::stoi(asked.get_param_value("bytes")) : 1, 'm');
            reply.set_chunked_content_provider("text/plain", [this, pause, count, drop](std::size_t sent,
                                                                                        httplib::DataSink& sink) {
                // With `bytes=500&count=10000` this is reached after 20 drops.
                if (static_cast<int>(sent) >= count && count >= 0) {
                    sink.done();
                    return true;
                }
                // A timeout means that the test is still running. Once `_release` is set, the wait
                // returns at once with another status, and the false ends even an endless reply.
                return sink.write(drop.data(), drop.size()) && _released.wait_for(pause) == std::future_status::timeout;
            });
        });
        // One request for each connection, so that no idle connection keeps a thread of the pool
        // to itself.
        _server.set_keep_alive_max_count(1);
        // Each withheld request occupies a thread. The last test holds 24 of them and needs one
        // more for its quick request, so a smaller pool would make the server the bottleneck
        // instead of the client.
        _server.new_task_queue = [] { return new httplib::ThreadPool(32); };
        _base = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        // `stop` has an effect only on a running server, so a very short test must not reach the
        // destructor before the server is up.
        while (!_server.is_running())
            std::this_thread::yield();
    }

    ~HttpTest() override {
        // Comes before `stop`, as the handlers that wait on `_released` have to return before the
        // server's thread can finish.
        _release.set_value();
        _server.stop();
    }

    static HttpResponse Fetch(const HttpRequest& request) {
        Background::SetLockstep(true);
        HttpResponse heard;
        Http::Send(request, Unbound([&](const HttpResponse& response) { heard = response; }));
        // Even a reply that is ready may reach its handler only through the queue, never from
        // within `Send`.
        EXPECT_FALSE(heard.IsDone());
        MainQueue::Drain();
        return heard;
    }

    httplib::Server _server;
    std::promise<void> _release;
    // Made from `_release`, so it must be declared after it. It is shared because many handlers
    // wait on it at once.
    std::shared_future<void> _released = _release.get_future().share();
    std::string _base;
    // Declared last and so destroyed first: it joins while the server and the promise that it uses
    // still exist.
    std::jthread _thread;
};

TEST_F(HttpTest, GetsAndPostsForms) {
    EXPECT_EQ(Fetch({.url = _base + "/to?u=/cat"}).body, "meow");
    // The fields keep their order, z before a, and an empty value keeps its name. The é becomes
    // two escapes, one for each of its UTF-8 bytes.
    EXPECT_EQ(Fetch({.url = _base + "/echo", .form = HttpForm{{"z", "a b&c=é"}, {"a", ""}}}).body,
              "z=a%20b%26c%3D%C3%A9&a=");
    // `/echo` answers only to POST, so this fails if an empty form is sent as a GET.
    EXPECT_TRUE(Fetch({.url = _base + "/echo", .form = HttpForm{}}).IsSuccess());
}

TEST_F(HttpTest, AFileArrivesWholeOrNotAtAll) {
    const TemporaryFolder folder;
    const fs::path file = folder / "cache/cat";
    // The folder `cache` does not exist yet, so the request has to create it.
    ASSERT_TRUE(Fetch({.url = _base + "/cat", .file = file}).IsSuccess());

    // Four failures in turn: a missing page, a body cut short, 4 bytes against a limit of 3, and a
    // path whose parent is a file and not a folder.
    EXPECT_EQ(Fetch({.url = _base + "/dog", .file = file}).result, HttpResult::ProtocolError);
    EXPECT_EQ(Fetch({.url = _base + "/cut", .file = file}).result, HttpResult::ConnectionError);
    EXPECT_EQ(Fetch({.url = _base + "/cat", .file = file, .sizeLimit = 3}).result, HttpResult::DataProcessingError);
    EXPECT_EQ(Fetch({.url = _base + "/cat", .file = file / "kitten"}).result, HttpResult::DataProcessingError);
    // The 4 bytes of the first "meow" are still there, and the count of entries shows that no
    // partial download was left beside them.
    EXPECT_EQ(fs::file_size(file), 4u);
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(HttpTest, ReadsNothingButTheWeb) {
    // The second address starts as an allowed one and leaves the web only by its redirect.
    for (const std::string& url : {std::string("file:///etc/passwd"), _base + "/to?u=file:///etc/passwd"}) {
        const HttpResponse response = Fetch({.url = url});
        EXPECT_EQ(response.result, HttpResult::ConnectionError);
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(HttpTest, AServerThatFallsSilentFailsTheRequestAsALostConnectionDoes) {
    Http::SetTimeouts({.connect = 1s, .stall = 1s});
    const FullListener full;
    const std::string silent = _base + "/held";
    // The silence falls at a different stage each time: while connecting, before the reply to a
    // GET, before the reply to a POST, and in the middle of a body whose pause of 2 s exceeds the
    // stall limit of 1 s.
    for (const HttpRequest& request : {HttpRequest{.url = full.Url()}, HttpRequest{.url = silent},
                                       HttpRequest{.url = silent, .form = HttpForm{{"user", "cat"}}},
                                       HttpRequest{.url = _base + "/drip?pause=2000"}}) {
        const auto start = std::chrono::steady_clock::now();
        const HttpResponse response = Fetch(request);
        EXPECT_EQ(response.result, HttpResult::ConnectionError) << request.url;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 8s) << request.url;
    }
}

TEST_F(HttpTest, AReplyThatKeepsComingIsNotCutOff) {
    Http::SetTimeouts({.connect = 1s, .stall = 1s});
    // Takes about 2.5 s in all, well past both limits, but no single gap is longer than 250 ms.
    const HttpResponse response = Fetch({.url = _base + "/drip?pause=250&count=10"});
    EXPECT_TRUE(response.IsSuccess()) << response.error;
    EXPECT_EQ(response.body, "mmmmmmmmmm");
}

TEST_F(HttpTest, AReplyThatCrawlsFailsAsALostConnectionDoesAndASlowOneFinishes) {
    Http::SetTimeouts({.connect = 1s, .stall = 1s, .slowest = 1'000});
    // Never stalls, as a byte comes every 100 ms, but about 10 bytes a second is below `slowest`.
    // The next request gets about 5,000 a second and needs some 2 s.
    EXPECT_EQ(Fetch({.url = _base + "/drip?pause=100&count=50"}).result, HttpResult::ConnectionError);
    const HttpResponse slow = Fetch({.url = _base + "/drip?pause=100&bytes=500&count=10000"});
    EXPECT_TRUE(slow.IsSuccess()) << slow.error;
    EXPECT_EQ(slow.body.size(), 10'000u);
}

TEST_F(HttpTest, FailsWhileTheNetworkIsCut) {
    // The server is still up, so the failure can only come from this switch.
    Http::SetReachable(false);
    EXPECT_EQ(Fetch({.url = _base + "/cat"}).result, HttpResult::ConnectionError);
}

TEST_F(HttpTest, ASilentServerHoldsUpNeitherFramesNorOtherRequestsNorQuitting) {
    // As many as the game fetches ahead at its start.
    std::vector<std::shared_ptr<const HttpResponse>> held;
    for (int count = 0; count < 24; ++count)
        held.push_back(Http::Send({.url = _base + "/held"}));
    const auto quick = Http::Send({.url = _base + "/cat"});
    // Makes a request that never finishes fail the test instead of spinning for ever.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!quick->IsDone() && std::chrono::steady_clock::now() < deadline)
        MainQueue::Drain();
    EXPECT_TRUE(quick->IsSuccess());
    EXPECT_TRUE(std::ranges::none_of(held, [](const auto& response) { return response->IsDone(); }));
    // The 24 requests are still open, and the server lets go of them only in the fixture's
    // destructor. This has to return without waiting for their replies.
    ResetGlobals();
}

} // namespace
} // namespace lanternook
