#include "server/connections.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <httplib.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lanternook {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Set while a connection's task is run only to learn which socket it serves, before it is given a thread.
thread_local bool tIsIdentifying = false;
thread_local socket_t tIdentified = INVALID_SOCKET;
// Set by the stream of the request that this thread is answering.
thread_local bool tIsCutOff = false;
// Takes the connection that this thread serves out of the counts, once.
thread_local std::function<void()> tLeave;

/// Room beside the body for the request line, the headers and the lengths of a body's chunks.
constexpr std::size_t HeadBytes = 64 << 10;

void DescribeAddress(const sockaddr_storage& address, socklen_t length, std::string& ip, int& port) {
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host.data(), host.size(), service.data(),
                    service.size(), NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return;
    ip = host.data();
    port = std::atoi(service.data());
}

/// The numeric address of the other end, or nothing when it has gone.
std::string PeerAddress(socket_t socket) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    std::string ip;
    int port = 0;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        DescribeAddress(address, length, ip, port);
    return ip;
}

/// A thread for each open connection, up to a limit in all and one for each address, each made when first needed.
/// Beyond a limit a connection is turned away rather than queued, since in a queue it would wait on whichever slow
/// clients hold the threads.
class ConnectionThreads final : public httplib::TaskQueue {
public:
    ConnectionThreads(int most, int mostPerAddress) : _most(most), _mostPerAddress(mostPerAddress) {}

    // Called on the thread that accepts, which therefore never waits on a client.
    void enqueue(std::function<void()> task) override {
        tIsIdentifying = true;
        task();
        tIsIdentifying = false;
        const socket_t socket = tIdentified;
        std::string address = PeerAddress(socket);

        std::unique_lock lock(_mutex);
        const auto fromThere = _openFrom.find(address);
        if (_open >= _most ||
            (_mostPerAddress > 0 && fromThere != _openFrom.end() && fromThere->second >= _mostPerAddress)) {
            lock.unlock();
            ::shutdown(socket, SHUT_RDWR);
            ::close(socket);
            return;
        }
        ++_open;
        ++_openFrom[address];
        _tasks.push_back({std::move(task), address});
        // There are never fewer threads than open connections, so a task never waits for another to end.
        if (_threads.size() >= static_cast<std::size_t>(_open)) {
            _wake.notify_one();
            return;
        }
        try {
            _threads.emplace_back([this] { Work(); });
        } catch (const std::system_error&) {
            // The system has no thread to give: the connection is turned away, as one beyond the limits is, and the
            // server goes on.
            _tasks.pop_back();
            Forget(address);
            lock.unlock();
            ::shutdown(socket, SHUT_RDWR);
            ::close(socket);
        }
    }

    void shutdown() override {
        {
            const std::scoped_lock lock(_mutex);
            _isStopping = true;
        }
        _wake.notify_all();
        for (std::thread& thread : _threads)
            thread.join();
    }

private:
    struct Connection {
        std::function<void()> task;
        std::string address;
    };

    void Work() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _wake.wait(lock, [this] { return !_tasks.empty() || _isStopping; });
            if (_tasks.empty())
                return;
            const Connection connection = std::move(_tasks.front());
            _tasks.pop_front();
            lock.unlock();
            bool isCounted = true;
            tLeave = [&] {
                const std::scoped_lock counting(_mutex);
                Forget(connection.address);
                isCounted = false;
            };
            connection.task();
            tLeave = nullptr;
            lock.lock();
            if (isCounted)
                Forget(connection.address);
        }
    }

    void Forget(const std::string& address) {
        --_open;
        if (--_openFrom[address] == 0)
            _openFrom.erase(address);
    }

    const int _most;
    /// 0 for no limit.
    const int _mostPerAddress;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Connection> _tasks;
    std::vector<std::thread> _threads;
    int _open = 0;
    /// The open connections of each address that has any.
    std::map<std::string, int> _openFrom;
    bool _isStopping = false;
};

/// One connection's socket, read through a buffer, since requests are parsed a byte at a time. No wait outlasts the
/// server: each looks in on it a few times a second.
class GuardedStream final : public httplib::Stream {
public:
    GuardedStream(socket_t socket, const Server::Options& options, const std::atomic<socket_t>& listening)
        : _socket(socket), _options(options), _listening(listening),
          _requestDeadline(Clock::now() + options.requestTimeout), _unread(options.mostBodyBytes + HeadBytes) {}

    bool is_readable() const override { return _start < _end || Wait(POLLIN, _options.readTimeout, _requestDeadline); }
    bool is_writable() const override { return Wait(POLLOUT, _options.writeTimeout, std::nullopt); }

    ssize_t read(char* data, size_t size) override {
        // The library would hold a chunked body whole before it looks at its size.
        if (_unread == 0) {
            tIsCutOff = true;
            return -1;
        }
        size = std::min(size, _unread);
        if (_start == _end) {
            if (!is_readable())
                return -1;
            const ssize_t received = recv(_socket, _buffer.data(), _buffer.size(), 0);
            if (received <= 0)
                return received;
            _start = 0;
            _end = static_cast<std::size_t>(received);
        }
        const std::size_t taken = std::min(size, _end - _start);
        std::memcpy(data, _buffer.data() + _start, taken);
        _start += taken;
        _unread -= taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* data, size_t size) override {
        return is_writable() ? send(_socket, data, size, MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getpeername(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            DescribeAddress(address, length, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            DescribeAddress(address, length, ip, port);
    }
    socket_t socket() const override { return _socket; }

private:
    bool Wait(short event, milliseconds most, std::optional<Clock::time_point> deadline) const {
        constexpr milliseconds LookIn(100);
        const Clock::time_point giveUp = std::min(Clock::now() + most, deadline.value_or(Clock::time_point::max()));
        while (_listening != INVALID_SOCKET) {
            const auto left = std::chrono::ceil<milliseconds>(giveUp - Clock::now());
            if (left <= milliseconds::zero())
                return false;
            pollfd waiting{.fd = _socket, .events = event, .revents = 0};
            const int ready = poll(&waiting, 1, static_cast<int>(std::min(left, LookIn).count()));
            // A hang-up or an error is for the read or the write to report.
            if (ready > 0)
                return true;
            if (ready < 0 && errno != EINTR)
                return false;
        }
        return false;
    }

    static constexpr std::size_t BufferBytes = 4096;

    socket_t _socket;
    const Server::Options& _options;
    const std::atomic<socket_t>& _listening;
    Clock::time_point _requestDeadline;
    std::array<char, BufferBytes> _buffer{};
    std::size_t _start = 0;
    std::size_t _end = 0;
    /// How much more of the request may be read.
    std::size_t _unread;
};

class GuardedHttpServer final : public httplib::Server {
public:
    explicit GuardedHttpServer(const lanternook::Server::Options& options) : _options(options) {
        // Called as the server starts to listen. The library's own backlog of 5 makes a sixth client that knocks in
        // the same moment wait a second to be heard.
        new_task_queue = [this] {
            ::listen(svr_sock_, SOMAXCONN);
            return new ConnectionThreads(_options.mostConnections, _options.mostConnectionsPerAddress);
        };
    }

private:
    // One request a connection: one kept open and idle would hold a thread, and make the game wait when it quits.
    bool process_and_close_socket(socket_t socket) override {
        if (tIsIdentifying) {
            tIdentified = socket;
            return false;
        }
        tIsCutOff = false;
        GuardedStream stream(socket, _options, svr_sock_);
        bool isClosed = false;
        const bool isAnswered = process_request(stream, true, isClosed, nullptr);
        // Before the client can see it close, so that one that comes straight back, within its share, finds room.
        if (tLeave)
            std::exchange(tLeave, nullptr)();
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return isAnswered;
    }

    const lanternook::Server::Options _options;
};

} // namespace

std::unique_ptr<httplib::Server> NewGuardedHttpServer(const Server::Options& options) {
    return std::make_unique<GuardedHttpServer>(options);
}

bool IsRequestCutOff() {
    return tIsCutOff;
}

} // namespace lanternook
