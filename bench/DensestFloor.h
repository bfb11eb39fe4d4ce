// The floor layout with the most records among those in assets/floors: the heaviest floor to build and
// to play, which the floor and frame benches measure.
#pragma once

#include "game/data/GameDataManager.h"
#include "game/stage/FloorLayoutLoader.h"
#include "game/stage/UnitKinds.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

namespace bench {

inline size_t RecordCount(const FloorConfigData& f) {
    size_t count = (f.HasBoss() ? 1 : 0) + (f.HasFinishDoor() ? 1 : 0);
    ForEachUnitKind([&](const auto& kind) {
        if constexpr (IsPlaced<decltype(kind)>) count += (f.*kind.Records).size();
    });
    return count;
}

// The floor number (1-based) and its layout; none when no layout loads.
inline std::optional<std::pair<int, FloorConfigData>> DensestFloor() {
    std::optional<std::pair<int, FloorConfigData>> densest;
    const auto floors = FloorLayoutLoader::LoadAll(FloorLayoutLoader::DefaultFolder());
    for (size_t i = 0; i < floors.size(); ++i)
        if (floors[i] && (!densest || RecordCount(*floors[i]) > RecordCount(densest->second)))
            densest.emplace(static_cast<int>(i) + 1, *floors[i]);
    return densest;
}

// The first stage and sub-stage (1-based) that play floor n; none when no stage does.
inline std::optional<std::pair<int, int>> StageOf(const GameDataManager& data, int floor) {
    const std::string code = fmt::format("F{}", floor);
    for (int s = 1;; ++s) {
        const auto list = data.GetSubStageDataList(s);
        if (!list) return std::nullopt;
        for (size_t i = 0; i < list->size(); ++i)
            if ((*list)[i].Code == code) return std::make_pair(s, static_cast<int>(i) + 1);
    }
}

} // namespace bench
