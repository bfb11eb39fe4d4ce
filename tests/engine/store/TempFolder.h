// A fresh folder under the system's temporary folder, removed with everything in it at the end.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace engine::testing {

// Owns the folder on disk for its lifetime. Copying is disabled because the destructor of either
// copy would delete the folder under the other.
class TempFolder {
public:
    TempFolder() {
        std::random_device seed;
        // A random suffix keeps test processes that run at the same time out of each other's
        // folders.
        path_ = std::filesystem::temp_directory_path() / ("stealth-store-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The error_code overloads keep a failed cleanup from throwing out of the destructor.
        // Owner rights are added back first, since a folder without them could not be emptied.
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    void Write(std::string_view name, std::string_view bytes) const {
        // Binary mode stores the bytes exactly, without newline translation, and an existing file
        // is replaced.
        std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string Read(std::string_view name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        // A file that cannot be opened reads as an empty string.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Names of the entries in the folder that start with `prefix`.
    int CountStartingWith(std::string_view prefix) const {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(path_))
            if (e.path().filename().string().starts_with(prefix)) ++n;
        return n;
    }

private:
    std::filesystem::path path_;
};

} // namespace engine::testing
