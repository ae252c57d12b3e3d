#pragma once

#include <chrono>
#include <filesystem>

namespace httplib {
class Server;
}

namespace lanternook {

/// Answers the forms of docs/server.md from the records and the codes in `folder`. With no folder there are no codes,
/// and the records last as long as the server. A form is answered within `databaseWait`, however long another program
/// holds the records, and at most `mostAtOnce` forms are at them at once. A refusal is answered with status 200; a
/// failure of the server's own is thrown, for the server to answer.
void AddFormRoutes(httplib::Server& http, const std::filesystem::path& folder, std::chrono::milliseconds databaseWait,
                   int mostAtOnce);

} // namespace lanternook
