/*
 * Sets the signal's handling for the whole process; programs it executes inherit it.
 */
#include "files/print.h"

#include <csignal>

namespace lanternook {

void IgnoreBrokenPipes() {
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace lanternook
