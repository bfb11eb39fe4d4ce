// A test's own data folder for the game data: its save and preference stores in <folder>/save and its
// designer tables, named table by table, read from <folder>/tables.json.
#pragma once

#include "engine/store/PreferenceStore.h"
#include "engine/store/SaveStore.h"
#include "game/data/GameDataManager.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace game_test {

// Designer tables by name ("Tarnwick.TableAlly"), each its rows as a JSON object keyed by index.
using TableSet = std::map<std::string, std::string>;

// The tables as the text of one tables file.
inline std::string TablesJson(const TableSet& tables) {
    std::string json = "{";
    for (const auto& [name, rows] : tables)
        json += (json.size() > 1 ? ",\n\"" : "\"") + name + "\": " + rows;
    return json + "}";
}

// Weapons by type: katana 1.5 m every 0.5 s, pistol 6 m / 0.4 s, rifle 8 m / 0.3 s, both rockets
// 10 m / 1 s.
inline const char* WeaponReachRows = R"({
  "1": {"WEAPON_INDEX": 1, "ATK_DIST": 1.5, "ATK_DELAY": 0.5},
  "2": {"WEAPON_INDEX": 2, "ATK_DIST": 6, "ATK_DELAY": 0.4},
  "3": {"WEAPON_INDEX": 3, "ATK_DIST": 8, "ATK_DELAY": 0.3},
  "4": {"WEAPON_INDEX": 4, "ATK_DIST": 10, "ATK_DELAY": 1},
  "5": {"WEAPON_INDEX": 5, "ATK_DIST": 10, "ATK_DELAY": 1}})";

struct DataStores {
    std::shared_ptr<engine::SaveStore> Save;
    std::shared_ptr<engine::PreferenceStore> Preferences;
};

// The game data's stores in the folder and its tables read from `tables` (empty: the file the build
// generated).
inline DataStores BindDataFolder(const std::filesystem::path& folder, const std::filesystem::path& tables) {
    DataStores stores{std::make_shared<engine::SaveStore>(folder / "save", engine::SaveStore::DefaultFileName,
                                                          engine::FileSync::None),
                      std::make_shared<engine::PreferenceStore>(folder / "save")};
    GameDataManager::SetSaveStore(stores.Save);
    GameDataManager::SetPreferenceStore(stores.Preferences);
    GameDataManager::SetTableDataPath(tables);
    return stores;
}

// The game data's stores and tables in the folder (the tables file written or not); the save store.
inline std::shared_ptr<engine::SaveStore> BindDataFolder(const std::filesystem::path& folder) {
    return BindDataFolder(folder, folder / "tables.json").Save;
}

// The game data back on no stores and no tables.
inline void UnbindDataFolder() {
    GameDataManager::SetSaveStore(nullptr);
    GameDataManager::SetPreferenceStore(nullptr);
    GameDataManager::SetTableDataPath({});
}

} // namespace game_test
