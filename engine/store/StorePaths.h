// Where the game keeps its files on this machine.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

class StorePaths {
public:
    // $XDG_DATA_HOME/<gameFolder>, else ~/.local/share/<gameFolder>, else ./<gameFolder>.
    static std::filesystem::path DefaultDataFolder(std::string_view gameFolder);
    // $XDG_CONFIG_HOME/<gameFolder>, else ~/.config/<gameFolder>, else ./<gameFolder>.
    static std::filesystem::path DefaultConfigFolder(std::string_view gameFolder);
};

} // namespace engine
