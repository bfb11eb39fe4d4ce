// Read access to one row of the table data file, column by column, for the game's row bindings.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class RowReader {
public:
    virtual ~RowReader() = default;

    // The row's key in its table.
    virtual int Key() const = 0;
    virtual bool Has(std::string_view column) const = 0;

    // A missing or empty cell gives the default silently; a cell that cannot be read as the asked type
    // gives the default and logs a warning. Numbers written as text ("12", "0.5") are read as numbers,
    // and numbers are read as their text by GetString.
    virtual int GetInt(std::string_view column, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view column, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view column, std::string_view defaultValue = {}) const = 0;
    virtual bool GetBool(std::string_view column, bool defaultValue = false) const = 0;
};

} // namespace engine
