/*
 * Looks up a text setting, first in the environment and then in a JSON file, and builds the
 * default place of that file under the user's config folder. The first non-empty text found wins;
 * otherwise the caller gets no value.
 */
#include "engine/services/SecretSettings.h"

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/StorePaths.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace engine {

std::optional<std::string> SecretSettings::Read(std::string_view name, std::string_view envVariable,
                                                const std::filesystem::path& file) {
    if (!envVariable.empty()) {
        // A string_view need not end in a null character, which getenv requires, hence the
        // temporary string.
        const char* value = std::getenv(std::string(envVariable).c_str());
        if (value && value[0] != '\0') return std::string(value);
    }
    bool missing = false;
    if (auto text = AtomicFile::Read(file, missing)) {
        // With exceptions turned off, bad JSON gives a discarded value, which is not an object and
        // so ends in the error below.
        const auto root = nlohmann::json::parse(*text, nullptr, false);
        if (root.is_object()) {
            auto it = root.find(name);
            if (it != root.end() && it->is_string() && !it->get_ref<const std::string&>().empty())
                return it->get<std::string>();
        } else {
            // The parser's message could quote the file's content, so only the file is named.
            Log::Error("The settings file {} is not a JSON object", file.string());
        }
    }
    Log::Warning("The setting {} is not set (environment {} or {})", name, envVariable, file.string());
    return std::nullopt;
}

std::filesystem::path SecretSettings::DefaultFile(std::string_view gameFolder) {
    return StorePaths::DefaultConfigFolder(gameFolder) / "secrets.json";
}

} // namespace engine
