#include "engine/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <unistd.h>

namespace {

// A frame's loops are short and the renderer's own threads wait for the main one meanwhile: a few helpers pay, more
// only crowd the machine.
constexpr int kMostHelpers = 5;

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
        {
            const std::lock_guard lock(m_Mutex);
            m_Work = &work;
            m_Parts = parts;
            m_Next.store(0, std::memory_order_relaxed);
            m_Busy = m_Count;
            ++m_Round;
        }
        m_Wake.notify_all();
        TakeParts(work, parts);
        // Every helper has looked at the work before the next may come.
        std::unique_lock lock(m_Mutex);
        m_Done.wait(lock, [this] { return m_Busy == 0; });
        m_Work = nullptr;
        m_IsRunning = false;
    }

private:
    Helpers() : m_Count(std::clamp(int(std::thread::hardware_concurrency()) - 1, 0, kMostHelpers)) {
        for (int i = 0; i < m_Count; ++i) std::thread([this] { Help(); }).detach();
    }

    void TakeParts(const std::function<void(int)>& work, int parts) {
        for (int part; (part = m_Next.fetch_add(1, std::memory_order_relaxed)) < parts;) work(part);
    }

    [[noreturn]] void Help() {
        unsigned seen = 0;
        for (;;) {
            std::unique_lock lock(m_Mutex);
            m_Wake.wait(lock, [&] { return m_Round != seen; });
            seen = m_Round;
            const std::function<void(int)>& work = *m_Work;
            const int parts = m_Parts;
            lock.unlock();
            TakeParts(work, parts);
            lock.lock();
            if (--m_Busy == 0) m_Done.notify_one();
        }
    }

    const int m_Count;
    std::mutex m_Mutex;
    std::condition_variable m_Wake, m_Done;
    const std::function<void(int)>* m_Work = nullptr;
    int m_Parts = 0;
    int m_Busy = 0;
    unsigned m_Round = 0;
    std::atomic<int> m_Next{0};
    std::atomic<bool> m_IsRunning{false};
};

}  // namespace

int Parallel::Threads() { return Helpers::Shared().Count() + 1; }

void Parallel::Run(int parts, const std::function<void(int)>& work) { Helpers::Shared().Run(parts, work); }
