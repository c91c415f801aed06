/*
 * Keeps a mutex-guarded list of callbacks that Drain runs in posting order.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <vector>

namespace Engine {
namespace {
std::mutex& QueueMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> q;
    return q;
}
} // namespace

void MainThread::Post(std::function<void()> work) {
    std::lock_guard lock(QueueMutex());
    Queue().push_back(std::move(work));
}

size_t MainThread::PendingCount() {
    std::lock_guard lock(QueueMutex());
    return Queue().size();
}

void MainThread::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(QueueMutex());
        // Swapping empties the queue in one step, so the work runs outside the lock and may call
        // Post itself without deadlock; what it posts lands in the emptied queue.
        batch.swap(Queue());
    }
    for (auto& work : batch) work();
}

void MainThread::Clear() {
    std::lock_guard lock(QueueMutex());
    Queue().clear();
}

} // namespace Engine
