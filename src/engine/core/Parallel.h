#pragma once

#include <cstddef>
#include <functional>

/// A few helper threads that share a loop with the main thread, for work that would otherwise hold up a frame. The
/// work must read only what nobody changes meanwhile, and write only what belongs to its own part.
namespace Parallel {

/// How many threads share a loop: the caller and its helpers.
int Threads();

/// How many runs to cut `count` items into: none shorter than `shortestRun` while there are enough, and a few for
/// each thread, so that a run that meets the slower items holds up no other.
int RunsFor(size_t count, size_t shortestRun);

/// Runs `work(part)` for every part below `parts`, each once, on this thread and the helpers, and returns when all
/// are done. While the helpers are busy, another loop runs on its caller's thread alone.
void Run(int parts, const std::function<void(int part)>& work);

}  // namespace Parallel
