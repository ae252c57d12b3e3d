#include "server/server.h"

#include "server/connections.h"
#include "server/form_routes.h"
#include "server/package_routes.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <iostream>

namespace lanternook {
namespace {

// A failure of the server's own is no answer to what was asked, and a client must not take it for a refusal.
void AnswerFailure(const httplib::Request& request, httplib::Response& response, const std::exception_ptr& failure) {
    constexpr int Unavailable = 503;
    std::string why = "an unknown failure";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& known) {
        why = known.what();
    } catch (...) {
    }
    std::cerr << fmt::format("{}: {}\n", request.path, why);
    response.status = Unavailable;
    response.set_content("the server failed", "text/plain");
}

void SetLimits(httplib::Server& http, const Server::Options& options) {
    http.set_payload_max_length(options.mostBodyBytes);
    http.set_exception_handler(AnswerFailure);
    // The default lets a second server share the port without a word.
    http.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

int Bind(httplib::Server& http, const Server::Options& options) {
    const int port = options.port == 0 ? http.bind_to_any_port(options.host) : options.port;
    if (port < 0 || (options.port != 0 && !http.bind_to_port(options.host, port)))
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}", options.host, options.port));
    return port;
}

} // namespace

Server::Server(const Options& options) : _http(NewGuardedHttpServer(options)) {
    SetLimits(*_http, options);
    AddPackageRoutes(*_http, options.packages);
    // While another program holds the records, the rest of the connections stay free for the packages, for the forms
    // that only read and for other addresses.
    const int mostWaiting = std::max(options.mostConnections / 2, 1);
    const int mostWaitingFromOneAddress =
        options.mostConnectionsPerAddress == 0
            ? mostWaiting
            : static_cast<int>((static_cast<long long>(mostWaiting) * options.mostConnectionsPerAddress +
                                options.mostConnections - 1) /
                               options.mostConnections);
    AddFormRoutes(*_http, options.data, options.databaseWait, mostWaiting, mostWaitingFromOneAddress);

    _address = fmt::format("http://{}:{}/", options.host, Bind(*_http, options));
    _listener = std::thread([http = _http.get()] { http->listen_after_bind(); });
    // Until it runs it would not hear a request to stop.
    while (!_http->is_running())
        std::this_thread::yield();
}

Server::~Server() {
    _http->stop();
    _listener.join();
}

} // namespace lanternook
