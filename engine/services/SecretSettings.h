// Deployment secrets (the ad network key, the attribution key): read from the environment or from a
// settings file outside the repository, never built in and never logged.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SecretSettings {
public:
    // The environment variable `envVariable` when set and not empty, else the text under `name` in the
    // JSON object of `file`; none when neither has it (logged by name only).
    static std::optional<std::string> Read(std::string_view name, std::string_view envVariable,
                                           const std::filesystem::path& file);
    // <config folder of the user>/<gameFolder>/secrets.json
    static std::filesystem::path DefaultFile(std::string_view gameFolder);
};

} // namespace engine
