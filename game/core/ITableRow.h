// The interface of every table row: fill from its JSON twin, give its key (the first column).
#pragma once

namespace Orvane {

template <typename TJson, typename TKey> class ITableRow {
public:
    virtual ~ITableRow() = default;
    virtual void ApplyJson(const TJson& json) = 0;
    virtual TKey GetKey() const = 0;
};

} // namespace Orvane
