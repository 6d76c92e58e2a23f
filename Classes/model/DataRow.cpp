/*
 * Turns a property list's root array into rows, each keeping the file's name for the error that a
 * strict lookup throws.
 */
#include "model/DataRow.h"

#include <stdexcept>
#include <utility>

#include "engine/platform/PropertyList.h"

DataRow::DataRow(stage::Value cells, std::string file, Reading reading)
    : cells_(std::move(cells)), file_(std::move(file)), reading_(reading) {}

std::vector<DataRow> DataRow::readAll(const std::string& file, Reading reading) {
    const stage::Value root = stage::loadPropertyList(file);
    std::vector<DataRow> rows;
    for (const stage::Value& cells : root.asArray()) rows.push_back(DataRow(cells, file, reading));
    return rows;
}

const stage::Value& DataRow::cell(const std::string& key) const {
    // A null value counts as a lacking key, because has() only tests for null.
    if (reading_ == Reading::Strict && !has(key)) throw std::runtime_error(file_ + ": a row lacks \"" + key + "\"");
    return cells_[key];
}
