#pragma once

#include <filesystem>

namespace httplib {
class Server;
}

namespace lanternook {

/// Hands out the packages in `folder`, under the addresses that any static web server would give them.
void AddPackageRoutes(httplib::Server& http, const std::filesystem::path& folder);

} // namespace lanternook
