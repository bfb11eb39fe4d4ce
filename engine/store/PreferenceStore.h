// The engine's older preference store: values change in memory and reach the file on Save().
#pragma once

#include "engine/store/KeyValueFile.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore {
public:
    static constexpr std::string_view DefaultFileName = "preferences.json";

    // Reads the file in `folder` once; a damaged one is moved aside and logged, the store starts empty.
    explicit PreferenceStore(std::filesystem::path folder, std::string_view fileName = DefaultFileName);

    bool HasKey(std::string_view key) const;
    // Each getter gives `defaultValue` when the key is absent or holds another type.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every value atomically; false (logged) when the file could not be written.
    bool Save();

    const std::filesystem::path& FilePath() const { return file_.Path(); }

private:
    KeyValueFile file_;
};

} // namespace engine
