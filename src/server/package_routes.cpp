#include "server/package_routes.h"

#include "server/served_file.h"

#include <iostream>

#include <fmt/format.h>
#include <httplib.h>

namespace lanternook {

void AddPackageRoutes(httplib::Server& http, const std::filesystem::path& folder) {
    // With no dot and no slash in a name, no request can reach outside the folder.
    constexpr const char* PackageAddress = R"(/(development/Android/[A-Za-z0-9_-]{1,64}))";
    constexpr int NotFound = 404;
    // As much as the game takes of one package.
    constexpr std::uintmax_t LargestPackage = 32 << 20;

    // Only a package that is not there, or what is no package at all, is the server's word that it has none. One that
    // it has and cannot read, with its descriptors used up say, is its own failure, which the server answers with its
    // status, and which a client asks for again.
    http.Get(PackageAddress, [folder](const httplib::Request& request, httplib::Response& response) {
        std::optional<std::string> bytes;
        try {
            bytes = ReadServedFile(folder / request.matches.str(1), LargestPackage);
        } catch (const UnreadableServedFile&) {
            throw;
        } catch (const std::runtime_error& failure) {
            std::cerr << fmt::format("{}: {}\n", request.path, failure.what());
        }
        if (bytes)
            response.set_content(*std::move(bytes), "application/zip");
        else
            response.status = NotFound;
    });
}

} // namespace lanternook
