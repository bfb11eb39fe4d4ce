// The folder an engine keeps the player's files in (the save stores). The application sets the user's
// data folder (StorePaths::DefaultDataFolder); an engine that is never told, as in a test, gets a fresh
// temporary folder of its own, removed with the engine, so nothing reaches the user's files by default.
#pragma once

#include "engine/scene/EngineSystem.h"

#include <filesystem>

namespace engine {

class DataFolder : public EngineSystem {
public:
    // The current engine's setting (made on first use).
    static DataFolder& Instance();

    DataFolder() = default;
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder() override;

    // The folder set, or this engine's temporary folder (made on the first call).
    const std::filesystem::path& Path();
    // Sets the folder for stores opened from now on; a temporary folder made before is removed.
    void SetPath(std::filesystem::path folder);
    bool IsTemporary() const { return temporary_; }

private:
    void RemoveTemporary();

    std::filesystem::path path_;
    bool temporary_ = false;
};

} // namespace engine
