#include "server/served_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include <fmt/format.h>

namespace lanternook {
namespace {

/// Closes the descriptor when it goes.
struct Descriptor {
    explicit Descriptor(int opened) : number(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0)
            close(number);
    }

    int number;
};

} // namespace

std::optional<std::string> ReadServedFile(const std::filesystem::path& path, std::uintmax_t largest) {
    const auto cannot = [&](std::string_view why) {
        return std::runtime_error(fmt::format("{} cannot be read: {}", path.string(), why));
    };
    // Without O_NONBLOCK, opening a pipe waits for its other end, which may never come.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.number < 0 && errno == ENOENT)
        return std::nullopt;
    if (file.number < 0)
        throw cannot(std::generic_category().message(errno));
    struct stat status {};
    if (fstat(file.number, &status) != 0 || !S_ISREG(status.st_mode))
        throw cannot("it is not a plain file");
    if (static_cast<std::uintmax_t>(status.st_size) > largest)
        throw cannot(fmt::format("it is larger than {} bytes", largest));

    // It may still be growing, so what is read is bounded too.
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = read(file.number, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw cannot(std::generic_category().message(errno));
        if (count == 0)
            return bytes;
        if (bytes.size() + static_cast<std::size_t>(count) > largest)
            throw cannot(fmt::format("it is larger than {} bytes", largest));
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

} // namespace lanternook
