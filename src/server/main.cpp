/*
 * Turns the command line into the server's options, starts the server and keeps it running until
 * SIGINT or SIGTERM arrives. The parser writes accepted values straight into the options object
 * that already holds the defaults, so that object has to outlive the parse. Help or a refused
 * option ends the program before any server exists. A server that cannot start is reported on
 * standard error with status 1.
 */
#include "files/print.h"
#include "server/server.h"

#include <charconv>
#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

constexpr int DefaultPort = 8470;
constexpr int MostConnections = 100'000;

// Starts from the running binary's link, so the working directory does not matter. The program's
// own file name counts as one component, which the first ".." removes: /a/b/c/program gives
// /a/content/served. The path has to be normalised as text, since the system would not step up
// from a plain file.
std::filesystem::path PackagesBesideProgram() {
    return (std::filesystem::read_symlink("/proc/self/exe") / "../../../content/served").lexically_normal();
}

// Thrown while the library parses, so it reaches the handler in main as a parse error, and its
// text is printed as it stands.
[[noreturn]] void Refuse(const std::string& name, const std::string& takes) {
    throw CLI::ValidationError(fmt::format("{} takes {}", name, takes));
}

/// A whole number from `least` to `most`, refused in one line that says so.
void AddWholeNumber(CLI::App& app, const std::string& name, int& option, int least, int most,
                    const std::string& description) {
    app.add_option_function<std::string>(
           name,
           [&option, name, least, most](const std::string& text) {
               int number = 0;
               const char* const end = text.data() + text.size();
               // The parse stops at the first character that does not fit, so "80x" leaves `stop`
               // short of `end` and is refused; a number too large for an int comes back as a
               // failure. The option keeps its default until every check has passed.
               const auto [stop, failure] = std::from_chars(text.data(), end, number);
               if (text.empty() || failure != std::errc{} || stop != end || number < least || number > most)
                   Refuse(name, fmt::format("a whole number from {} to {}", least, most));
               option = number;
           },
           description)
        ->default_str(std::to_string(option));
}

/// A time-out, given in seconds.
void AddSeconds(CLI::App& app, const std::string& name, std::chrono::milliseconds& option,
                const std::string& description) {
    // One millisecond, the least that survives the cast below: anything shorter would be cut to 0.
    static constexpr double Least = 0.001;
    static constexpr double Most = 86'400;
    app.add_option_function<std::string>(
           name,
           [&option, name](const std::string& text) {
               double seconds = 0;
               const char* const end = text.data() + text.size();
               const auto [stop, failure] = std::from_chars(text.data(), end, seconds);
               // The range is tested as a negation because "nan" parses as a number and fails
               // every comparison; asking for less than Least or more than Most would let it
               // through.
               if (text.empty() || failure != std::errc{} || stop != end || !(seconds >= Least && seconds <= Most))
                   Refuse(name, fmt::format("a number of seconds from {:g} to {:g}", Least, Most));
               option = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
           },
           description + ", in seconds")
        ->default_str(fmt::format("{:g}", std::chrono::duration<double>(option).count()));
}

/// Every refusal is said in one line: a value that is refused in its own, an option given twice or without its value in
/// one that says so, and anything else as the library says it.
std::string SayFailure(const CLI::App* app, const CLI::Error& error) {
    // The library has one error for a repeated option and for a missing value. A count above one
    // tells the first; for the second its message begins with the option's name. The colon in the
    // comparison keeps "--connections" from claiming a message about "--connections-per-address".
    if (error.get_name() == "ArgumentMismatch")
        for (const CLI::Option* option : app->get_options()) {
            const std::string name = option->get_name();
            if (option->count() > 1)
                return name + " is given more than once\n";
            if (std::string_view(error.what()).starts_with(name + ": "))
                return name + " needs a value\n";
        }
    return std::string(error.what()) + "\n";
}

/// Whatever is wrong with the options, the start is refused with the status of a refused value.
int RefuseStart(const CLI::App& app, const CLI::ParseError& error) {
    // Prints the help or the line from SayFailure, and returns the library's own status, which
    // differs by kind of error. Zero means help and is passed on.
    const int status = app.exit(error);
    return status == 0 ? 0 : static_cast<int>(CLI::ExitCodes::ValidationError);
}

void ServeUntilStopped(const lanternook::Server::Options& options) {
    // Blocked before the server's threads exist, so that they inherit it and only this one hears the signal.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Constructed after the signals are blocked and destroyed when this function returns, which
    // stops the listener and joins its thread.
    const lanternook::Server server(options);
    // Printed only once the server listens, with the port it really took, so a start with port 0
    // can be followed from here. The flush matters because this thread sleeps next.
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
    AddWholeNumber(app, "--port", options.port, 0, 65535, "0 takes any free port");
    AddSeconds(app, "--read-timeout", options.readTimeout, "How long a client may fall silent while it sends");
    AddSeconds(app, "--write-timeout", options.writeTimeout, "How long a client may leave the answer unread");
    AddSeconds(app, "--request-timeout", options.requestTimeout, "How long a whole request may take to arrive");
    // At least 1, since the server divides by this number to find one address's share of the
    // waiting forms.
    AddWholeNumber(app, "--connections", options.mostConnections, 1, MostConnections,
                   "Connections served at once; more are closed at once");
    AddWholeNumber(app, "--connections-per-address", options.mostConnectionsPerAddress, 0, MostConnections,
                   "Connections from one address served at once; more are closed at once. 0 for no limit");
    // Has to be set before a failed parse reaches RefuseStart, where the message is printed.
    app.failure_message(SayFailure);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help too, which is no failure.
        return RefuseStart(app, error);
    }

    try {
        ServeUntilStopped(options);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
