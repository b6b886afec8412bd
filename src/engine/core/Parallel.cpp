#include "engine/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include <unistd.h>

namespace {

// A frame's loops are short and the renderer's own threads wait for the main one meanwhile: a few helpers pay, more
// only crowd the machine.
constexpr int kMostHelpers = 5;
constexpr size_t kRunsAThread = 4;

class Helpers {
public:
    // Never destroyed: the threads outlive any static. A process made by fork has none of its parent's threads, and
    // so gets helpers of its own.
    static Helpers& Shared() {
        static Helpers* helpers = nullptr;
        static pid_t owner = 0;
        if (!helpers || owner != getpid()) {
            helpers = new Helpers;
            owner = getpid();
        }
        return *helpers;
    }

    int Count() const { return m_Count; }

    void Run(int parts, const std::function<void(int)>& work) {
        // One loop at a time: another thread's, or one within the work, runs on its own thread alone.
        if (m_Count == 0 || parts <= 1 || m_IsRunning.exchange(true)) {
            for (int part = 0; part < parts; ++part) work(part);
            return;
        }
        uint32_t round = 0;
        {
            const std::lock_guard lock(m_Mutex);
            m_Work = &work;
            m_Parts = parts;
            round = ++m_Round;
            m_Left.store(parts);
            m_Ticket.store(uint64_t(round) << 32);
        }
        m_Wake.notify_all();
        TakeParts(round, work, parts);
        // Only until every part is done: a helper that the system has not woken yet would only find none left.
        std::unique_lock lock(m_Mutex);
        m_Done.wait(lock, [this] { return m_Left.load() == 0; });
        m_IsRunning = false;
    }

private:
    Helpers() : m_Count(std::clamp(int(std::thread::hardware_concurrency()) - 1, 0, kMostHelpers)) {
        for (int i = 0; i < m_Count; ++i) std::thread([this] { Help(); }).detach();
    }

    // A part is taken by raising the ticket of its round, so that a helper late for a round takes nothing of the next.
    void TakeParts(uint32_t round, const std::function<void(int)>& work, int parts) {
        for (uint64_t ticket = m_Ticket.load();;) {
            const auto part = int(uint32_t(ticket));
            if (uint32_t(ticket >> 32) != round || part >= parts) return;
            if (!m_Ticket.compare_exchange_weak(ticket, ticket + 1)) continue;
            work(part);
            if (m_Left.fetch_sub(1) == 1) {
                const std::lock_guard lock(m_Mutex);
                m_Done.notify_one();
            }
            ticket = m_Ticket.load();
        }
    }

    [[noreturn]] void Help() {
        uint32_t seen = 0;
        for (;;) {
            std::unique_lock lock(m_Mutex);
            m_Wake.wait(lock, [&] { return m_Round != seen; });
            seen = m_Round;
            // Alive until the round's parts are all done, which cannot happen before this helper's part is.
            const std::function<void(int)>& work = *m_Work;
            const int parts = m_Parts;
            lock.unlock();
            TakeParts(seen, work, parts);
        }
    }

    const int m_Count;
    std::mutex m_Mutex;
    std::condition_variable m_Wake, m_Done;
    const std::function<void(int)>* m_Work = nullptr;
    int m_Parts = 0;
    uint32_t m_Round = 0;
    std::atomic<uint64_t> m_Ticket{0};
    std::atomic<int> m_Left{0};
    std::atomic<bool> m_IsRunning{false};
};

}  // namespace

int Parallel::Threads() { return Helpers::Shared().Count() + 1; }

int Parallel::RunsFor(size_t count, size_t shortestRun) {
    return int(std::clamp<size_t>(count / shortestRun, 1, kRunsAThread * size_t(Threads())));
}

void Parallel::Run(int parts, const std::function<void(int)>& work) { Helpers::Shared().Run(parts, work); }
