/*
 * Reads whole files and replaces them by filling a temporary file and then renaming or swapping it
 * into place. Write starts from an emptied temporary file and can sync it; Replace overwrites a
 * standing one and exchanges the two names. Both finish in CloseAndPlace, which removes the
 * temporary file when a step fails. Causes of failure travel in errno, so it has to be read before
 * another call can change it. The temporary file and the target must share a file system, since a
 * rename cannot cross from one to another.
 */
#include "engine/store/AtomicFile.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

std::string ErrnoText() {
    return std::strerror(errno);
}

// One write may take only part of the bytes: if 4 of 10 are taken, p moves on by 4 and 6 are left.
// A call interrupted by a signal before it wrote anything is simply repeated.
bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Anything but a file in the temporary file's place (a folder, a link) would fail every later write.
void ClearTempPlace(const std::filesystem::path& temp) {
    std::error_code ec;
    // The status is that of the entry itself and not of a link's target, so a dangling link is
    // noticed as well.
    const auto status = std::filesystem::symlink_status(temp, ec);
    if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        const std::filesystem::path aside = AtomicFile::MoveAside(temp);
        if (!aside.empty())
            Log::Warning("{} stood in the way of writes; moved aside to {}", temp.string(), aside.string());
    }
}

// Overwrites from offset 0 and only then cuts the file to length: 50 new bytes over 80 old ones
// leave a tail of 30 that ftruncate removes.
bool WriteAllAt0(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
}

// Closes the written temporary file and puts it in place (`place` renames or swaps it); on any failure
// logs it, removes the temporary file and gives false, the file at `path` untouched.
template <typename Place>
bool CloseAndPlace(int fd, bool written, const std::filesystem::path& path, const std::filesystem::path& temp,
                   Place place) {
    bool ok = written;
    // The text is taken before close, which could overwrite the errno left by the failed write or
    // sync.
    std::string failure = ok ? std::string() : ErrnoText();
    // Close may report a delayed write error, so the file is put in place only after it succeeds;
    // an earlier failure keeps its own text.
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = ErrnoText();
    }
    if (ok && !place()) {
        ok = false;
        failure = ErrnoText();
    }
    if (!ok) {
        Log::Error("Cannot write {}: {}", path.string(), failure);
        ::unlink(temp.c_str());
    }
    return ok;
}

} // namespace

std::filesystem::path AtomicFile::TempPathFor(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    return temp;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, FileSync sync) {
    const std::filesystem::path temp = TempPathFor(path);
    ClearTempPlace(temp);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Cannot write {}: {}", temp.string(), ErrnoText());
        return false;
    }
    bool written = WriteAll(fd, bytes);
    // The data is synced before the rename. In the other order a power loss could leave the new
    // name pointing at content that never reached the device.
    if (written && sync != FileSync::None) written = ::fdatasync(fd) == 0;
    if (!CloseAndPlace(fd, written, path, temp, [&] { return ::rename(temp.c_str(), path.c_str()) == 0; }))
        return false;
    // The new content is already in place here, so a failed folder sync is a warning and the write
    // still counts as done.
    if (sync == FileSync::DataAndFolder && !SyncFolder(path.parent_path()))
        Log::Warning("Cannot sync the folder of {}: {}", path.string(), ErrnoText());
    return true;
}

bool AtomicFile::Replace(const std::filesystem::path& path, const std::filesystem::path& temp,
                         std::string_view bytes) {
    // No O_TRUNC: emptying a file makes the file system flush it at its next rename. O_NONBLOCK only keeps
    // a FIFO in the temporary file's place from blocking the open.
    constexpr int Flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(temp.c_str(), Flags, 0644);
    // A folder fails this open, and so does a link because of O_NOFOLLOW; the second try comes
    // after such an entry has been moved aside.
    if (fd < 0) {
        ClearTempPlace(temp);
        fd = ::open(temp.c_str(), Flags, 0644);
    }
    if (fd < 0) {
        Log::Error("Cannot write {}: {}", temp.string(), ErrnoText());
        return false;
    }
    return CloseAndPlace(fd, WriteAllAt0(fd, bytes), path, temp, [&] {
        // The first save finds no target, gets ENOENT and renames, which uses up the temporary
        // file. The second creates a new one and swaps, and from then on both files exist and are
        // reused.
        if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) return true;
        // No file to swap with yet, or a file system that cannot swap: a plain rename is as atomic.
        const bool canRename = errno == ENOENT || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP;
        return canRename && ::rename(temp.c_str(), path.c_str()) == 0;
    });
}

bool AtomicFile::Sync(const std::filesystem::path& path, FileSync sync) {
    if (sync == FileSync::None) return true;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fdatasync(fd) == 0;
    // Kept across close so that the caller sees the errno of the sync.
    const int failure = errno;
    ::close(fd);
    errno = failure;
    if (ok && sync == FileSync::DataAndFolder) ok = SyncFolder(path.parent_path());
    return ok;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path, bool& missing) {
    std::error_code ec;
    // When the check itself fails, `missing` stays false: a file that cannot be examined counts as
    // unreadable, not as absent.
    missing = !std::filesystem::exists(path, ec) && !ec;
    if (missing || !std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on `text` alone, so it comes back as an empty string and not
    // as a failure.
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

std::filesystem::path AtomicFile::MoveAside(const std::filesystem::path& path) {
    const LocalDate now = Clock::Now();
    const std::string stamp = fmt::format(".corrupt-{:04}{:02}{:02}-{:02}{:02}{:02}", now.Year, now.Month,
                                          now.Day, now.Hour, now.Minute, now.Second);
    for (int n = 0; n < 100; ++n) {
        std::filesystem::path target = path;
        target += n == 0 ? stamp : fmt::format("{}-{}", stamp, n);
        std::error_code ec;
        // A rename would silently replace an earlier copy made in the same second, so taken names
        // are skipped: the plain stamp first, then "-1" up to "-99".
        if (std::filesystem::exists(target, ec)) continue;
        std::filesystem::rename(path, target, ec);
        if (!ec) return target;
        Log::Error("Cannot move {} aside: {}", path.string(), ec.message());
        return {};
    }
    Log::Error("Cannot move {} aside: too many damaged copies", path.string());
    return {};
}

bool AtomicFile::EnsureFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // A folder that already exists is no error, which is why `ec` is tested and not the return
    // value.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        Log::Error("Cannot create the folder {}: {}", folder.string(), ec.message());
        return false;
    }
    return true;
}

} // namespace engine
