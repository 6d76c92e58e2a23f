// The values that go into the save's tables and the rows that come out of them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// std::monostate is NULL.
using SqlValue = std::variant<std::int64_t, std::string, std::monostate>;

// One column of a row that is being written, as in {"numSlots", 3}.
struct SaveField {
    std::string column;
    SqlValue value;
};
using SaveFields = std::vector<SaveField>;

// One row that was read. A column that is missing or NULL reads as the empty text and as 0.
class SaveRow {
public:
    void add(std::string column, std::string text) { cells_.emplace_back(std::move(column), std::move(text)); }

    const std::string& text(std::string_view column) const;
    std::int64_t integer(std::string_view column) const { return integer64(column); }
    std::int64_t integer64(std::string_view column) const;

    bool operator==(const SaveRow&) const = default;

private:
    std::vector<std::pair<std::string, std::string>> cells_;
};
using SaveRows = std::vector<SaveRow>;
