// Whole-file reads and crash-safe whole-file writes (temporary file, then rename over the old one).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// How far a write is pushed towards the device before the call returns.
enum class FileSync {
    None,         // data in the kernel's cache: survives a crash of the game, not a power loss
    Data,         // the new file's data is on the device before it replaces the old one
    DataAndFolder // also the folder entry, so the rename itself survives a power loss
};

class AtomicFile {
public:
    // Writes `bytes` to `path` so that the file holds either the old or the new content, never a mix:
    // the data goes to `path` + ".tmp" first and is then renamed over `path`. Logs and returns false on
    // failure, leaving the old file untouched.
    static bool Write(const std::filesystem::path& path, std::string_view bytes, FileSync sync);
    // The same for a file rewritten often, with no sync: the temporary file is overwritten in place and
    // then swapped with `path` in one step, so that no file is created or freed per write (on a journalling
    // file system a tenth of the cost of a create and rename). `temp` is left holding the state before,
    // for the next write to reuse. A write that succeeds allocates nothing.
    static bool Replace(const std::filesystem::path& path, const std::filesystem::path& temp, std::string_view bytes);

    // Pushes the file's current content (and, for DataAndFolder, its folder entry) to the device; false
    // with errno set when it could not. Logs nothing, so that any thread may call it.
    static bool Sync(const std::filesystem::path& path, FileSync sync);

    // The whole file, or none when it is absent (`missing` set) or cannot be read (`missing` clear).
    static std::optional<std::string> Read(const std::filesystem::path& path, bool& missing);

    // Renames a damaged file out of the way ("<name>.corrupt-<date>[-n]") so a fresh one can start.
    // Returns the new path, or an empty path when even that failed (logged).
    static std::filesystem::path MoveAside(const std::filesystem::path& path);

    // The temporary file a write goes through first.
    static std::filesystem::path TempPathFor(const std::filesystem::path& path);

    // Makes the folder (and its parents); logs and returns false when it cannot.
    static bool EnsureFolder(const std::filesystem::path& folder);
};

} // namespace engine
