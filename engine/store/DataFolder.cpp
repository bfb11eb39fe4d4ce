/*
 * Settles the data folder on first use: Path returns the one given to SetPath or else makes a
 * temporary one and remembers it. Only a folder made here sets temporary_, and only such a folder
 * is deleted.
 */
#include "engine/store/DataFolder.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {

DataFolder& DataFolder::Instance() {
    return Engine::Instance().GetOrAddSystem<DataFolder>();
}

DataFolder::~DataFolder() {
    RemoveTemporary();
}

const std::filesystem::path& DataFolder::Path() {
    if (!path_.empty()) return path_;
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "stealth-data-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so `pattern` then holds the real path.
    if (::mkdtemp(pattern.data()) == nullptr) {
        // Still never the user's folder: a store there fails its writes and says so.
        Log::Error("Cannot make a temporary data folder {}: {}", pattern, std::strerror(errno));
        pattern = (std::filesystem::temp_directory_path(ec) / "stealth-data-unavailable").string();
    } else {
        temporary_ = true;
    }
    path_ = pattern;
    return path_;
}

void DataFolder::SetPath(std::filesystem::path folder) {
    // Has to come before path_ changes, because it deletes whatever path_ names while temporary_
    // is set.
    RemoveTemporary();
    path_ = std::move(folder);
}

void DataFolder::RemoveTemporary() {
    if (!temporary_) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    temporary_ = false;
    path_.clear();
}

} // namespace engine
