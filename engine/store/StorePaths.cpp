/*
 * Builds the per-user folder paths from environment variables, taking the first usable one; it
 * only composes paths and creates nothing.
 */
#include "engine/store/StorePaths.h"

#include <cstdlib>

namespace engine {
namespace {

// The game name must be relative, since joining an absolute path discards the left side. An unset
// or empty variable falls through to the next choice.
std::filesystem::path UserFolder(const char* xdgVariable, const char* homeRelative, std::string_view game) {
    // The XDG rules ignore relative paths in these variables.
    if (const char* xdg = std::getenv(xdgVariable); xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / game;
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return std::filesystem::path(home) / homeRelative / game;
    return std::filesystem::path(".") / game;
}

} // namespace

std::filesystem::path StorePaths::DefaultDataFolder(std::string_view gameFolder) {
    return UserFolder("XDG_DATA_HOME", ".local/share", gameFolder);
}

std::filesystem::path StorePaths::DefaultConfigFolder(std::string_view gameFolder) {
    return UserFolder("XDG_CONFIG_HOME", ".config", gameFolder);
}

} // namespace engine
