/*
 * Claims a data folder for one process, and turns each refusal into a message for the player. The
 * steps run in a fixed order: make the folder, open the lock file, take the flock, write the
 * process id, then probe that new files can be made. The open descriptor is the lock itself, so
 * closing it in the destructor gives the folder up, while the lock file stays behind.
 */
#include "app/DataFolderLock.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace {

std::string CannotWrite(const std::filesystem::path& folder, const char* reason) {
    return fmt::format("The data folder {} cannot be written ({}), so no progress could be saved; make it "
                       "writable or choose another with --data-dir DIR.",
                       folder.string(), reason);
}

// The process id the holder wrote, or "" when the file holds none yet.
std::string HolderOf(int fd) {
    // One byte is held back from the read, so the text stays zero-terminated for atoi; "4321\n"
    // gives "4321", and text without a leading number gives "".
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return {};
    const int pid = std::atoi(text);
    return pid > 0 ? std::to_string(pid) : std::string();
}

// Makes and removes a file, as every save does with its temporary file.
bool CanMakeFiles(const std::filesystem::path& folder) {
    std::string probe = (folder / ".write-test-XXXXXX").string();
    // mkstemp fills in the X's inside probe itself, so the unlink below names the file really
    // made.
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return false;
    ::close(fd);
    return ::unlink(probe.c_str()) == 0;
}

} // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder,
                                                        std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // A separate code, so that these checks do not overwrite the reason create_directories left in
    // ec for the message.
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored)) {
        error =
            std::filesystem::exists(folder, ignored)
                ? fmt::format("The data folder {} is not a folder; choose another with --data-dir DIR.",
                              folder.string())
                : fmt::format("The data folder {} cannot be made ({}); choose another with --data-dir DIR.",
                              folder.string(), ec ? ec.message() : std::string("unknown reason"));
        return nullptr;
    }
    const std::filesystem::path file = folder / FileName;
    // Close-on-exec: a child process (a link opened in the browser) must not keep the lock after exit.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = CannotWrite(folder, std::strerror(errno));
        return nullptr;
    }
    // Owns fd from here on, so each early return below closes it.
    auto lock = std::make_unique<DataFolderLock>(fd);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            const std::string holder = HolderOf(fd);
            error =
                fmt::format("Another copy of the game{} is using the data folder {}; close it first, or "
                            "give this one another folder with --data-dir DIR.",
                            holder.empty() ? std::string() : " (process " + holder + ")", folder.string());
            return nullptr;
        }
        // A file system without locks still saves; only the guard against a second copy is lost.
        std::fprintf(stderr, "The data folder %s cannot be locked (%s); do not start a second copy on it.\n",
                     folder.c_str(), std::strerror(errno));
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Done only after the lock attempt: a second copy turned away above must still find the
    // holder's id in the file.
    if (::ftruncate(fd, 0) != 0 ||
        ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
        error = CannotWrite(folder, std::strerror(errno));
        return nullptr;
    }
    // Opening an existing lock file proves nothing about creating new ones, which a folder can
    // refuse separately.
    if (!CanMakeFiles(folder)) {
        error = CannotWrite(folder, std::strerror(errno));
        return nullptr;
    }
    return lock;
}

DataFolderLock::~DataFolderLock() {
    ::close(fd_);
}
