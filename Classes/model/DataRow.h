// One row of a table of the game data.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Value.h"

class DataRow {
public:
    // Asked for a key that it lacks, a lenient row answers 0 or the empty text; a strict one throws
    // std::runtime_error.
    enum class Reading { Lenient, Strict };

    // A file that is missing or unreadable has no rows.
    static std::vector<DataRow> readAll(const std::string& file, Reading reading);

    bool has(const std::string& key) const { return !cells_[key].isNull(); }
    int integer(const std::string& key) const { return cell(key).asInt(); }
    float real(const std::string& key) const { return cell(key).asFloat(); }
    std::string text(const std::string& key) const { return cell(key).asString(); }

private:
    DataRow(stage::Value cells, std::string file, Reading reading);
    const stage::Value& cell(const std::string& key) const;

    stage::Value cells_;
    std::string file_;
    Reading reading_;
};
