#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace lanternook {

/// The game's own web server. It answers on its own threads from its construction to its destruction, and shares
/// nothing with the game, which can therefore run one inside its own process.
class Server {
public:
    struct Options {
        /// The baked "served" folder.
        std::filesystem::path packages;
        /// Holds the players' records and the operator's codes. Without it nothing is kept.
        std::filesystem::path data;
        std::string host = "127.0.0.1";
        /// 0 takes any free one.
        int port = 0;

        /// How long a client may fall silent while it sends its request.
        std::chrono::milliseconds readTimeout{2000};
        /// How long a client may leave the answer unread before it is cut off.
        std::chrono::milliseconds writeTimeout{5000};
        /// How long the whole request may take to arrive, however steadily it trickles in.
        std::chrono::milliseconds requestTimeout{10000};
        /// Connections served at once, each on a thread of its own. Any beyond them is closed at once.
        int mostConnections = 100;
        /// Connections from one address served at once, so that one client cannot take them all. Any beyond them is
        /// closed at once. Twice as many as a game opens to its server at most, since a connection that has answered
        /// may still count for a moment after the game has opened the next; 0 lets one address take them all, as a
        /// server behind a proxy of its own needs.
        int mostConnectionsPerAddress = 64;
        /// The largest body a request may carry. A larger one is refused while it comes in, whether its length was
        /// given or it comes in chunks, so that it is never held whole.
        std::size_t mostBodyBytes = 64 << 10;
        /// The longest a form takes, whatever holds the records and however many forms wait for their turn before it:
        /// past it, the form fails and changes nothing. Half as many connections to the records as `mostConnections`
        /// are open at most. While another program holds the records, half the connections at most, and of one address
        /// its share of them, wait for it, and a form beyond them fails at once, so that the rest are left to the
        /// packages, to the forms that only read and to other addresses.
        std::chrono::milliseconds databaseWait{5000};
    };

    /// Throws `std::runtime_error` when it cannot listen there.
    explicit Server(const Options& options);
    ~Server();

    /// The base address, ending in "/".
    const std::string& Address() const { return _address; }

private:
    std::unique_ptr<httplib::Server> _http;
    std::string _address;
    std::thread _listener;
};

} // namespace lanternook
