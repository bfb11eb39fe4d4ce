// The data folder held by one running copy of the game: made, checked for writes, and locked (an
// advisory lock on a file in it) for as long as this object lives, so that a second copy stops.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

class DataFolderLock {
public:
    // The lock file's name inside the data folder; it holds the owner's process id.
    static constexpr const char* FileName = "stealth.lock";

    // Makes the folder if needed and takes its lock. None, with `error` set to a message for the
    // player, when the folder cannot be made or written, or another process holds it; the folder is
    // then left as it was, apart from a lock file made when none was there.
    static std::unique_ptr<DataFolderLock> Acquire(const std::filesystem::path& folder, std::string& error);

    explicit DataFolderLock(int fd) : fd_(fd) {}
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int fd_;
};
