#include "files/plain_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include <fmt/format.h>

namespace lanternook {
namespace {

std::string LastError() {
    return std::generic_category().message(errno);
}

/// Closes the descriptor when it goes, unless it was let go.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_descriptor >= 0)
            close(_descriptor);
    }

    int Get() const { return _descriptor; }
    int Release() { return std::exchange(_descriptor, -1); }

private:
    int _descriptor;
};

} // namespace

int OpenPlainFile(const std::filesystem::path& path, int flags) {
    // Without O_NONBLOCK, opening a pipe waits for its other end, which may never come.
    Descriptor file(open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644));
    if (file.Get() < 0) {
        if (errno == ENOENT)
            return -1;
        throw UnreadableFile(LastError());
    }
    // What is opened is what counts: the name may have been given to something else in the meantime.
    struct stat status {};
    if (fstat(file.Get(), &status) != 0)
        throw UnreadableFile(LastError());
    const bool isWrittenOnly = (flags & O_ACCMODE) == O_WRONLY;
    if (!S_ISREG(status.st_mode) && !(isWrittenOnly && S_ISCHR(status.st_mode)))
        throw UnusableFile(S_ISDIR(status.st_mode) ? "it is a folder" : "it is not a plain file");
    if (fcntl(file.Get(), F_SETFL, fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK) != 0)
        throw UnreadableFile(LastError());
    return file.Release();
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

std::optional<std::string> ReadPlainFile(const std::filesystem::path& path, std::uintmax_t largest) {
    const Descriptor file(OpenPlainFile(path, O_RDONLY));
    if (file.Get() < 0)
        return std::nullopt;
    const auto tooLarge = [&] { return UnusableFile(fmt::format("it is larger than {} bytes", largest)); };
    struct stat status {};
    if (fstat(file.Get(), &status) != 0)
        throw UnreadableFile(LastError());
    if (static_cast<std::uintmax_t>(status.st_size) > largest)
        throw tooLarge();

    // The file may still be growing, so what is read is bounded too.
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = read(file.Get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw UnreadableFile(LastError());
        if (count == 0)
            return bytes;
        if (bytes.size() + static_cast<std::size_t>(count) > largest)
            throw tooLarge();
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

} // namespace lanternook
