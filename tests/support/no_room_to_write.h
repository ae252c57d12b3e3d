#pragma once

#include <csignal>
#include <sys/resource.h>

namespace lanternook {

/// Stands in for a full disk: no file takes a write while it lives.
class NoRoomToWrite {
public:
    NoRoomToWrite() {
        getrlimit(RLIMIT_FSIZE, &_usual);
        const rlimit none{0, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoRoomToWrite() {
        setrlimit(RLIMIT_FSIZE, &_usual);
        std::signal(SIGXFSZ, _handler);
    }
    NoRoomToWrite(const NoRoomToWrite&) = delete;
    NoRoomToWrite& operator=(const NoRoomToWrite&) = delete;

private:
    rlimit _usual{};
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

} // namespace lanternook
