#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>

/// Work that would hold up a frame. It runs on a thread of its own, so it must own all that it touches.
namespace Background {

/// The program waits for unfinished work when it ends.
void Start(std::function<void()> work);

/// Dropping the result neither waits for the work nor stops it.
template <class Work>
auto Run(Work work) {
    const auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
    auto result = task->get_future();
    Start([task] { (*task)(); });
    return result;
}

template <class T>
bool IsDone(const std::future<T>& result) {
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace Background
