#pragma once

#include <cstdio>
#include <string>
#include <utility>

#include <fmt/format.h>

namespace lanternook {

/// Prints as `fmt::print` does, but what cannot be written, to an output that is closed or full, is lost rather than
/// thrown: a program that says why it stops, or how a run went, still ends as it meant to.
template <class... Args>
void Print(std::FILE* stream, fmt::format_string<Args...> pattern, Args&&... args) {
    const std::string text = fmt::format(pattern, std::forward<Args>(args)...);
    std::fwrite(text.data(), 1, text.size(), stream);
}

/// A write to a pipe or a socket whose reader has gone then fails as any other write does, rather than ending the
/// program: a launcher that closes its log ends nothing. Each program's main calls it first, before it has threads.
void IgnoreBrokenPipes();

} // namespace lanternook
