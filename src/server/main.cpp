#include "files/print.h"
#include "server/server.h"

#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

constexpr int DefaultPort = 8470;

std::filesystem::path PackagesBesideProgram() {
    return (std::filesystem::read_symlink("/proc/self/exe") / "../../../content/served").lexically_normal();
}

/// A time-out, given in seconds.
void AddSeconds(CLI::App& app, const char* name, std::chrono::milliseconds& option, const std::string& description) {
    app.add_option_function<double>(
           name,
           [&option](double seconds) {
               option = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
           },
           description + ", in seconds")
        ->check(CLI::PositiveNumber)
        ->default_str(fmt::format("{:g}", std::chrono::duration<double>(option).count()));
}

void ServeUntilStopped(const lanternook::Server::Options& options) {
    // Blocked before the server's threads exist, so that they inherit it and only this one hears the signal.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const lanternook::Server server(options);
    std::cout << "Listening on " << server.Address() << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    lanternook::IgnoreBrokenPipes();
    lanternook::Server::Options options{
        .packages = PackagesBesideProgram(), .data = "server-data", .port = DefaultPort};

    CLI::App app("Serves Lanternook's level and section packages, saved progress and redeem codes.");
    app.add_option("--packages", options.packages, "The baked \"served\" folder")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
    app.add_option("--data", options.data, "The folder of players.sqlite and redeem_codes.txt")->capture_default_str();
    app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "0 takes any free port")->check(CLI::Range(0, 65535))->capture_default_str();
    AddSeconds(app, "--read-timeout", options.readTimeout, "How long a client may fall silent while it sends");
    AddSeconds(app, "--write-timeout", options.writeTimeout, "How long a client may leave the answer unread");
    AddSeconds(app, "--request-timeout", options.requestTimeout, "How long a whole request may take to arrive");
    app.add_option("--connections", options.mostConnections, "Connections served at once; more are closed at once")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--connections-per-address", options.mostConnectionsPerAddress,
                   "Connections from one address served at once; more are closed at once. 0 for no limit")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    try {
        ServeUntilStopped(options);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
