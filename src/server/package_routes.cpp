#include "server/package_routes.h"

#include <fstream>
#include <sstream>

#include <httplib.h>

namespace lanternook {

void AddPackageRoutes(httplib::Server& http, const std::filesystem::path& folder) {
    // With no dot and no slash in a name, no request can reach outside the folder.
    constexpr const char* PackageAddress = R"(/(development/Android/[A-Za-z0-9_-]{1,64}))";
    constexpr int NotFound = 404;

    http.Get(PackageAddress, [folder](const httplib::Request& request, httplib::Response& response) {
        std::ostringstream bytes;
        if (bytes << std::ifstream(folder / request.matches.str(1), std::ios::binary).rdbuf())
            response.set_content(bytes.str(), "application/zip");
        else
            response.status = NotFound;
    });
}

} // namespace lanternook
