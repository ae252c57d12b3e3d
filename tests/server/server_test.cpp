#include "engine/core/background.h"
#include "engine/core/strings.h"
#include "engine/net/http.h"
#include "engine/storage/temporary_folder.h"
#include "server/server.h"
#include "support/engine_test.h"

#include <array>
#include <fstream>
#include <functional>
#include <future>
#include <thread>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lanternook {
namespace {

int PortOf(const Server& server) {
    return std::stoi(server.Address().substr(server.Address().rfind(':') + 1));
}

/// A connection to the server from `from`, one of loopback's addresses, that has sent the start of a form.
int ConnectSlowly(const Server& server, const std::string& from) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in source{.sin_family = AF_INET, .sin_port = 0};
    EXPECT_EQ(inet_pton(AF_INET, from.c_str(), &source.sin_addr), 1) << from;
    EXPECT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&source), sizeof source), 0) << from;
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(PortOf(server))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string_view start = "POST /loaduser.php HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
    send(socket, start.data(), start.size(), MSG_NOSIGNAL);
    return socket;
}

bool IsHeard(int socket) {
    pollfd waiting{.fd = socket, .events = POLLIN};
    return poll(&waiting, 1, 0) == 1;
}

/// Connections that send the start of a form and then one more byte of it now and then, as a client on a bad network,
/// or one that means harm, would. Client `n` comes from the address `from(n)`.
class SlowClients {
public:
    SlowClients(
        const Server& server, int count, std::chrono::milliseconds interval,
        const std::function<std::string(int)>& from = [](int) { return "127.0.0.1"; }) {
        for (int client = 0; client < count; ++client)
            _sockets.push_back(ConnectSlowly(server, from(client)));
        _trickle = std::jthread([this, interval](const std::stop_token& stop) {
            for (auto next = std::chrono::steady_clock::now(); !stop.stop_requested();
                 std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
                if (std::chrono::steady_clock::now() < next)
                    continue;
                next += interval;
                for (const int socket : _sockets)
                    Send(socket, "a");
            }
        });
    }

    ~SlowClients() {
        _trickle = {};
        for (const int socket : _sockets)
            close(socket);
    }

    /// How many the server has given up on: it hung up, or answered a form that never came whole.
    int Dropped() const { return static_cast<int>(std::ranges::count_if(_sockets, IsHeard)); }

private:
    static void Send(int socket, std::string_view bytes) { send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    std::vector<int> _sockets;
    std::jthread _trickle;
};

/// Slow clients from one address that connect again as soon as the server cuts one of them off, or turns it away.
class RestlessClients {
public:
    RestlessClients(const Server& server, int count, const std::string& from) {
        for (int client = 0; client < count; ++client)
            _sockets.push_back(ConnectSlowly(server, from));
        _trickle = std::jthread([this, &server, from](const std::stop_token& stop) {
            for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::milliseconds(20)))
                for (int& socket : _sockets) {
                    if (!IsHeard(socket)) {
                        send(socket, "a", 1, MSG_NOSIGNAL);
                        continue;
                    }
                    close(socket);
                    socket = ConnectSlowly(server, from);
                    ++_cuts;
                }
        });
    }

    ~RestlessClients() {
        _trickle = {};
        for (const int socket : _sockets)
            close(socket);
    }

    /// How often the server has cut one off or turned one away.
    int Cuts() const { return _cuts; }

private:
    std::vector<int> _sockets;
    std::atomic<int> _cuts = 0;
    std::jthread _trickle;
};

/// What a client heard that posted a form in chunks, and how much of it went out before the server answered or hung up.
struct ChunkedUpload {
    std::size_t sent = 0;
    std::string heard;
};

/// Posts a form of `bodyBytes` in chunks of 64 KB to the server, and stops sending as soon as it answers or hangs up.
ChunkedUpload PostChunked(const Server& server, std::size_t bodyBytes) {
    constexpr std::size_t ChunkBytes = 64 << 10;
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // Only so that a server that stops reading without a word cannot hang the test.
    const timeval patience{.tv_sec = 10, .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(PortOf(server))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string head = "POST /saveuserv2.php HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n"
                             "Content-Type: application/x-www-form-urlencoded\r\n\r\n";
    const std::string chunk = Format("{:x}\r\n{}\r\n", ChunkBytes, std::string(ChunkBytes, '9'));
    const auto isHeard = [socket] {
        pollfd waiting{.fd = socket, .events = POLLIN};
        return poll(&waiting, 1, 0) == 1;
    };
    const auto sends = [socket](std::string_view bytes) {
        return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    };

    ChunkedUpload upload;
    bool isOpen = sends(head);
    for (; isOpen && upload.sent < bodyBytes && !isHeard(); upload.sent += ChunkBytes)
        isOpen = sends(chunk);
    if (isOpen && !isHeard())
        sends("0\r\n\r\n");
    std::array<char, 4096> buffer{};
    for (ssize_t received = 0; (received = recv(socket, buffer.data(), buffer.size(), 0)) > 0;)
        upload.heard.append(buffer.data(), static_cast<std::size_t>(received));
    close(socket);
    return upload;
}

class ServerTest : public EngineTest {
protected:
    static HttpResponse Get(const std::string& url) {
        Background::SetLockstep(true);
        const auto response = Http::Send({.url = url});
        Frame();
        return *response;
    }

    static HttpResponse Answer(const Server& server, const std::string& path, const HttpForm& form) {
        Background::SetLockstep(true);
        const auto response = Http::Send({.url = server.Address() + path, .form = form});
        Frame();
        return *response;
    }

    static std::string Post(const Server& server, const std::string& path, const HttpForm& form) {
        const HttpResponse response = Answer(server, path, form);
        EXPECT_EQ(response.status, 200) << path;
        return response.body;
    }

    static HttpForm Progress(const std::string& id, const std::string& level) {
        return {{"id", id},    {"level", level}, {"legendary", "1"}, {"endless", "2"},
                {"epic", "0"}, {"hint", "3"},    {"rocket", "4"},    {"platform", "EDITOR"}};
    }
};

TEST_F(ServerTest, HandsOutPackagesAndNothingElse) {
    const TemporaryFolder folder;
    std::filesystem::create_directories(folder / "served/development/Android/folder");
    std::ofstream(folder / "served/development/Android/12") << "twelve";
    std::ofstream(folder / "secret") << "secret";
    const Server server({.packages = folder / "served"});

    EXPECT_EQ(Get(server.Address() + "development/Android/12").body, "twelve");
    // The slashes are encoded, or the client itself would resolve the dots.
    for (const char* name : {"13", "", "folder", "..%2F..%2F..%2Fsecret", "..%2FAndroid%2F12", "%2E%2E", "12%00"})
        EXPECT_EQ(Get(server.Address() + "development/Android/" + name).status, 404) << name;
}

TEST_F(ServerTest, HostileFormsAreRefusedAndChangeNothing) {
    const Server server({});
    ASSERT_EQ(Post(server, "saveuserv2.php", Progress("tom", "7")), "ok");

    const std::vector<std::string> hostile{"",
                                           "' OR 1=1; DROP TABLE players; --",
                                           "\xff\xfe",
                                           std::string("tom\0", 4),
                                           std::string(500, '9'),
                                           std::string(100'000, '9')};
    for (const std::string& text : hostile)
        for (const std::string& reply :
             {Post(server, "redeem.php", {{"code", text}}),
              Post(server, "redeem.php", {{"code", "PURR42"}, {"id", text}}),
              Post(server, "loaduser.php", {{"id", text}}), Post(server, "deleteuser.php", {{"id", text}}),
              Post(server, "saveuserv2.php", Progress(text, "1")),
              Post(server, "saveuserv2.php", Progress("tom", text))})
            EXPECT_TRUE(reply.starts_with("error") && reply != "error: no such user") << reply;

    EXPECT_EQ(Post(server, "loaduser.php", {{"id", "tom"}}),
              R"({"Level":7,"LegendaryLevel":1,"EndlessLevel":2,"EpicLevel":0,"HintCount":3,"RocketCount":4})");
}

TEST_F(ServerTest, ACodeIsUsedUpForGoodAndAMistypedOneGrantsNothing) {
    const TemporaryFolder folder;
    std::ofstream(folder / "redeem_codes.txt") << "TWICE2 Hint=1 Uses=2 # a gift\nTYPO00 Hnit=1\n#HIDDEN Hint=1\n";
    const auto isGranted = [&](const char* code) {
        return Post(Server({.data = folder / "."}), "redeem.php", {{"code", code}}).starts_with('{');
    };
    EXPECT_TRUE(isGranted("TWICE2"));
    EXPECT_TRUE(isGranted("TWICE2"));
    for (const char* code : {"TWICE2", "TYPO00", "HIDDEN"})
        EXPECT_FALSE(isGranted(code)) << code;
}

TEST_F(ServerTest, APlayerAskingAgainForACodeIsAnsweredAlikeAndTakesNoOtherUse) {
    const TemporaryFolder folder;
    std::ofstream(folder / "redeem_codes.txt") << "K00001 Hint=5 Rocket=1 Uses=1\nTWICE2 Hint=1 Uses=2\n";
    const auto ask = [&](const char* code, const char* player, const char* id) {
        return Post(Server({.data = folder / "."}), "redeem.php", {{"code", code}, {"id", player}, {"ask", id}});
    };
    const std::string grant = R"({"EndlessLevel":0,"Hint":5,"LegendaryLevel":0,"Level":0,"NoAd":0,"Rocket":1})";
    EXPECT_EQ(ask("K00001", "tom", "a1"), grant);
    EXPECT_EQ(ask("K00001", "tom", "a1"), grant) << "a reply lost on its way";
    EXPECT_TRUE(ask("K00001", "tom", "a2").starts_with("error")) << "tom asks anew, from another install";
    EXPECT_TRUE(ask("K00001", "ann", "a1").starts_with("error")) << "its one use is tom's";
    std::ofstream(folder / "redeem_codes.txt") << "TWICE2 Hint=1 Uses=2\n";
    EXPECT_EQ(ask("K00001", "tom", "a1"), grant) << "what tom was granted, though the code is gone";

    const std::tuple<const char*, const char*, bool> asks[] = {{"tom", "t1", true},  {"tom", "t1", true},
                                                               {"tom", "t2", false}, {"ann", "n1", true},
                                                               {"bob", "b1", false}, {"ann", "n1", true}};
    for (const auto& [player, id, isGranted] : asks)
        EXPECT_EQ(ask("TWICE2", player, id).starts_with('{'), isGranted) << player << " " << id;
}

TEST_F(ServerTest, AFormWithoutAnAskTakesAUseAtEveryAsk) {
    const TemporaryFolder folder;
    std::ofstream(folder / "redeem_codes.txt") << "THRICE Hint=1 Uses=3\n";
    const auto isGranted = [&](const HttpForm& form) {
        return Post(Server({.data = folder / "."}), "redeem.php", form).starts_with('{');
    };
    EXPECT_TRUE(isGranted({{"code", "THRICE"}, {"id", "tom"}}));
    EXPECT_TRUE(isGranted({{"code", "THRICE"}, {"id", "tom"}}));
    EXPECT_TRUE(isGranted({{"code", "THRICE"}, {"id", "ann"}, {"ask", "n1"}}));
    EXPECT_FALSE(isGranted({{"code", "THRICE"}, {"id", "bob"}, {"ask", "b1"}})) << "tom took two uses";
}

TEST_F(ServerTest, AnOlderFileKeepsItsPlayersAndWhomItGrantedCodes) {
    const TemporaryFolder folder;
    std::ofstream(folder / "redeem_codes.txt") << "TWICE2 Hint=1 Uses=2\n";
    {
        sqlite3* file = nullptr;
        ASSERT_EQ(sqlite3_open((folder / "players.sqlite").c_str(), &file), SQLITE_OK);
        // As the last version left it: tom was granted the code, and his progress kept.
        const char* const older = R"(
            CREATE TABLE players (id TEXT PRIMARY KEY, platform TEXT, level INTEGER, legendary INTEGER,
                                  endless INTEGER, epic INTEGER, hint INTEGER, rocket INTEGER);
            CREATE TABLE redemptions (code TEXT PRIMARY KEY, uses INTEGER);
            CREATE TABLE redeemers (code TEXT, player TEXT, level INTEGER, legendary INTEGER, endless INTEGER,
                                    hint INTEGER, rocket INTEGER, no_ad INTEGER, PRIMARY KEY (code, player))
                                    WITHOUT ROWID;
            CREATE TRIGGER redeemer_takes_a_use AFTER INSERT ON redeemers BEGIN
                INSERT INTO redemptions VALUES (NEW.code, 1) ON CONFLICT (code) DO UPDATE SET uses = uses + 1;
            END;
            INSERT INTO players VALUES ('tom', 'EDITOR', 7, 1, 2, 0, 3, 4);
            INSERT INTO redeemers VALUES ('TWICE2', 'tom', 0, 0, 0, 1, 0, 0);)";
        EXPECT_EQ(sqlite3_exec(file, older, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(file);
    }
    const auto ask = [&](const char* player, const char* id) {
        return Post(Server({.data = folder / "."}), "redeem.php", {{"code", "TWICE2"}, {"id", player}, {"ask", id}});
    };
    const std::string grant = R"({"EndlessLevel":0,"Hint":1,"LegendaryLevel":0,"Level":0,"NoAd":0,"Rocket":0})";
    // The answer of tom's grant may have been lost: his first ask hears it, and takes no other use.
    EXPECT_EQ(ask("tom", "t1"), grant) << "tom was granted it before";
    EXPECT_EQ(ask("tom", "t1"), grant) << "the same ask again";
    EXPECT_TRUE(ask("tom", "t2").starts_with("error")) << "another ask of tom's";
    EXPECT_EQ(ask("ann", "n1"), grant);
    EXPECT_EQ(ask("ann", "n1"), grant) << "a reply lost on its way";
    EXPECT_TRUE(ask("bob", "b1").starts_with("error")) << "tom's and ann's are its two uses";
    EXPECT_EQ(Post(Server({.data = folder / "."}), "loaduser.php", {{"id", "tom"}}),
              R"({"Level":7,"LegendaryLevel":1,"EndlessLevel":2,"EpicLevel":0,"HintCount":3,"RocketCount":4})");
}

TEST_F(ServerTest, CountsOutOfRangeAreRefusedAndChangeNothing) {
    const Server server({});
    ASSERT_EQ(Post(server, "saveuserv2.php", Progress("tom", "7")), "ok");
    const std::pair<const char*, const char*> lies[] = {
        {"hint", "-1000"}, {"rocket", "-5"}, {"level", "2147483647"}, {"level", "0"},     {"legendary", "-1"},
        {"endless", "-1"}, {"epic", "-1"},   {"level", "1000001"},    {"hint", "1000001"}};
    for (const auto& [field, value] : lies) {
        HttpForm form = Progress("tom", "8");
        form[field] = value;
        EXPECT_EQ(Post(server, "saveuserv2.php", form), Format("error: bad {}", field)) << field << " " << value;
    }
    EXPECT_EQ(Post(server, "loaduser.php", {{"id", "tom"}}),
              R"({"Level":7,"LegendaryLevel":1,"EndlessLevel":2,"EpicLevel":0,"HintCount":3,"RocketCount":4})");

    HttpForm furthest = Progress("tom", "1000000");
    furthest["hint"] = "0";
    EXPECT_EQ(Post(server, "saveuserv2.php", furthest), "ok");
}

// Behind is the game's own order: the normal level first, then normal and legendary together, then the loop level.
TEST_F(ServerTest, ASaveBehindTheStoredRecordKeepsItAndADeletionIsDoneWhetherOrNotItWasThere) {
    struct Case {
        const char* level;
        const char* legendary;
        const char* endless;
        bool isKept;
    };
    // The stored record is level 10, legendary 1, loop 2.
    constexpr Case Saves[] = {{"9", "9", "9", true},   {"10", "0", "9", true},  {"9", "2", "9", true},
                              {"10", "1", "1", true},  {"10", "1", "2", false}, {"11", "1", "0", false},
                              {"10", "2", "0", false}, {"10", "1", "3", false}};
    for (const auto& [level, legendary, endless, isKept] : Saves) {
        const Server server({});
        HttpForm form = Progress("tom", "10");
        ASSERT_EQ(Post(server, "saveuserv2.php", form), "ok");
        form["level"] = level;
        form["legendary"] = legendary;
        form["endless"] = endless;
        form["hint"] = "9";
        const std::string reply = Post(server, "saveuserv2.php", form);
        const std::string stored = Post(server, "loaduser.php", {{"id", "tom"}});
        if (isKept) {
            EXPECT_EQ(reply, "error: the stored progress is further") << level << " " << legendary << " " << endless;
            EXPECT_EQ(stored, R"({"Level":10,"LegendaryLevel":1,"EndlessLevel":2,"EpicLevel":0,"HintCount":3,)"
                              R"("RocketCount":4})");
        } else {
            EXPECT_EQ(reply, "ok") << level << " " << legendary << " " << endless;
            EXPECT_EQ(stored, Format(R"({{"Level":{},"LegendaryLevel":{},"EndlessLevel":{},"EpicLevel":0,)"
                                     R"("HintCount":9,"RocketCount":4}})",
                                     level, legendary, endless));
        }
    }

    const Server server({});
    ASSERT_EQ(Post(server, "saveuserv2.php", Progress("tom", "18")), "ok");
    EXPECT_THAT(Post(server, "saveuserv2.php", Progress("tom", "17")), testing::StartsWith("error"));
    EXPECT_THAT(Post(server, "loaduser.php", {{"id", "tom"}}), testing::StartsWith(R"({"Level":18,)"));
    // A deletion asked again after its answer was lost finds nothing, and is done all the same.
    for (int ask = 0; ask < 2; ++ask)
        EXPECT_EQ(Post(server, "deleteuser.php", {{"id", "tom"}}), "ok") << ask;
    EXPECT_EQ(Post(server, "loaduser.php", {{"id", "tom"}}), "error: the account was deleted");
}

// Another device still signed in to a deleted account cannot bring it back, by a save that was on its way or by a load
// at its next start, also on a server started again, and on a file from before the server remembered deletions. Only a
// load that follows a sign-in anew can.
TEST_F(ServerTest, ADeletedAccountStaysDeletedUntilSomeoneSignsInToItAnew) {
    const TemporaryFolder folder;
    sqlite3* older = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "players.sqlite").c_str(), &older), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(older,
                           "CREATE TABLE players (id TEXT PRIMARY KEY, platform TEXT, level INTEGER, legendary INTEGER,"
                           " endless INTEGER, epic INTEGER, hint INTEGER, rocket INTEGER);"
                           "INSERT INTO players VALUES ('tom', 'EDITOR', 17, 0, 0, 0, 4, 0);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(older);
    // Each ask meets a server started anew on the same folder.
    const auto server = [&] { return Server({.data = folder / "."}); };
    const HttpForm ordinaryLoad{{"id", "tom"}};
    const HttpForm loadAfterSignIn{{"id", "tom"}, {"signin", "1"}};

    ASSERT_EQ(Post(server(), "saveuserv2.php", Progress("tom", "18")), "ok") << "device B";
    EXPECT_EQ(Post(server(), "deleteuser.php", {{"id", "tom"}}), "ok") << "device A";
    EXPECT_EQ(Post(server(), "saveuserv2.php", Progress("tom", "18")), "error: the account was deleted");
    for (const HttpForm& load : {ordinaryLoad, HttpForm{{"id", "tom"}, {"signin", "0"}}}) {
        EXPECT_EQ(Post(server(), "loaduser.php", load), "error: the account was deleted") << "B starts again";
        EXPECT_EQ(Post(server(), "saveuserv2.php", Progress("tom", "18")), "error: the account was deleted");
    }
    EXPECT_EQ(Post(server(), "saveuserv2.php", Progress("sam", "3")), "ok") << "another player saves as before";

    // The sign-in anew begins a session of its own, which its forms carry; B's stays the one before the deletion.
    EXPECT_EQ(Post(server(), "loaduser.php", loadAfterSignIn), "error: no such user (session 1)");
    HttpForm save = Progress("tom", "2");
    save["session"] = "1";
    EXPECT_EQ(Post(server(), "saveuserv2.php", save), "ok");
    EXPECT_THAT(Post(server(), "loaduser.php", {{"id", "tom"}, {"session", "1"}}),
                testing::StartsWith(R"({"Level":2,)"));
    EXPECT_EQ(Post(server(), "loaduser.php", ordinaryLoad), "error: the account was deleted") << "B";
}

TEST_F(ServerTest, OnlyALoadMarkedAsFollowingASignInBeginsASessionAfterADeletion) {
    constexpr const char* Bad = "error: bad signin";
    constexpr const char* Deleted = "error: the account was deleted";
    const std::string record = R"({"Level":3,"LegendaryLevel":1,"EndlessLevel":2,"EpicLevel":0,"HintCount":3,)"
                               R"("RocketCount":4})";
    struct Case {
        std::optional<std::string> signin;
        std::string ofNobody;
        std::string ofTheDeleted;
        std::string ofARecord;
    };
    const Case cases[] = {{std::nullopt, "error: no such user", Deleted, record},
                          {"0", "error: no such user", Deleted, record},
                          {"1", "error: no such user", "error: no such user (session 1)", record},
                          {"", Bad, Bad, Bad},
                          {"2", Bad, Bad, Bad},
                          {"01", Bad, Bad, Bad},
                          {"true", Bad, Bad, Bad},
                          {"1 ", Bad, Bad, Bad}};
    for (const auto& [signin, ofNobody, ofTheDeleted, ofARecord] : cases) {
        const Server server({});
        ASSERT_EQ(Post(server, "saveuserv2.php", Progress("sam", "3")), "ok");
        ASSERT_EQ(Post(server, "deleteuser.php", {{"id", "tom"}}), "ok");
        const auto load = [&](const char* id) {
            HttpForm form{{"id", id}};
            if (signin)
                form["signin"] = *signin;
            return Post(server, "loaduser.php", form);
        };
        const std::string name = signin ? "\"" + *signin + "\"" : "none";
        EXPECT_EQ(load("ann"), ofNobody) << name;
        EXPECT_EQ(load("tom"), ofTheDeleted) << name;
        EXPECT_EQ(load("sam"), ofARecord) << name;
        HttpForm save = Progress("tom", "1");
        if (signin == "1")
            save["session"] = "1";
        EXPECT_EQ(Post(server, "saveuserv2.php", save), signin == "1" ? "ok" : Deleted) << name;
    }
}

/// Holds the records as another program would that works on them, from its construction to its destruction or
/// `Release`.
class HeldDatabase {
public:
    /// `how` is "EXCLUSIVE", under which nobody else reads, or "IMMEDIATE", under which others read but do not write.
    explicit HeldDatabase(const std::filesystem::path& file, const std::string& how = "EXCLUSIVE") {
        EXPECT_EQ(sqlite3_open(file.c_str(), &_connection), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(_connection, ("BEGIN " + how).c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~HeldDatabase() { Release(); }

    void Release() {
        sqlite3_exec(_connection, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(_connection);
        _connection = nullptr;
    }

private:
    sqlite3* _connection = nullptr;
};

TEST_F(ServerTest, AFormWaitsForRecordsHeldAMomentAndFailsWithItsStatusWhenTheyAreHeldLonger) {
    const TemporaryFolder folder;
    {
        // Also the first statement of a server, which makes the tables.
        HeldDatabase held(folder / "players.sqlite");
        const std::jthread release([&held] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            held.Release();
        });
        EXPECT_EQ(Post(Server({.data = folder / "."}), "saveuserv2.php", Progress("tom", "7")), "ok");
    }

    const Server server({.data = folder / ".", .databaseWait = std::chrono::milliseconds(100)});
    {
        const HeldDatabase held(folder / "players.sqlite");
        for (const auto& [path, form] : {std::pair<const char*, HttpForm>{"saveuserv2.php", Progress("tom", "8")},
                                         {"loaduser.php", {{"id", "tom"}}},
                                         {"deleteuser.php", {{"id", "tom"}}}}) {
            const HttpResponse answer = Answer(server, path, form);
            EXPECT_EQ(answer.status, 503) << path;
            EXPECT_EQ(answer.body, "the server failed") << path;
        }
    }
    EXPECT_THAT(Post(server, "loaduser.php", {{"id", "tom"}}), testing::StartsWith(R"({"Level":7,)"));
}

TEST_F(ServerTest, RecordsThatCannotBeOpenedAreTheServersFailureAndAreTriedAgainAtTheNextForm) {
    const TemporaryFolder folder;
    std::ofstream(folder / "redeem_codes.txt") << "PURR42 Hint=3\n";
    std::filesystem::create_directory(folder / "players.sqlite");
    const Server server({.data = folder / "."});
    testing::internal::CaptureStderr();
    for (const auto& [path, form] : {std::pair<const char*, HttpForm>{"saveuserv2.php", Progress("tom", "7")},
                                     {"loaduser.php", {{"id", "tom"}}},
                                     {"deleteuser.php", {{"id", "tom"}}},
                                     {"redeem.php", {{"code", "PURR42"}, {"id", "tom"}, {"ask", "t1"}}},
                                     {"redeem.php", {{"code", "PURR42"}}}}) {
        const HttpResponse answer = Answer(server, path, form);
        EXPECT_EQ(answer.status, 503) << path;
        EXPECT_EQ(answer.body, "the server failed") << path;
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("/loaduser.php: "));

    std::filesystem::remove(folder / "players.sqlite");
    EXPECT_EQ(Post(server, "saveuserv2.php", Progress("tom", "7")), "ok");
}

// The limit is 64 KB, and what the sockets hold between the two ends is a few megabytes at most.
TEST_F(ServerTest, AChunkedFormOverTheLimitIsRefusedAsItComes) {
    const Server server({});
    const ChunkedUpload upload = PostChunked(server, std::size_t{64} << 20);
    EXPECT_LT(upload.sent, std::size_t{16} << 20);
    // A server that hangs up on a request it has not read may be heard to reset the connection instead.
    EXPECT_THAT(upload.heard, testing::AnyOf(testing::IsEmpty(), testing::HasSubstr("error: too large")));
    EXPECT_EQ(Post(server, "loaduser.php", {{"id", "tom"}}), "error: no such user");
}

// Each connection is given as long as the whole exchange might take, so the bounds leave room for a loaded machine.
TEST_F(ServerTest, ANormalFormIsAnsweredWhileFiftySlowClientsHangOn) {
    const Server server({});
    const SlowClients slow(server, 50, std::chrono::milliseconds(500),
                           [](int client) { return Format("127.0.1.{}", client + 1); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    httplib::Client client("127.0.0.1", PortOf(server));
    client.set_read_timeout(std::chrono::seconds(15));
    const httplib::Result answer = client.Post("/loaduser.php", httplib::Params{{"id", "tom"}});
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->body, "error: no such user");
    EXPECT_EQ(slow.Dropped(), 0);
}

/// Waits, within a bound far beyond any time-out of these tests, until the server has given up on `count` of `clients`.
void AwaitDropped(const SlowClients& clients, int count) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (clients.Dropped() < count && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

TEST_F(ServerTest, AClientThatTricklesIsCutOffInTime) {
    const Server server({.requestTimeout = std::chrono::seconds(1)});
    const SlowClients slow(server, 2, std::chrono::milliseconds(200));
    AwaitDropped(slow, 2);
    EXPECT_EQ(slow.Dropped(), 2);
}

TEST_F(ServerTest, AConnectionBeyondTheMostIsTurnedAwayAtOnce) {
    const Server server({.mostConnections = 3});
    const SlowClients slow(server, 3, std::chrono::milliseconds(200));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const SlowClients late(server, 1, std::chrono::milliseconds(200));
    AwaitDropped(late, 1);
    EXPECT_EQ(late.Dropped(), 1);
    EXPECT_EQ(slow.Dropped(), 0);
}

TEST_F(ServerTest, AConnectionFromAnAddressBeyondItsShareIsTurnedAwayAtOnceUnlessTheShareIsOff) {
    struct Case {
        int mostPerAddress;
        int dropped;
        bool isOtherAnswered;
    };
    for (const auto& [mostPerAddress, dropped, isOtherAnswered] : {Case{2, 1, true}, Case{0, 0, false}}) {
        const Server server({.mostConnections = 3, .mostConnectionsPerAddress = mostPerAddress});
        const SlowClients slow(server, 3, std::chrono::milliseconds(200), [](int) { return "127.0.0.2"; });
        AwaitDropped(slow, dropped);
        // Taken after the slow ones, so they have all been let in or turned away by the time it is.
        httplib::Client other("127.0.0.1", PortOf(server));
        other.set_read_timeout(std::chrono::seconds(15));
        const httplib::Result answer = other.Post("/loaduser.php", httplib::Params{{"id", "tom"}});
        EXPECT_EQ(answer && answer->body == "error: no such user", isOtherAnswered) << mostPerAddress;
        EXPECT_EQ(slow.Dropped(), dropped) << mostPerAddress;
    }
}

TEST_F(ServerTest, OneAddressTricklingFromManyConnectionsKeepsNoOtherPlayerWaiting) {
    const TemporaryFolder folder;
    std::ofstream(folder / "redeem_codes.txt") << "PURR42 Hint=3\n";
    constexpr int Restless = 12;
    const Server server({.data = folder / ".",
                         .readTimeout = std::chrono::milliseconds(500),
                         .requestTimeout = std::chrono::milliseconds(300),
                         .mostConnections = 6,
                         .mostConnectionsPerAddress = 3});
    const RestlessClients slow(server, Restless, "127.0.0.2");

    httplib::Client player("127.0.0.1", PortOf(server));
    player.set_read_timeout(std::chrono::seconds(15));
    // On until the slow ones have each been cut off or turned away a few times, and come back.
    for (int ask = 0; ask < 10 || (ask < 200 && slow.Cuts() < 3 * Restless); ++ask) {
        const httplib::Result answer = player.Post("/redeem.php", httplib::Params{{"code", "PURR42"}});
        ASSERT_TRUE(answer) << ask << ": " << httplib::to_string(answer.error());
        EXPECT_EQ(answer->body, R"({"EndlessLevel":0,"Hint":3,"LegendaryLevel":0,"Level":0,"NoAd":0,"Rocket":0})");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

TEST_F(ServerTest, RefusesAPortThatIsTaken) {
    const Server first({});
    const int port = std::stoi(first.Address().substr(first.Address().rfind(':') + 1));
    EXPECT_THROW(Server({.port = port}), std::runtime_error);
}

/// What a client from `from`, one of loopback's addresses, hears to `request`, read to the close: nothing when the
/// server turned it away.
std::string Exchange(const Server& server, const std::string& from, std::string_view request) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // Only so that a server that says nothing cannot hang the test.
    const timeval patience{.tv_sec = 15, .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in source{.sin_family = AF_INET, .sin_port = 0};
    inet_pton(AF_INET, from.c_str(), &source.sin_addr);
    bind(socket, reinterpret_cast<sockaddr*>(&source), sizeof source);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(PortOf(server))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string heard;
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        send(socket, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        std::array<char, 4096> buffer{};
        for (ssize_t received = 0; (received = recv(socket, buffer.data(), buffer.size(), 0)) > 0;)
            heard.append(buffer.data(), static_cast<std::size_t>(received));
    }
    close(socket);
    return heard;
}

std::string PostRequest(const std::string& path, const HttpForm& form) {
    const std::string body = Http::Encode(form);
    return Format("POST /{} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                  "Content-Length: {}\r\n\r\n{}",
                  path, body.size(), body);
}

std::string GetRequest(const std::string& path) {
    return Format("GET /{} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", path);
}

/// The status of what was heard, or 0 when it was nothing.
int StatusOf(const std::string& heard) {
    return heard.starts_with("HTTP/1.1 ") ? std::atoi(heard.c_str() + 9) : 0;
}

std::string BodyOf(const std::string& heard) {
    const std::size_t start = heard.find("\r\n\r\n");
    return start == std::string::npos ? "" : heard.substr(start + 4);
}

/// A folder of served packages with the package "12" in it.
std::filesystem::path ServedTwelve(const TemporaryFolder& folder) {
    std::filesystem::create_directories(folder / "served/development/Android");
    std::ofstream(folder / "served/development/Android/12") << "twelve";
    return folder / "served";
}

TEST_F(ServerTest, TwentyFormsAtOnceUnderALongLockAreEachAnsweredWithinTheWaitAndChangeNothing) {
    const TemporaryFolder folder;
    std::ofstream(folder / "redeem_codes.txt") << "PURR42 Hint=3 Uses=1\n";
    const Server server({.data = folder / ".", .databaseWait = std::chrono::seconds(1)});
    ASSERT_EQ(Post(server, "saveuserv2.php", Progress("tom", "7")), "ok");
    const std::pair<const char*, HttpForm> forms[] = {
        {"saveuserv2.php", Progress("tom", "8")},
        {"loaduser.php", {{"id", "tom"}}},
        {"deleteuser.php", {{"id", "tom"}}},
        {"redeem.php", {{"code", "PURR42"}, {"id", "ann"}, {"ask", "a1"}}}};
    {
        // Held for longer than the client waits: five times the server's wait.
        HeldDatabase held(folder / "players.sqlite");
        std::vector<std::future<std::string>> answers;
        for (int form = 0; form < 20; ++form)
            answers.push_back(std::async(std::launch::async, [&, form] {
                const auto& [path, fields] = forms[form % std::size(forms)];
                httplib::Client client("127.0.0.1", PortOf(server));
                client.set_read_timeout(std::chrono::seconds(5));
                const httplib::Result answer =
                    client.Post(Format("/{}", path), Http::Encode(fields), "application/x-www-form-urlencoded");
                return answer ? Format("{} {}", answer->status, answer->body) : httplib::to_string(answer.error());
            }));
        for (std::size_t form = 0; form < answers.size(); ++form)
            EXPECT_EQ(answers[form].get(), "503 the server failed") << form;
    }
    EXPECT_THAT(Post(server, "loaduser.php", {{"id", "tom"}}), testing::StartsWith(R"({"Level":7,)"));
    EXPECT_EQ(Post(server, "redeem.php", {{"code", "PURR42"}, {"id", "bob"}, {"ask", "b1"}}),
              R"({"EndlessLevel":0,"Hint":3,"LegendaryLevel":0,"Level":0,"NoAd":0,"Rocket":0})")
        << "its one use is still there";
}

TEST_F(ServerTest, ALoadIsAnsweredBesideAnotherProgramsWriteWhileASaveWaitsForIt) {
    const TemporaryFolder folder;
    const Server server({.data = folder / ".", .databaseWait = std::chrono::seconds(3)});
    ASSERT_EQ(Post(server, "saveuserv2.php", Progress("tom", "7")), "ok");
    HeldDatabase held(folder / "players.sqlite", "IMMEDIATE");
    auto save = std::async(std::launch::async, [&] {
        return StatusOf(Exchange(server, "127.0.0.1", PostRequest("saveuserv2.php", Progress("tom", "8"))));
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_THAT(BodyOf(Exchange(server, "127.0.0.1", PostRequest("loaduser.php", {{"id", "tom"}}))),
                testing::StartsWith(R"({"Level":7,)"));
    EXPECT_EQ(save.wait_for(std::chrono::seconds(0)), std::future_status::timeout) << "the load waited for the save";
    EXPECT_EQ(save.get(), 503);
    held.Release();
    EXPECT_THAT(Post(server, "loaduser.php", {{"id", "tom"}}), testing::StartsWith(R"({"Level":7,)"));
}

// Each player's game asks again a while after the server's failure, as the game does, until the records are free.
TEST_F(ServerTest, PackagesAreServedToOthersWhileManyFormsWaitOutALongLock) {
    const TemporaryFolder folder;
    constexpr std::chrono::milliseconds Wait(500);
    constexpr int Players = 120;
    const Server server({.packages = ServedTwelve(folder), .data = folder / ".", .databaseWait = Wait});
    for (int player = 0; player < Players; ++player)
        ASSERT_EQ(Post(server, "saveuserv2.php", Progress(Format("p{}", player), "1")), "ok");

    std::atomic<bool> isHeld = true;
    std::optional<HeldDatabase> held(std::in_place, folder / "players.sqlite");
    std::vector<std::future<std::vector<int>>> players;
    for (int player = 0; player < Players; ++player)
        players.push_back(std::async(std::launch::async, [&, player] {
            std::this_thread::sleep_for(player * Wait / Players);
            std::vector<int> statuses;
            for (bool isLast = false; !isLast;) {
                isLast = !isHeld;
                HttpForm form = Progress(Format("p{}", player), "2");
                form["hint"] = std::to_string(statuses.size());
                statuses.push_back(
                    StatusOf(Exchange(server, Format("127.0.1.{}", player + 1), PostRequest("saveuserv2.php", form))));
                if (statuses.back() != 200)
                    std::this_thread::sleep_for(Wait);
                isLast = isLast && statuses.back() == 200;
            }
            return statuses;
        }));
    auto packages = std::async(std::launch::async, [&] {
        std::vector<std::string> heard;
        while (isHeld) {
            heard.push_back(Exchange(server, "127.0.0.1", GetRequest("development/Android/12")));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return heard;
    });
    std::this_thread::sleep_for(6 * Wait);
    held.reset();
    isHeld = false;

    for (const std::string& heard : packages.get()) {
        EXPECT_EQ(StatusOf(heard), 200);
        EXPECT_EQ(BodyOf(heard), "twelve");
    }
    for (int player = 0; player < Players; ++player) {
        const std::vector<int> statuses = players[player].get();
        EXPECT_THAT(statuses, testing::Each(testing::AnyOf(200, 503))) << player;
        EXPECT_THAT(statuses, testing::Contains(503)) << player;
        // The save answered is the one kept.
        const std::size_t kept = statuses.size() - 1;
        EXPECT_THAT(Post(server, "loaduser.php", {{"id", Format("p{}", player)}}),
                    testing::HasSubstr(Format(R"("HintCount":{},)", kept)))
            << player;
    }
}

TEST_F(ServerTest, ClientsThatComeStraightBackWithinTheirShareAreNeverTurnedAway) {
    const TemporaryFolder folder;
    constexpr int Share = 8;
    const Server server({.packages = ServedTwelve(folder), .mostConnectionsPerAddress = Share});
    std::vector<std::future<int>> clients;
    for (int client = 0; client < Share; ++client)
        clients.push_back(std::async(std::launch::async, [&] {
            int turnedAway = 0;
            for (int ask = 0; ask < 300; ++ask)
                turnedAway += StatusOf(Exchange(server, "127.0.0.2", GetRequest("development/Android/12"))) != 200;
            return turnedAway;
        }));
    for (auto& client : clients)
        EXPECT_EQ(client.get(), 0);
}

// The game opens as many connections to one server as it may at once, and starts the next as soon as one has answered.
TEST_F(ServerTest, TheGameNeverNeedsMoreConnectionsThanItsShare) {
    const TemporaryFolder folder;
    const Server server({.packages = ServedTwelve(folder)});
    Background::SetLockstep(true);
    std::vector<std::shared_ptr<const HttpResponse>> responses;
    for (int fetch = 0; fetch < 400; ++fetch)
        responses.push_back(Http::Send({.url = server.Address() + "development/Android/12"}));
    Frame();
    for (const auto& response : responses) {
        EXPECT_TRUE(response->IsSuccess()) << response->error;
        EXPECT_EQ(response->body, "twelve");
    }
}

/// Root passes every check of a file's permissions, so a test of them runs as nobody, who is given `owned`.
class AsNobody {
public:
    explicit AsNobody(const std::filesystem::path& owned) {
        if (geteuid() != 0)
            return;
        constexpr uid_t Nobody = 65534;
        EXPECT_EQ(chown(owned.c_str(), Nobody, Nobody), 0);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(owned))
            EXPECT_EQ(lchown(entry.path().c_str(), Nobody, Nobody), 0);
        EXPECT_EQ(seteuid(Nobody), 0);
        _isRoot = true;
    }
    ~AsNobody() {
        if (_isRoot) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }

private:
    bool _isRoot = false;
};

void SetPermissions(const std::filesystem::path& path, std::filesystem::perms permissions) {
    std::filesystem::permissions(path, permissions);
}

TEST_F(ServerTest, RecordsThatCouldNotBeWrittenAtTheStartAreWrittenAsSoonAsTheyCanBe) {
    using std::filesystem::perms;
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder / "data");
    ASSERT_EQ(Post(Server({.data = folder / "data"}), "saveuserv2.php", Progress("tom", "7")), "ok");
    const AsNobody nobody(folder.Path());
    SetPermissions(folder / "data/players.sqlite", perms::owner_read);
    SetPermissions(folder / "data", perms::owner_read | perms::owner_exec);

    const Server server({.data = folder / "data"});
    EXPECT_THAT(Post(server, "loaduser.php", {{"id", "tom"}}), testing::StartsWith(R"({"Level":7,)"));
    for (const auto& [path, form] : {std::pair<const char*, HttpForm>{"saveuserv2.php", Progress("tom", "8")},
                                     {"deleteuser.php", {{"id", "sam"}}}})
        EXPECT_EQ(Answer(server, path, form).status, 503) << path;
    EXPECT_THAT(Post(server, "loaduser.php", {{"id", "tom"}}), testing::StartsWith(R"({"Level":7,)"));

    SetPermissions(folder / "data", perms::owner_all);
    SetPermissions(folder / "data/players.sqlite", perms::owner_read | perms::owner_write);
    EXPECT_EQ(Post(server, "saveuserv2.php", Progress("tom", "8")), "ok");
    EXPECT_THAT(Post(server, "loaduser.php", {{"id", "tom"}}), testing::StartsWith(R"({"Level":8,)"));
}

TEST_F(ServerTest, AFileTheServerHasButCannotReadIsItsOwnFailureAndNoWordThatItIsGone) {
    using std::filesystem::perms;
    const TemporaryFolder folder;
    const std::filesystem::path served = ServedTwelve(folder);
    std::ofstream(folder / "redeem_codes.txt") << "PURR42 Hint=3\n";
    const Server server({.packages = served, .data = folder / "."});
    const AsNobody nobody(folder.Path());
    for (const auto& file : {served / "development/Android/12", folder / "redeem_codes.txt"})
        SetPermissions(file, perms::none);

    testing::internal::CaptureStderr();
    const HttpResponse package = Get(server.Address() + "development/Android/12");
    EXPECT_EQ(package.status, 503);
    EXPECT_EQ(package.body, "the server failed");
    EXPECT_EQ(Get(server.Address() + "development/Android/13").status, 404) << "only what is not there is gone";
    for (const HttpForm& form :
         {HttpForm{{"code", "PURR42"}, {"id", "tom"}, {"ask", "t1"}}, HttpForm{{"code", "PURR42"}}})
        EXPECT_EQ(Answer(server, "redeem.php", form).status, 503) << form.size();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("development/Android/12 cannot be read"));

    for (const auto& file : {served / "development/Android/12", folder / "redeem_codes.txt"})
        SetPermissions(file, perms::owner_read);
    EXPECT_EQ(Get(server.Address() + "development/Android/12").body, "twelve");
    EXPECT_THAT(Post(server, "redeem.php", {{"code", "PURR42"}, {"id", "tom"}, {"ask", "t1"}}),
                testing::HasSubstr(R"("Hint":3)"));
}

// The library reads no longer URL-encoded body, and answers a form that it would not read as too large.
TEST_F(ServerTest, AFormBodyOfMoreThan8KBIsRefusedAsTooLarge) {
    const Server server({});
    for (const auto& [bytes, reply] : {std::pair{8192, "error: no such user"}, {8193, "error: too large"}}) {
        const std::string body = "id=tom&pad=" + std::string(bytes - 11, 'x');
        const std::string request =
            Format("POST /loaduser.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                   "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
                   body.size(), body);
        EXPECT_EQ(BodyOf(Exchange(server, "127.0.0.1", request)), reply) << bytes;
    }
}

/// A form of `session`, or of none.
HttpForm InSession(HttpForm form, std::optional<int> session) {
    if (session)
        form["session"] = std::to_string(*session);
    return form;
}

// B signed in before the deletion, with or without a session of its own (the version before sent none); A signs in
// anew after it. B's loads and saves are refused from then on, also once A has made the account anew; A's and those
// of C, who signs in after A, write into it. A deletion asked again, by a session that the account is gone from
// already, takes nothing that was made since.
TEST_F(ServerTest, ADeletionEndsEverySessionOfTheAccountBegunBeforeIt) {
    constexpr const char* Deleted = "error: the account was deleted";
    for (const std::optional<int> sessionOfB : {std::optional<int>(), std::optional<int>(0)}) {
        SCOPED_TRACE(sessionOfB ? "B's session 0" : "B sends none");
        const TemporaryFolder folder;
        const auto server = [&] { return Server({.data = folder / "."}); };
        ASSERT_EQ(Post(server(), "loaduser.php", InSession({{"id", "tom"}}, sessionOfB)), "error: no such user");
        ASSERT_EQ(Post(server(), "saveuserv2.php", InSession(Progress("tom", "39"), sessionOfB)), "ok") << "B";
        ASSERT_EQ(Post(server(), "deleteuser.php", InSession({{"id", "tom"}}, sessionOfB)), "ok") << "B deletes";

        EXPECT_EQ(Post(server(), "loaduser.php", {{"id", "tom"}, {"signin", "1"}}), "error: no such user (session 1)");
        EXPECT_EQ(Post(server(), "saveuserv2.php", InSession(Progress("tom", "1"), 1)), "ok") << "A anew";
        for (const char* const form : {"saveuserv2.php", "loaduser.php"}) {
            const HttpForm ofB = InSession(
                form == std::string("loaduser.php") ? HttpForm{{"id", "tom"}} : Progress("tom", "40"), sessionOfB);
            EXPECT_EQ(Post(server(), form, ofB), Deleted) << form;
        }
        EXPECT_EQ(Post(server(), "loaduser.php", InSession({{"id", "tom"}}, 1)),
                  R"({"Level":1,"LegendaryLevel":1,"EndlessLevel":2,"EpicLevel":0,"HintCount":3,"RocketCount":4,)"
                  R"("Session":1})")
            << "A's next load";
        EXPECT_THAT(Post(server(), "loaduser.php", {{"id", "tom"}, {"signin", "1"}}),
                    testing::EndsWith(R"("Session":1})"))
            << "C signs in";
        EXPECT_EQ(Post(server(), "saveuserv2.php", InSession(Progress("tom", "2"), 1)), "ok") << "C";

        // B's deletion asked again finds its account gone, and the one made anew stays.
        EXPECT_EQ(Post(server(), "deleteuser.php", InSession({{"id", "tom"}}, sessionOfB.value_or(0))), "ok");
        EXPECT_THAT(Post(server(), "loaduser.php", InSession({{"id", "tom"}}, 1)),
                    testing::StartsWith(R"({"Level":2,)"));
        // A deletes it in turn, and asks again: C's session is over as well, and nothing is made anew by the second
        // ask.
        for (int ask = 0; ask < 2; ++ask)
            EXPECT_EQ(Post(server(), "deleteuser.php", InSession({{"id", "tom"}}, 1)), "ok") << ask;
        EXPECT_EQ(Post(server(), "saveuserv2.php", InSession(Progress("tom", "3"), 1)), Deleted) << "C";
        EXPECT_EQ(Post(server(), "loaduser.php", {{"id", "tom"}, {"signin", "1"}}), "error: no such user (session 2)");
        EXPECT_EQ(Post(server(), "saveuserv2.php", InSession(Progress("sam", "3"), sessionOfB)), "ok")
            << "another account as before";
    }
}

// A redeem of a session begun before the account's latest deletion is refused as its save is, takes no use and
// records no grant, so that the account's new owner can still be granted the code. A form without a session is of the
// session before any deletion; an ask sent again hears the first answer only while its session lasts.
TEST_F(ServerTest, ARedeemOfASessionBegunBeforeADeletionIsRefusedAndTakesNothing) {
    constexpr const char* Deleted = "error: the account was deleted";
    const TemporaryFolder folder;
    std::ofstream(folder / "redeem_codes.txt") << "ONCE01 Hint=5 Uses=1\nTWICE2 Hint=1 Uses=2\n";
    const auto server = [&] { return Server({.data = folder / "."}); };
    const auto redeem = [&](const char* code, const char* id, const char* ask, std::optional<int> session) {
        return Post(server(), "redeem.php", InSession({{"code", code}, {"id", id}, {"ask", ask}}, session));
    };
    ASSERT_TRUE(redeem("TWICE2", "tom", "b1", 0).starts_with('{')) << "B, before the deletion";
    ASSERT_EQ(Post(server(), "deleteuser.php", InSession({{"id", "tom"}}, 0)), "ok");
    ASSERT_EQ(Post(server(), "loaduser.php", {{"id", "tom"}, {"signin", "1"}}), "error: no such user (session 1)");

    const std::tuple<const char*, const char*, const char*, std::optional<int>, const char*> asks[] = {
        {"B, signed in before it", "ONCE01", "b2", 0, Deleted},
        {"B, of the version before", "ONCE01", "b3", std::nullopt, Deleted},
        {"B's first ask sent again", "TWICE2", "b1", 0, Deleted},
        {"C, signed in anew", "ONCE01", "c1", 1, nullptr},
        {"C's ask sent again", "ONCE01", "c1", 1, nullptr},
        {"C's later session", "ONCE01", "c2", 2, "error: no such code"},
    };
    for (const auto& [who, code, ask, session, refusal] : asks) {
        const std::string reply = redeem(code, "tom", ask, session);
        if (refusal)
            EXPECT_EQ(reply, refusal) << who;
        else
            EXPECT_TRUE(reply.starts_with('{')) << who << ": " << reply;
    }
    // A device's own id, which no account deletes, and a form without an ask, are as they were.
    EXPECT_TRUE(redeem("TWICE2", "phone-A", "p1", std::nullopt).starts_with('{'));
    EXPECT_EQ(Post(server(), "redeem.php", {{"code", "TWICE2"}, {"id", "tom"}}), Deleted);
    EXPECT_EQ(Post(server(), "redeem.php", {{"code", "TWICE2"}, {"id", "tom"}, {"ask", "x"}, {"session", "x"}}),
              "error: bad session");
}

// A session is a count the server gave: anything else is refused, whatever the form, and changes nothing.
TEST_F(ServerTest, ASessionThatIsNoCountIsRefusedAndChangesNothing) {
    const Server server({});
    ASSERT_EQ(Post(server, "saveuserv2.php", Progress("tom", "7")), "ok");
    for (const char* const session : {"", "-1", "x", "1 ", "+1", "0x1", "2147483648", "99999999999"}) {
        for (const char* const form : {"loaduser.php", "saveuserv2.php", "deleteuser.php"}) {
            HttpForm fields = form == std::string("saveuserv2.php") ? Progress("tom", "8") : HttpForm{{"id", "tom"}};
            fields["session"] = session;
            EXPECT_EQ(Post(server, form, fields), "error: bad session") << form << " \"" << session << "\"";
        }
    }
    EXPECT_THAT(Post(server, "loaduser.php", {{"id", "tom"}}), testing::StartsWith(R"({"Level":7,)"));
    // A session further than any the server gave, such as one from records that were lost since, is a session of now.
    EXPECT_EQ(Post(server, "saveuserv2.php", InSession(Progress("tom", "8"), 2147483647)), "ok");
}

// The last version kept the ids it deleted without counting: each counts as deleted once, and a device signed in
// before it is from before, while one that signs in now begins a session of its own.
TEST_F(ServerTest, AFileThatKeptDeletionsUncountedEndsTheSessionsBeforeThemToo) {
    const TemporaryFolder folder;
    {
        sqlite3* older = nullptr;
        ASSERT_EQ(sqlite3_open((folder / "players.sqlite").c_str(), &older), SQLITE_OK);
        const char* const schema = R"(
            CREATE TABLE players (id TEXT PRIMARY KEY, platform TEXT, level INTEGER, legendary INTEGER,
                                  endless INTEGER, epic INTEGER, hint INTEGER, rocket INTEGER);
            CREATE TABLE deleted_players (id TEXT PRIMARY KEY) WITHOUT ROWID;
            CREATE TRIGGER deletion_takes_the_record AFTER INSERT ON deleted_players BEGIN
                DELETE FROM players WHERE id = NEW.id;
            END;
            INSERT INTO deleted_players VALUES ('tom');
            INSERT INTO players VALUES ('ann', 'EDITOR', 7, 0, 0, 0, 4, 0);)";
        ASSERT_EQ(sqlite3_exec(older, schema, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(older);
    }
    const auto server = [&] { return Server({.data = folder / "."}); };
    EXPECT_EQ(Post(server(), "loaduser.php", {{"id", "tom"}}), "error: the account was deleted");
    EXPECT_EQ(Post(server(), "loaduser.php", {{"id", "tom"}, {"signin", "1"}}), "error: no such user (session 1)");
    EXPECT_EQ(Post(server(), "saveuserv2.php", InSession(Progress("tom", "2"), 1)), "ok");
    EXPECT_EQ(Post(server(), "saveuserv2.php", Progress("tom", "9")), "error: the account was deleted");
    EXPECT_THAT(Post(server(), "loaduser.php", {{"id", "ann"}}), testing::StartsWith(R"({"Level":7,)"));
    // Deleted once more, the record made anew goes as well.
    EXPECT_EQ(Post(server(), "deleteuser.php", InSession({{"id", "tom"}}, 1)), "ok");
    EXPECT_EQ(Post(server(), "loaduser.php", InSession({{"id", "tom"}}, 1)), "error: the account was deleted");
    EXPECT_EQ(Post(server(), "loaduser.php", {{"id", "tom"}, {"signin", "1"}}), "error: no such user (session 2)");
}

} // namespace
} // namespace lanternook
