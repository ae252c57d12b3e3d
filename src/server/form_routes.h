#pragma once

#include <filesystem>

namespace httplib {
class Server;
}

namespace lanternook {

/// Answers the forms of docs/server.md from the records and the codes in `folder`. With no folder there are no codes,
/// and the records last as long as the server.
void AddFormRoutes(httplib::Server& http, const std::filesystem::path& folder);

} // namespace lanternook
