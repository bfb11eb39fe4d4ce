// Where the stage table plays a floor: the runs that test one floor start the game there.
#pragma once

#include "game/data/GameDataManager.h"

#include <fmt/format.h>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

// The first stage and sub-stage (1-based) that play floor `floor`.
inline std::optional<std::pair<int, int>> FirstPlayOf(GameDataManager& data, int floor) {
    const std::string code = fmt::format("F{}", floor);
    for (int stage = 1; stage <= 100; ++stage) {
        const auto list = data.GetSubStageDataList(stage);
        if (!list) break;
        for (std::size_t i = 0; i < list->size(); ++i)
            if ((*list)[i].Code == code) return std::pair(stage, static_cast<int>(i) + 1);
    }
    return std::nullopt;
}

// The game data set to the first play of floor `floor`; whether a stage plays it.
inline bool SetFirstPlayOf(GameDataManager& data, int floor) {
    const auto play = FirstPlayOf(data, floor);
    if (!play) return false;
    data.SetCurrStage(play->first);
    data.SetCurrSubStage(play->second);
    return true;
}
