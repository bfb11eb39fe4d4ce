// Pushes a file's latest content to the device on a worker thread, so that a save costs its caller the
// write and the rename only (enough to survive a crash of the game) and never a wait for the disk.
#pragma once

#include "engine/store/AtomicFile.h"

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>

namespace engine {

class BackgroundSync {
public:
    BackgroundSync(std::filesystem::path file, FileSync sync);
    // Runs the sync still owed, then stops the worker.
    ~BackgroundSync();
    BackgroundSync(const BackgroundSync&) = delete;
    BackgroundSync& operator=(const BackgroundSync&) = delete;

    // Asks for a sync of the file as it now stands; returns at once. The worker starts on the first call.
    void Request();
    // Waits until every sync requested so far has run.
    void Flush();
    // Whether a sync failed since the last call (the worker cannot log; the caller does).
    bool TakeFailure();

    void SetSync(FileSync sync);

private:
    void Run();

    const std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    FileSync sync_;
    uint64_t requested_ = 0;
    uint64_t synced_ = 0;
    bool failed_ = false;
    bool stop_ = false;
    std::thread worker_;
};

} // namespace engine
