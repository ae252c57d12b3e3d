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
#include <latch>
#include <optional>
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

/// Records as another program may have left them: tom's progress, and whatever `spoil` then writes. The tables are that
/// program's own, made before the server first opens the file, and so keep a count of deletions that may be NULL.
void WriteRecordsOfAnotherProgram(const std::filesystem::path& file, const std::string& spoil) {
    sqlite3* records = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &records), SQLITE_OK);
    const std::string script = R"(
        CREATE TABLE players (id TEXT PRIMARY KEY, platform TEXT, level INTEGER, legendary INTEGER,
                              endless INTEGER, epic INTEGER, hint INTEGER, rocket INTEGER);
        CREATE TABLE redemptions (code TEXT PRIMARY KEY, uses INTEGER);
        CREATE TABLE redeemers (code TEXT, player TEXT, level INTEGER, legendary INTEGER, endless INTEGER,
                                hint INTEGER, rocket INTEGER, no_ad INTEGER, ask TEXT, PRIMARY KEY (code, player))
                                WITHOUT ROWID;
        CREATE TABLE deleted_players (id TEXT PRIMARY KEY, deletions INTEGER) WITHOUT ROWID;
        INSERT INTO players VALUES ('tom', 'EDITOR', 7, 1, 2, 0, 3, 4);
    )" + spoil;
    EXPECT_EQ(sqlite3_exec(records, script.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << spoil;
    sqlite3_close(records);
}

/// Every row of the records, each value with its type, so that any change to them shows.
std::string EveryRow(const std::filesystem::path& file) {
    sqlite3* records = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &records), SQLITE_OK);
    std::string rows;
    for (const char* table : {"players", "deleted_players", "redemptions", "redeemers"}) {
        sqlite3_stmt* select = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(records, Format("SELECT * FROM {}", table).c_str(), -1, &select, nullptr),
                  SQLITE_OK);
        while (sqlite3_step(select) == SQLITE_ROW) {
            rows += table;
            for (int column = 0; column < sqlite3_column_count(select); ++column) {
                const int type = sqlite3_column_type(select, column);
                const auto* const text = reinterpret_cast<const char*>(sqlite3_column_text(select, column));
                rows += Format(" {}:{}", type, text ? text : "");
            }
            rows += '\n';
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(records);
    return rows;
}

// Another program may write anything into a column. A value that the server could never have written there is read as
// no other number: each form that would read it fails with the server's own status, changes nothing, and the operator
// hears of it once, however often it is asked.
TEST_F(ServerTest, AStoredValueThatIsNoWholeNumberInItsRangeIsTheServersFailureForThatPlayer) {
    const HttpForm ofTom{{"id", "tom"}};
    HttpForm saveInSession = Progress("ann", "9");
    saveInSession["session"] = "1";
    const HttpForm redeemAgain{{"code", "K00001"}, {"id", "tom"}, {"ask", "a1"}};
    const HttpForm redeemAnew{{"code", "K00001"}, {"id", "ann"}, {"ask", "n1"}};
    struct Case {
        std::string spoil;
        const char* path;
        HttpForm form;
        /// The column and the row that the operator is told of.
        const char* column;
        const char* of;
    };
    const auto deletions = [](const char* id, const char* count) {
        return Format("INSERT INTO deleted_players VALUES ('{}', {});", id, count);
    };
    const auto grant = [](const char* column, const char* amount) {
        return Format("INSERT INTO redeemers (code, player, ask, level, legendary, endless, hint, rocket, no_ad) "
                      "VALUES ('K00001', 'tom', 'a1', 0, 0, 0, 5, 1, 0); UPDATE redeemers SET {} = {};",
                      column, amount);
    };
    const Case cases[] = {
        // A deletion answered ok would keep the record; a save be further, a load begin a session that is no count.
        {deletions("tom", "NULL"), "deleteuser.php", ofTom, "deletions", "tom"},
        {deletions("tom", "'abc'"), "deleteuser.php", ofTom, "deletions", "tom"},
        {deletions("tom", "'abc'"), "saveuserv2.php", Progress("tom", "8"), "deletions", "tom"},
        {deletions("tom", "'abc'"), "loaduser.php", ofTom, "deletions", "tom"},
        {deletions("ann", "x'01'"), "saveuserv2.php", saveInSession, "deletions", "ann"},
        {deletions("ann", "2147483648"), "saveuserv2.php", saveInSession, "deletions", "ann"},
        {deletions("tom", "4294967297"), "deleteuser.php", ofTom, "deletions", "tom"},
        {deletions("tom", "1.5"), "deleteuser.php", ofTom, "deletions", "tom"},
        {deletions("ann", "-5"), "loaduser.php", {{"id", "ann"}, {"signin", "1"}}, "deletions", "ann"},
        {deletions("tom", "0"), "loaduser.php", ofTom, "deletions", "tom"},
        // One more would count past the most that a session can say.
        {deletions("tom", "2147483647"), "deleteuser.php", ofTom, "deletions", "tom"},
        // A load would answer it, a save be compared with it.
        {"UPDATE players SET level = 'abc';", "loaduser.php", ofTom, "level", "tom"},
        {"UPDATE players SET level = NULL;", "saveuserv2.php", Progress("tom", "8"), "level", "tom"},
        {"UPDATE players SET level = 0;", "loaduser.php", ofTom, "level", "tom"},
        {"UPDATE players SET legendary = 1.5;", "saveuserv2.php", Progress("tom", "8"), "legendary", "tom"},
        {"UPDATE players SET endless = x'00';", "saveuserv2.php", Progress("tom", "8"), "endless", "tom"},
        {"UPDATE players SET epic = 'x';", "loaduser.php", ofTom, "epic", "tom"},
        {"UPDATE players SET hint = -1;", "loaduser.php", ofTom, "hint", "tom"},
        {"UPDATE players SET rocket = 1000001;", "loaduser.php", ofTom, "rocket", "tom"},
        {"UPDATE players SET hint = 99999999999;", "loaduser.php", ofTom, "hint", "tom"},
        // A grant would be answered again; a use be compared with the code's.
        {grant("hint", "99999999999"), "redeem.php", redeemAgain, "hint", "K00001"},
        {grant("no_ad", "NULL"), "redeem.php", redeemAgain, "no_ad", "K00001"},
        {grant("level", "-1"), "redeem.php", redeemAgain, "level", "K00001"},
        {"INSERT INTO redemptions VALUES ('K00001', 'abc');", "redeem.php", redeemAnew, "uses", "K00001"},
        {"INSERT INTO redemptions VALUES ('K00001', NULL);", "redeem.php", {{"code", "K00001"}}, "uses", "K00001"},
        {"INSERT INTO redemptions VALUES ('K00001', -1);", "redeem.php", redeemAnew, "uses", "K00001"},
    };
    for (const auto& [spoil, path, form, column, of] : cases) {
        SCOPED_TRACE(Format("{} {}", spoil, path));
        const TemporaryFolder folder;
        std::ofstream(folder / "redeem_codes.txt") << "K00001 Hint=5 Rocket=1 Uses=3\n";
        WriteRecordsOfAnotherProgram(folder / "players.sqlite", spoil);
        const std::string before = EveryRow(folder / "players.sqlite");
        testing::internal::CaptureStderr();
        {
            const Server server({.data = folder / "."});
            for (int ask = 0; ask < 2; ++ask) {
                const HttpResponse answer = Answer(server, path, form);
                EXPECT_EQ(answer.status, 503) << answer.body;
                EXPECT_EQ(answer.body, "the server failed");
            }
        }
        const std::vector<std::string> said = Split(testing::internal::GetCapturedStderr(), '\n');
        EXPECT_THAT(said, testing::ElementsAre(testing::AllOf(testing::HasSubstr(column), testing::HasSubstr(of)), ""));
        EXPECT_EQ(EveryRow(folder / "players.sqlite"), before);
    }
}

// The ends of each range are sound, and are read as they are.
TEST_F(ServerTest, AStoredValueAtTheEndOfItsRangeIsReadAsItIs) {
    struct Case {
        std::string spoil;
        const char* path;
        HttpForm form;
        std::string reply;
    };
    const Case cases[] = {
        {"INSERT INTO deleted_players VALUES ('tom', 2147483647);",
         "loaduser.php",
         {{"id", "tom"}, {"session", "2147483647"}},
         R"({"Level":7,"LegendaryLevel":1,"EndlessLevel":2,"EpicLevel":0,"HintCount":3,"RocketCount":4,)"
         R"("Session":2147483647})"},
        {"UPDATE players SET level = 1000000, legendary = 0, endless = 1000000, epic = 1000000, hint = 0, "
         "rocket = 1000000;",
         "loaduser.php",
         {{"id", "tom"}},
         R"({"Level":1000000,"LegendaryLevel":0,"EndlessLevel":1000000,"EpicLevel":1000000,"HintCount":0,)"
         R"("RocketCount":1000000})"},
        {"INSERT INTO redeemers VALUES ('K00001', 'tom', 0, 2147483647, 0, 2147483647, 0, 1, 'a1');",
         "redeem.php",
         {{"code", "K00001"}, {"id", "tom"}, {"ask", "a1"}},
         R"({"EndlessLevel":0,"Hint":2147483647,"LegendaryLevel":2147483647,"Level":0,"NoAd":1,"Rocket":0})"},
        {"INSERT INTO redemptions VALUES ('K00001', 2);",
         "redeem.php",
         {{"code", "K00001"}, {"id", "ann"}, {"ask", "n1"}},
         R"({"EndlessLevel":0,"Hint":5,"LegendaryLevel":0,"Level":0,"NoAd":0,"Rocket":1})"},
        {"INSERT INTO redemptions VALUES ('K00001', 3);", "redeem.php", {{"code", "K00001"}}, "error: no such code"},
        // A save reads only the levels, and replaces the rest.
        {"UPDATE players SET epic = NULL, hint = 'abc', rocket = 1.5;", "saveuserv2.php", Progress("tom", "8"), "ok"},
    };
    for (const auto& [spoil, path, form, reply] : cases) {
        const TemporaryFolder folder;
        std::ofstream(folder / "redeem_codes.txt") << "K00001 Hint=5 Rocket=1 Uses=3\n";
        WriteRecordsOfAnotherProgram(folder / "players.sqlite", spoil);
        EXPECT_EQ(Post(Server({.data = folder / "."}), path, form), reply) << spoil;
    }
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
    /// `how` is "EXCLUSIVE" or "IMMEDIATE", under which others read but do not write (in records written ahead, as the
    /// server's are, the two are alike); "WHOLE", under which nobody else reads either, as another program can hold
    /// them only before the server has opened them; or "DEFERRED", a read of them all, as a backup makes.
    explicit HeldDatabase(const std::filesystem::path& file, const std::string& how = "EXCLUSIVE") {
        EXPECT_EQ(sqlite3_open(file.c_str(), &_connection), SQLITE_OK);
        if (how == "WHOLE") {
            EXPECT_EQ(sqlite3_exec(_connection, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr),
                      SQLITE_OK);
        }
        const std::string begin = how == "WHOLE" ? "BEGIN EXCLUSIVE" : "BEGIN " + how;
        EXPECT_EQ(sqlite3_exec(_connection, begin.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << how;
        if (how == "DEFERRED") {
            EXPECT_EQ(sqlite3_exec(_connection, "SELECT count(*) FROM players", nullptr, nullptr, nullptr), SQLITE_OK);
        }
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
        const HeldDatabase held(folder / "players.sqlite", "WHOLE");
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

// A form that writes waits for another program's write, and one that reads goes on beside it.
TEST_F(ServerTest, TwentyFormsAtOnceUnderALongLockAreEachAnsweredWithinTheWaitAndChangeNothing) {
    const TemporaryFolder folder;
    std::ofstream(folder / "redeem_codes.txt") << "PURR42 Hint=3 Uses=1\n";
    const Server server({.data = folder / ".", .databaseWait = std::chrono::seconds(1)});
    ASSERT_EQ(Post(server, "saveuserv2.php", Progress("tom", "7")), "ok");
    constexpr const char* Failed = "503 the server failed";
    const std::tuple<const char*, HttpForm, const char*> forms[] = {
        {"saveuserv2.php", Progress("tom", "8"), Failed},
        {"loaduser.php", {{"id", "tom"}}, R"(200 {"Level":7,)"},
        {"deleteuser.php", {{"id", "tom"}}, Failed},
        {"redeem.php", {{"code", "PURR42"}, {"id", "ann"}, {"ask", "a1"}}, Failed}};
    {
        // Held for longer than the client waits: five times the server's wait.
        HeldDatabase held(folder / "players.sqlite");
        std::vector<std::future<std::string>> answers;
        for (int form = 0; form < 20; ++form)
            answers.push_back(std::async(std::launch::async, [&, form] {
                const auto& [path, fields, expected] = forms[form % std::size(forms)];
                httplib::Client client("127.0.0.1", PortOf(server));
                client.set_read_timeout(std::chrono::seconds(5));
                const httplib::Result answer =
                    client.Post(Format("/{}", path), Http::Encode(fields), "application/x-www-form-urlencoded");
                return answer ? Format("{} {}", answer->status, answer->body) : httplib::to_string(answer.error());
            }));
        for (std::size_t form = 0; form < answers.size(); ++form)
            EXPECT_THAT(answers[form].get(), testing::StartsWith(std::get<2>(forms[form % std::size(forms)]))) << form;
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

// The request line, with its method, address, version and line break, may take 8,192 bytes, and a longer one is
// answered 414 with no text. Fields in the query are read beside those of the body, whose own 8,192 they do not count
// toward.
TEST_F(ServerTest, TheRequestLineAndTheFormBodyEachHaveALimitOfTheirOwn) {
    const Server server({});
    /// A request whose line takes `lineBytes`, padded in its query, with a body of `bodyBytes`.
    const auto request = [](const char* method, const char* path, std::size_t lineBytes, std::size_t bodyBytes) {
        const std::string start = Format("{} /{}?id=tom&pad=", method, path);
        const std::string line = start + std::string(lineBytes - start.size() - 11, 'x') + " HTTP/1.1\r\n";
        const std::string body = bodyBytes == 0 ? "" : "more=" + std::string(bodyBytes - 5, 'y');
        return Format("{}Host: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                      "Content-Length: {}\r\n\r\n{}",
                      line, body.size(), body);
    };
    struct Case {
        const char* method;
        const char* path;
        std::size_t lineBytes;
        std::size_t bodyBytes;
        int status;
        const char* body;
    };
    constexpr Case Cases[] = {{"POST", "loaduser.php", 8192, 0, 200, "error: no such user"},
                              {"POST", "loaduser.php", 8193, 0, 414, ""},
                              {"GET", "development/Android/12", 8192, 0, 404, ""},
                              {"GET", "development/Android/12", 8193, 0, 414, ""},
                              {"POST", "loaduser.php", 8192, 8192, 200, "error: no such user"},
                              {"POST", "loaduser.php", 200, 8193, 200, "error: too large"}};
    for (const auto& [method, path, lineBytes, bodyBytes, status, body] : Cases) {
        const std::string heard = Exchange(server, "127.0.0.1", request(method, path, lineBytes, bodyBytes));
        EXPECT_EQ(StatusOf(heard), status) << method << " " << lineBytes << " " << bodyBytes;
        EXPECT_EQ(BodyOf(heard), body) << method << " " << lineBytes << " " << bodyBytes;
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

/// What a client from `from` heard to a form: its status and its text.
std::string HeardFrom(const Server& server, const std::string& from, const std::string& path, const HttpForm& form) {
    const std::string heard = Exchange(server, from, PostRequest(path, form));
    return Format("{} {}", StatusOf(heard), BodyOf(heard));
}

/// The address 127.0.`subnet`.n+1 for client `n`, one of its own.
std::function<std::string(int)> EachFromItsOwn(int subnet) {
    return [subnet](int client) { return Format("127.0.{}.{}", subnet, client + 1); };
}

/// Sends `count` forms at the same moment, form `n` as `formOf(n)` from the address `from(n)`, and returns what each
/// heard.
std::vector<std::string> AtOnce(const Server& server, int count, const std::function<std::string(int)>& from,
                                const std::function<std::pair<std::string, HttpForm>(int)>& formOf) {
    std::latch ready(count);
    std::vector<std::future<std::string>> answers;
    for (int client = 0; client < count; ++client)
        answers.push_back(std::async(std::launch::async, [&, client] {
            const auto [path, form] = formOf(client);
            ready.arrive_and_wait();
            return HeardFrom(server, from(client), path, form);
        }));
    std::vector<std::string> heard;
    for (auto& answer : answers)
        heard.push_back(answer.get());
    return heard;
}

// Many players, each from an address of its own, send every kind of form at once, while another program does nothing
// with the records, reads them whole through the burst, as a backup does, or writes to them for a moment. The server
// serves barely more connections than the burst, or, beside a write, twice as many, since half of them at most wait
// for another program.
TEST_F(ServerTest, ABurstOfEveryFormIsAnsweredWholeBesideWhatAnotherProgramDoes) {
    constexpr int Clients = 28;
    for (const auto& [beside, connections] :
         {std::pair<std::string, int>{"", Clients + 2}, {"DEFERRED", Clients + 2}, {"IMMEDIATE", 2 * Clients}}) {
        const TemporaryFolder folder;
        std::ofstream(folder / "redeem_codes.txt") << "MANY00 Hint=1\n";
        const Server server(
            {.data = folder / ".", .mostConnections = connections, .databaseWait = std::chrono::seconds(1)});
        for (int client = 0; client < Clients; ++client)
            ASSERT_EQ(Post(server, "saveuserv2.php", Progress(Format("p{}", client), "1")), "ok");

        std::optional<HeldDatabase> held;
        if (!beside.empty())
            held.emplace(folder / "players.sqlite", beside);
        // A write that is over well within the wait.
        const std::jthread release([&] {
            if (beside == "IMMEDIATE") {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                held->Release();
            }
        });
        const std::vector<std::string> heard = AtOnce(server, Clients, EachFromItsOwn(2), [](int client) {
            const std::string player = Format("p{}", client);
            const std::pair<std::string, HttpForm> forms[] = {
                {"saveuserv2.php", Progress(player, "2")},
                {"loaduser.php", {{"id", player}}},
                {"redeem.php", {{"code", "MANY00"}, {"id", player}, {"ask", Format("a{}", client)}}},
                {"deleteuser.php", {{"id", Format("gone{}", client)}}}};
            return forms[client % std::size(forms)];
        });
        const char* const expected[] = {"200 ok", R"(200 {"Level":1,)", R"(200 {"EndlessLevel":0,"Hint":1,)", "200 ok"};
        for (int client = 0; client < Clients; ++client)
            EXPECT_THAT(heard[client], testing::StartsWith(expected[client % std::size(expected)]))
                << "beside " << beside << ", client " << client;
        held.reset();
        for (int client = 0; client < Clients; client += 4)
            EXPECT_THAT(Post(server, "loaduser.php", {{"id", Format("p{}", client)}}),
                        testing::StartsWith(R"({"Level":2,)"))
                << "beside " << beside << ", client " << client;
    }
}

// One address keeps as many forms going as its share of connections lets it, as two games behind one address may,
// while players from four others send theirs.
TEST_F(ServerTest, OtherAddressesFormsAreAnsweredWhileOneAddressFloodsWithinItsShare) {
    constexpr int Share = 24;
    const TemporaryFolder folder;
    const Server server({.data = folder / ".",
                         .mostConnections = 40,
                         .mostConnectionsPerAddress = Share,
                         .databaseWait = std::chrono::seconds(1)});
    const auto formOf = [](const std::string& player, int form) {
        return form % 2 == 0
                   ? std::pair<std::string, HttpForm>{"saveuserv2.php", Progress(player, std::to_string(form + 1))}
                   : std::pair<std::string, HttpForm>{"loaduser.php", {{"id", player}}};
    };
    std::atomic<bool> isFlooding = true;
    std::vector<std::future<std::vector<std::string>>> flood;
    for (int client = 0; client < Share - 2; ++client)
        flood.push_back(std::async(std::launch::async, [&, client] {
            std::vector<std::string> heard;
            for (int form = 0; isFlooding; ++form) {
                const auto [path, fields] = formOf(Format("flood{}", client), form);
                heard.push_back(HeardFrom(server, "127.0.3.1", path, fields));
            }
            return heard;
        }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::vector<std::future<std::vector<std::string>>> others;
    for (int client = 0; client < 8; ++client)
        others.push_back(std::async(std::launch::async, [&, client] {
            std::vector<std::string> heard;
            for (int form = 0; form < 20; ++form) {
                const auto [path, fields] = formOf(Format("other{}", client), form);
                heard.push_back(HeardFrom(server, Format("127.0.3.{}", 2 + client % 4), path, fields));
            }
            return heard;
        }));
    for (auto& client : others)
        EXPECT_THAT(client.get(), testing::Each(testing::StartsWith("200 ")));
    isFlooding = false;
    for (auto& client : flood)
        EXPECT_THAT(client.get(), testing::Each(testing::StartsWith("200 ")));
}

// Saves of one player wait behind another program's write, each further than the one before. One answered before a
// save that came earlier would leave that one behind the stored record.
TEST_F(ServerTest, FormsThatWaitForTheirTurnAreAnsweredInTheOrderTheyCame) {
    const TemporaryFolder folder;
    const Server server({.data = folder / ".", .databaseWait = std::chrono::seconds(3)});
    ASSERT_EQ(Post(server, "saveuserv2.php", Progress("tom", "1")), "ok");
    std::vector<std::future<std::string>> saves;
    {
        const HeldDatabase held(folder / "players.sqlite", "IMMEDIATE");
        for (int level = 2; level <= 9; ++level) {
            saves.push_back(std::async(std::launch::async, [&, level] {
                return HeardFrom(server, "127.0.0.1", "saveuserv2.php", Progress("tom", std::to_string(level)));
            }));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    for (std::size_t save = 0; save < saves.size(); ++save)
        EXPECT_EQ(saves[save].get(), "200 ok") << "level " << save + 2;
    EXPECT_THAT(Post(server, "loaduser.php", {{"id", "tom"}}), testing::StartsWith(R"({"Level":9,)"));
}

// While another program holds the records, half the connections at most wait for it, and of one address its share of
// them: with 40 connections, 24 of one address, 20 wait, and 12 of one address. One player's save waits first; then one
// address sends as many saves as its share of connections, and another address four.
TEST_F(ServerTest, OneAddressTakesOnlyItsShareOfTheWaitForAnotherProgram) {
    const TemporaryFolder folder;
    const Server server({.data = folder / ".",
                         .mostConnections = 40,
                         .mostConnectionsPerAddress = 24,
                         .databaseWait = std::chrono::seconds(3)});
    ASSERT_EQ(Post(server, "saveuserv2.php", Progress("first", "1")), "ok");
    std::optional<HeldDatabase> held(std::in_place, folder / "players.sqlite", "IMMEDIATE");
    auto first = std::async(std::launch::async,
                            [&] { return HeardFrom(server, "127.0.5.1", "saveuserv2.php", Progress("first", "2")); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    auto flood = std::async(std::launch::async, [&] {
        return AtOnce(
            server, 24, [](int) { return "127.0.6.1"; },
            [](int save) {
                return std::pair<std::string, HttpForm>{"saveuserv2.php", Progress(Format("a{}", save), "1")};
            });
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    auto others = std::async(std::launch::async, [&] {
        std::vector<std::future<std::string>> saves;
        for (int save = 0; save < 4; ++save)
            saves.push_back(std::async(std::launch::async, [&, save] {
                return HeardFrom(server, "127.0.7.1", "saveuserv2.php", Progress(Format("b{}", save), "1"));
            }));
        std::vector<std::string> heard;
        for (auto& answer : saves)
            heard.push_back(answer.get());
        return heard;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    held.reset();

    EXPECT_EQ(first.get(), "200 ok");
    EXPECT_THAT(others.get(), testing::Each(std::string("200 ok")));
    const std::vector<std::string> flooded = flood.get();
    EXPECT_LE(std::ranges::count(flooded, "200 ok"), 12);
    EXPECT_EQ(std::ranges::count(flooded, "200 ok") + std::ranges::count(flooded, "503 the server failed"), 24);
}

/// How many files this process has open whose names begin with `name`'s.
int OpenFilesOf(const std::filesystem::path& name) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code failure;
        count += std::filesystem::read_symlink(entry.path(), failure).string().starts_with(name.string());
    }
    return count;
}

// Half the connections at most are at the records at once, each on one of its own that stays open for the next form,
// and the forms beyond them wait for one. A connection to the records takes two files: the records, their log.
TEST_F(ServerTest, FormsBeyondHalfTheConnectionsWaitForAConnectionToTheRecords) {
    constexpr int Clients = 36;
    const TemporaryFolder folder;
    const Server server({.data = folder / ".", .mostConnections = Clients + 2});
    ASSERT_EQ(Post(server, "saveuserv2.php", Progress("tom", "7")), "ok");
    for (int burst = 0; burst < 5; ++burst) {
        const std::vector<std::string> heard = AtOnce(server, Clients, EachFromItsOwn(9), [](int) {
            return std::pair<std::string, HttpForm>{"loaduser.php", {{"id", "tom"}}};
        });
        EXPECT_THAT(heard, testing::Each(testing::StartsWith(R"(200 {"Level":7,)"))) << burst;
    }
    EXPECT_LE(OpenFilesOf(folder / "players.sqlite"), 2 * (Clients + 2) / 2 + 1);
}

/// Writes a file as the version before left it, which counted no deletions: tom was deleted, and ann kept.
void WriteFileOfTheVersionBefore(const std::filesystem::path& file) {
    sqlite3* older = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &older), SQLITE_OK);
    const char* const schema = R"(
        CREATE TABLE players (id TEXT PRIMARY KEY, platform TEXT, level INTEGER, legendary INTEGER,
                              endless INTEGER, epic INTEGER, hint INTEGER, rocket INTEGER);
        CREATE TABLE redemptions (code TEXT PRIMARY KEY, uses INTEGER);
        CREATE TABLE redeemers (code TEXT, player TEXT, level INTEGER, legendary INTEGER, endless INTEGER,
                                hint INTEGER, rocket INTEGER, no_ad INTEGER, ask TEXT, PRIMARY KEY (code, player))
                                WITHOUT ROWID;
        CREATE TABLE deleted_players (id TEXT PRIMARY KEY) WITHOUT ROWID;
        INSERT INTO deleted_players VALUES ('tom');
        INSERT INTO players VALUES ('ann', 'EDITOR', 7, 0, 0, 0, 4, 0);)";
    EXPECT_EQ(sqlite3_exec(older, schema, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(older);
}

// The first forms of a server of this version meet the file all at once.
TEST_F(ServerTest, AnOlderFileMetByManyFormsAtOnceIsBroughtUpToDateOnceBeforeThem) {
    constexpr int Clients = 48;
    for (int round = 0; round < 4; ++round) {
        const TemporaryFolder folder;
        WriteFileOfTheVersionBefore(folder / "players.sqlite");
        const Server server({.data = folder / ".", .databaseWait = std::chrono::seconds(2)});
        testing::internal::CaptureStderr();
        const std::vector<std::string> heard = AtOnce(server, Clients, EachFromItsOwn(4), [](int client) {
            const std::pair<std::string, HttpForm> forms[] = {{"loaduser.php", {{"id", "tom"}}},
                                                              {"loaduser.php", {{"id", "ann"}}},
                                                              {"saveuserv2.php", Progress(Format("p{}", client), "1")},
                                                              {"deleteuser.php", {{"id", Format("gone{}", client)}}}};
            return forms[client % std::size(forms)];
        });
        const char* const expected[] = {"200 error: the account was deleted", R"(200 {"Level":7,)", "200 ok", "200 ok"};
        for (int client = 0; client < Clients; ++client)
            EXPECT_THAT(heard[client], testing::StartsWith(expected[client % std::size(expected)]))
                << "round " << round << ", client " << client;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "round " << round;
    }
}

// Another program made the deletions a view, on which no trigger of the server's can be made.
TEST_F(ServerTest, RecordsThatCannotBeBroughtUpToDateAreTheServersFailureToldInSQLitesOwnWords) {
    const TemporaryFolder folder;
    {
        sqlite3* spoilt = nullptr;
        ASSERT_EQ(sqlite3_open((folder / "players.sqlite").c_str(), &spoilt), SQLITE_OK);
        const char* const schema = R"(
            CREATE TABLE players (id TEXT PRIMARY KEY, platform TEXT, level INTEGER, legendary INTEGER,
                                  endless INTEGER, epic INTEGER, hint INTEGER, rocket INTEGER);
            CREATE VIEW deleted_players AS SELECT id FROM players WHERE level < 0;)";
        ASSERT_EQ(sqlite3_exec(spoilt, schema, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(spoilt);
    }
    const Server server({.data = folder / "."});
    testing::internal::CaptureStderr();
    EXPECT_EQ(Answer(server, "loaduser.php", {{"id", "tom"}}).status, 503);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("/loaduser.php: cannot create AFTER trigger on view"));
}

} // namespace
} // namespace lanternook
