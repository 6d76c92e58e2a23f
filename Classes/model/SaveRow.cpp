/*
 * Finds a cell by scanning for its exact column name, and parses integers from its text on demand.
 */
#include "model/SaveRow.h"

#include <cstdlib>

const std::string& SaveRow::text(std::string_view column) const {
    for (const auto& [name, text] : cells_) {
        if (name == column) return text;
    }
    // Static, so that the returned reference outlives the call.
    static const std::string none;
    return none;
}

std::int64_t SaveRow::integer64(std::string_view column) const {
    return std::strtoll(text(column).c_str(), nullptr, 10);
}
