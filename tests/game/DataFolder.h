// A test's own data folder for the game data: its save and preference stores in <folder>/save and its
// designer tables read from <folder>/tables.json.
#pragma once

#include "engine/store/PreferenceStore.h"
#include "engine/store/SaveStore.h"
#include "game/data/GameDataManager.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace game_test {

// A new empty folder under the system's temporary folder, its name the prefix and a number unique to
// this run of the tests.
inline std::filesystem::path FreshFolder(const std::string& prefix) {
    static std::atomic<int> counter{0};
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         (prefix + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// The game data's stores and tables in the folder (the tables file written or not); the save store.
inline std::shared_ptr<engine::SaveStore> BindDataFolder(const std::filesystem::path& folder) {
    auto save = std::make_shared<engine::SaveStore>(folder / "save", engine::SaveStore::DefaultFileName,
                                                    engine::FileSync::None);
    GameDataManager::SetSaveStore(save);
    GameDataManager::SetPreferenceStore(std::make_shared<engine::PreferenceStore>(folder / "save"));
    GameDataManager::SetTableDataPath(folder / "tables.json");
    return save;
}

// The game data back on no stores and no tables.
inline void UnbindDataFolder() {
    GameDataManager::SetSaveStore(nullptr);
    GameDataManager::SetPreferenceStore(nullptr);
    GameDataManager::SetTableDataPath({});
}

} // namespace game_test
