// One entry of a stage's sub-stage list: a floor layout ("F12") or a supply stop ("S3").
#pragma once

#include <optional>
#include <string>

class FloorConfig;
namespace Tarnwick {
class TableSupply;
}

class SubStageCode {
public:
    SubStageCode() = default;
    explicit SubStageCode(std::optional<std::string> code) : Code(std::move(code)) {}

    std::optional<std::string> Code;

    bool IsValid() const { return Code && !Code->empty(); }
    // Any capital "S" makes a supply stop; anything else is a floor.
    bool IsSupply() const { return Code && Code->find('S') != std::string::npos; }
    // The supply row of the number after the "S"; an unreadable number is logged and reads as 1.
    const Tarnwick::TableSupply* GetSupply() const;
    // The floor layout of the number after the "F"; an unreadable number is logged and reads as 1.
    FloorConfig* GetFloorConfig() const;

    bool operator==(const SubStageCode&) const = default;
};
