#pragma once

#include <chrono>
#include <filesystem>

namespace httplib {
class Server;
}

namespace lanternook {

/// Answers the forms of docs/server.md from the records and the codes in `folder`. With no folder there are no codes,
/// and the records last as long as the server. A form is answered within `databaseWait`, however long another program
/// holds the records and however many forms came before it. At most `mostWaiting` connections to the records are open,
/// and while another program holds them, at most `mostWaiting` forms wait for it, and `mostWaitingFromOneAddress` of
/// one address. A refusal is answered with status 200; a failure of the server's own is thrown, for the server to
/// answer.
void AddFormRoutes(httplib::Server& http, const std::filesystem::path& folder, std::chrono::milliseconds databaseWait,
                   int mostWaiting, int mostWaitingFromOneAddress);

} // namespace lanternook
