/*
 * Syncs one file to the device from a single worker thread; the gap between requested_ and synced_
 * is the work owed. Request widens the gap and wakes Run, which closes it, and Flush waits until
 * the two meet. The mutex is released during the sync itself, so Request does not wait for the
 * disk.
 */
#include "engine/store/BackgroundSync.h"

namespace engine {

BackgroundSync::BackgroundSync(std::filesystem::path file, FileSync sync) : file_(std::move(file)), sync_(sync) {}

BackgroundSync::~BackgroundSync() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    if (worker_.joinable()) worker_.join();
}

void BackgroundSync::Request() {
    {
        std::lock_guard lock(mutex_);
        ++requested_;
        if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void BackgroundSync::Flush() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return synced_ == requested_; });
}

bool BackgroundSync::TakeFailure() {
    std::lock_guard lock(mutex_);
    const bool failed = failed_;
    failed_ = false;
    return failed;
}

void BackgroundSync::SetSync(FileSync sync) {
    std::lock_guard lock(mutex_);
    sync_ = sync;
}

void BackgroundSync::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || synced_ != requested_; });
        if (synced_ == requested_) return; // stopping with nothing owed
        // Every request up to here is served by one sync of the file as it stands now.
        const uint64_t serving = requested_;
        const FileSync sync = sync_;
        lock.unlock();
        const bool ok = AtomicFile::Sync(file_, sync);
        lock.lock();
        failed_ = failed_ || !ok;
        // Requests made during the sync stay owed: if requested_ went from 1 to 4 meanwhile,
        // synced_ becomes 1 and one more sync serves the other three. A failed sync counts as run
        // too, so Flush cannot hang on it.
        synced_ = serving;
        done_.notify_all();
    }
}

} // namespace engine
