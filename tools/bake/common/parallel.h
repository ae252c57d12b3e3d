#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Calls `work` with each index below `count`, on up to `threads` threads. If a call throws, no further one is started
/// and the error is thrown from here.
void ParallelFor(std::size_t count, int threads, const std::function<void(std::size_t)>& work);

} // namespace bake
