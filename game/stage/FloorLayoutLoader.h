// Reads and writes floor layout files: one JSON file per floor, "F<n>.json" in the layout folder,
// holding a FloorConfigData with its field names. Every value is checked; a bad value is logged and
// its record skipped, and a floor that cannot be played (unreadable, or without a Green door button)
// is logged and not loaded.
#pragma once

#include "game/stage/FloorConfigData.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ResourceManager;

class FloorLayoutLoader {
public:
    // The folder the build points at (the repository's assets/floors).
    static std::filesystem::path DefaultFolder();
    // The file of floor n: the folder and the number only.
    static std::filesystem::path FloorFile(const std::filesystem::path& folder, int floor);

    // Floor n from its file, or none (logged) when it is missing or unplayable.
    static std::optional<FloorConfigData> Load(const std::filesystem::path& folder, int floor);
    // A layout from JSON text; `source` names it in the log.
    static std::optional<FloorConfigData> Parse(std::string_view text, std::string_view source);
    // Every floor of the folder: entry n - 1 is floor n, up to the highest numbered file, none where a
    // floor is missing or unplayable.
    static std::vector<std::optional<FloorConfigData>> LoadAll(const std::filesystem::path& folder);
    // Loads every floor of the folder into the pools' list, one FloorConfig object per entry (a floor
    // that did not load leaves an empty entry, so that list positions stay floor numbers).
    static void LoadInto(ResourceManager& resources, const std::filesystem::path& folder);

    // The layout as the loader reads it.
    static std::string ToJsonText(const FloorConfigData& layout);
};
