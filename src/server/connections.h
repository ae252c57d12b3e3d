#pragma once

#include "server/server.h"

#include <memory>

namespace httplib {
class Server;
}

namespace lanternook {

/// An HTTP server that a slow or lying client cannot stall. Each connection gets a thread of its own, up to
/// `mostConnections` in all and `mostConnectionsPerAddress` from one address, and serves one request: every read waits
/// at most `readTimeout`, the whole request must arrive within `requestTimeout`, and every write waits at most
/// `writeTimeout`. A connection beyond a limit is closed at once, and one that overstays is closed without an answer.
///
/// Nor can a client make it hold more than `mostBodyBytes` of a body, and a little more for the request's head: a
/// request that goes on past that is read no further, and refused.
std::unique_ptr<httplib::Server> NewGuardedHttpServer(const Server::Options& options);

/// Whether the request being answered on this thread was read no further for being too large.
bool IsRequestCutOff();

} // namespace lanternook
