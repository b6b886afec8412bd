/*
 * Runs work on threads, keeping unfinished futures because destroying one would block.
 */
#include "engine/core/Background.h"

#include <vector>

void Background::Start(std::function<void()> work) {
    static std::vector<std::future<void>> running;
    std::erase_if(running, IsDone<void>);
    running.push_back(std::async(std::launch::async, std::move(work)));
}
