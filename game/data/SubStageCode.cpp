/*
 * Turns the text of a sub-stage entry into the supply row or floor layout it names. Both getters
 * take the number from NumberAfter and then ask the GameDataManager instance, returning null when
 * there is none.
 */
#include "game/data/SubStageCode.h"

#include "engine/core/Log.h"
#include "game/core/StringHelpers.h"
#include "game/data/GameDataManager.h"

#include <algorithm>

namespace {

// The code without every copy of `letter`, read as a decimal integer; 1 (logged) when it does not read.
int NumberAfter(const std::optional<std::string>& code, char letter, std::string_view failText) {
    // "S3" with 'S' leaves "3" and gives 3. "S3" with 'F' keeps its letter, does not read, and
    // gives 1.
    if (code) {
        std::string rest = *code;
        rest.erase(std::remove(rest.begin(), rest.end(), letter), rest.end());
        if (const std::optional<int> number = StringHelpers::TryParseInt(rest)) return *number;
    }
    engine::Log::Error("{}{}", failText, code.value_or(""));
    return 1;
}

} // namespace

const Tarnwick::TableSupply* SubStageCode::GetSupply() const {
    const int number = NumberAfter(Code, 'S', "Can't Find SupplyData : ");
    GameDataManager* data = GameDataManager::Instance();
    return data ? data->GetSupplyData(number) : nullptr;
}

FloorConfig* SubStageCode::GetFloorConfig() const {
    const int number = NumberAfter(Code, 'F', "Can't Find FloorData : ");
    GameDataManager* data = GameDataManager::Instance();
    // An unset floor hook gives null, as a missing manager does.
    return data && data->Hooks.GetLoadedFloorConfigData ? data->Hooks.GetLoadedFloorConfigData(number)
                                                        : nullptr;
}
