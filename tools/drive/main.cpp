/*
 * Runs the game as a program that takes commands on standard input and answers on standard output.
 * The options are read first; then Drive claims standard output before it builds the Driver, so
 * that nothing printed at start-up mixes with the replies. The loop ends when a command quits the
 * game or the input closes, and the driver's Quit decides the exit status.
 */
#include "drive/driver.h"
#include "engine/app/application.h"
#include "engine/core/strings.h"
#include "files/print.h"

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <unistd.h>

namespace lanternook {
namespace {

// A file that cannot be read gives empty text, like an empty file, and leaves the verdict to
// Json::Parse.
Json ReadJsonFile(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return Json::Parse(text.str());
}

void DescribeOptions(CLI::App& app, DriveOptions& options) {
    const auto add = [&](const char* name, const char* help, const std::function<void(const std::string&)>& read) {
        // Holds name and read by value, because CLI11 calls it while parsing, after
        // DescribeOptions has returned. A JsonError becomes a ValidationError, which CLI11_PARSE
        // reports under the option's name.
        const auto readOrRefuse = [name, read](const std::string& text) {
            try {
                read(text);
            } catch (const JsonError& error) {
                throw CLI::ValidationError(name, error.what());
            }
        };
        return app.add_option_function<std::string>(name, readOrRefuse, help);
    };
    add("--data", "The player's folder", [&](auto& text) { options.playerFolder = text; })->required();
    add("--prefs", "A JSON object of preferences to store first", [&](auto& text) {
        options.prefs = ReadJsonFile(text).Members();
    })->check(CLI::ExistingFile);
    add("--remote", "A JSON object of remote values", [&](auto& text) {
        options.remote = ReadJsonFile(text).Members();
    })->check(CLI::ExistingFile);
    add("--set", "The members of a set command, as JSON", [&](auto& text) { options.set = Json::Parse(text); });
    add("--now", "The local time at the start", [&](auto& text) {
        options.now = DateTime::Parse(text);
        if (!options.now)
            throw CLI::ValidationError("--now", "expected a time such as 2025-03-07T12:00:00");
    });
    app.add_option("--seed", options.start.seed, "Of the game's random numbers")->capture_default_str();
    app.add_option("--server", options.start.serverUrl, "An outside server for content and forms");
    app.add_option("--scene", options.start.scene, "The first scene")->capture_default_str();
    app.set_version_flag("--version", std::string(Application::Version()));
}

/// Takes standard output for the replies alone: whatever a library prints goes to standard error.
std::FILE* ClaimStandardOutput() {
    // Above the three standard ones, so that a closed standard error cannot hand its number to the replies.
    std::FILE* const replies = fdopen(fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3), "w");
    // With standard output closed, fcntl gives -1 and fdopen then gives null, so both failures end
    // here.
    if (replies == nullptr)
        throw std::runtime_error("There is no standard output for the replies.");
    // This fails when standard error is closed; stray prints then go to /dev/null.
    if (dup2(STDERR_FILENO, STDOUT_FILENO) < 0)
        dup2(open("/dev/null", O_WRONLY | O_CLOEXEC), STDOUT_FILENO);
    return replies;
}

bool Drive(const DriveOptions& options) {
    std::FILE* const replies = ClaimStandardOutput();
    Driver driver(options);
    // HasQuit is asked first, so that no further line is awaited after a quit.
    for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
        if (Trim(line).empty())
            continue;
        Print(replies, "{}\n", driver.Run(line).ToText());
        // The other side may wait for this reply before it sends more, so it must not linger in
        // the buffer.
        std::fflush(replies);
    }
    return driver.Quit();
}

} // namespace
} // namespace lanternook

int main(int argc, char** argv) try {
    using namespace lanternook;
    IgnoreBrokenPipes();
    DriveOptions options{.start = {.locale = Localization::SystemLocale()}};
    CLI::App app("Plays Lanternook without a window: one JSON command a line in, one reply a line out.");
    DescribeOptions(app, options);
    // Returns from main by itself on help, version or a bad option.
    CLI11_PARSE(app, argc, argv);
    return Drive(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    lanternook::Print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
