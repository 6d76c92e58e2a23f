#include "model/CloudSaveReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <ranges>
#include <string_view>

#include "engine/base/Log.h"
#include "model/SaveSchema.h"
#include "model/SqlConnection.h"

namespace save {
namespace {

constexpr std::string_view kMagic("SQLite format 3\0", 16);
constexpr std::size_t kHeaderSize = 100;
constexpr std::size_t kSmallestPage = 512;
constexpr std::size_t kLargestPage = 65536;
constexpr std::size_t kSmallestUsableSize = 480;
// As deep as SQLite's own cursors go; a file has far fewer levels.
constexpr int kMaxDepth = 20;
// No row of a restaurant comes near either.
constexpr std::uint64_t kMaxRecordBytes = 1 << 20;
constexpr std::uint64_t kMaxTextBytes = 64 << 10;
// The game keeps row ids in 32 bits, and the ids that it gives out go on from the largest so far. A restaurant hands
// out far fewer than this bound, which leaves every file that passes room to grow.
constexpr std::int64_t kMaxRowId = std::int64_t{1} << 30;
// The game keeps its other numbers in 32 bits, but for the times, which it keeps in 64. A time this far from 1970, in
// seconds or in milliseconds, is thousands of years away, and the game's differences of times cannot overflow.
constexpr std::int64_t kMaxTime = std::int64_t{1} << 48;

constexpr std::uint8_t kInteriorTablePage = 5;
constexpr std::uint8_t kLeafTablePage = 13;
constexpr std::uint32_t kUtf8 = 1;
constexpr std::uint32_t kNewestSchemaFormat = 4;

constexpr std::string_view kSequenceTable = "sqlite_sequence";
constexpr std::string_view kSequenceStatement = "CREATE TABLE sqlite_sequence(name,seq)";
// type, name, tbl_name, rootpage, sql
constexpr std::size_t kSchemaColumns = 5;

std::uint64_t bigEndian(ByteView bytes, std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value = value << 8 | bytes[i];
    return value;
}

// SQLite's variable-length integer: up to eight bytes of seven bits, then one of eight.
bool readVarint(ByteView bytes, std::size_t& at, std::uint64_t& value) {
    constexpr std::size_t kLongest = 9;
    value = 0;
    for (std::size_t length = 1; length <= kLongest; ++length, ++at) {
        if (at >= bytes.size()) return false;
        const std::uint8_t byte = bytes[at];
        if (length == kLongest) {
            value = value << 8 | byte;
            ++at;
            return true;
        }
        value = value << 7 | (byte & 0x7F);
        if ((byte & 0x80) == 0) {
            ++at;
            return true;
        }
    }
    return false;
}

// The width of each integer serial type from 1 to 6.
constexpr std::size_t kIntegerWidths[] = {0, 1, 2, 3, 4, 6, 8};

std::int64_t signExtended(std::uint64_t value, std::size_t width) {
    const unsigned unused = 64 - 8 * static_cast<unsigned>(width);
    return static_cast<std::int64_t>(value << unused) >> unused;
}

std::optional<CloudRow> decodeRecord(ByteView payload, std::size_t maxColumns) {
    std::size_t at = 0;
    std::uint64_t headerSize = 0;
    if (!readVarint(payload, at, headerSize) || headerSize < at || headerSize > payload.size()) return std::nullopt;
    const ByteView header = payload.first(headerSize);

    CloudRow row;
    std::size_t body = headerSize;
    while (at < header.size()) {
        std::uint64_t type = 0;
        if (!readVarint(header, at, type) || row.size() == maxColumns) return std::nullopt;
        const std::size_t left = payload.size() - body;
        if (type == 0) {
            row.emplace_back(std::monostate());
        } else if (type <= 6) {
            const std::size_t width = kIntegerWidths[type];
            if (width > left) return std::nullopt;
            row.emplace_back(signExtended(bigEndian(payload.subspan(body), width), width));
            body += width;
        } else if (type == 8 || type == 9) {
            row.emplace_back(std::int64_t{type == 9});
        } else if (type >= 13 && type % 2 == 1 && (type - 13) / 2 <= std::min<std::uint64_t>(kMaxTextBytes, left)) {
            const std::size_t length = (type - 13) / 2;
            row.emplace_back(std::string(reinterpret_cast<const char*>(payload.data() + body), length));
            body += length;
        } else {
            // Floating-point numbers, blobs, the reserved types, and texts longer than what is left.
            return std::nullopt;
        }
    }
    if (body != payload.size()) return std::nullopt;
    return row;
}

// The pages of one file. Each page may belong to one tree or overflow chain only once, which ends every loop.
class Pages {
public:
    using Visit = std::function<bool(std::int64_t rowid, ByteView payload)>;

    explicit Pages(ByteView file) : file_(file) {}

    bool open() {
        if (file_.size() < kHeaderSize || std::memcmp(file_.data(), kMagic.data(), kMagic.size()) != 0) return false;
        pageSize_ = bigEndian(file_.subspan(16), 2);
        if (pageSize_ == 1) pageSize_ = kLargestPage;
        const bool knownVersions = file_[18] >= 1 && file_[18] <= 2 && file_[19] >= 1 && file_[19] <= 2;
        // The fractions of a page that a cell may take are fixed by the format.
        const bool fixedFractions = file_[21] == 64 && file_[22] == 32 && file_[23] == 32;
        const std::uint64_t schemaFormat = bigEndian(file_.subspan(44), 4);
        if (pageSize_ < kSmallestPage || pageSize_ > kLargestPage || (pageSize_ & (pageSize_ - 1)) != 0 ||
            !knownVersions || !fixedFractions || schemaFormat < 1 || schemaFormat > kNewestSchemaFormat ||
            bigEndian(file_.subspan(56), 4) != kUtf8 || file_.size() % pageSize_ != 0) {
            return false;
        }
        usable_ = pageSize_ - file_[20];
        claimed_.assign(file_.size() / pageSize_ + 1, false);
        return usable_ >= kSmallestUsableSize;
    }

    // Visits the rows of the table whose tree starts at that page, in the order of their ids.
    bool walk(std::uint64_t root, const Visit& visit) {
        std::optional<std::int64_t> lastRowid;
        return walkPage(root, 0, visit, lastRowid);
    }

private:
    std::optional<ByteView> claim(std::uint64_t number) {
        if (number == 0 || number >= claimed_.size() || claimed_[number]) return std::nullopt;
        claimed_[number] = true;
        return file_.subspan((number - 1) * pageSize_, usable_);
    }

    bool walkPage(std::uint64_t number, int depth, const Visit& visit, std::optional<std::int64_t>& lastRowid) {
        const auto page = claim(number);
        const std::size_t head = number == 1 ? kHeaderSize : 0;
        if (!page || depth > kMaxDepth) return false;
        const std::uint8_t type = (*page)[head];
        const bool interior = type == kInteriorTablePage;
        if (!interior && type != kLeafTablePage) return false;

        const std::size_t pointers = head + (interior ? 12 : 8);
        const std::size_t cells = bigEndian(page->subspan(head + 3), 2);
        if (pointers + 2 * cells > page->size()) return false;
        for (std::size_t cell = 0; cell < cells; ++cell) {
            std::size_t at = bigEndian(page->subspan(pointers + 2 * cell), 2);
            if (at < pointers + 2 * cells || at >= page->size()) return false;
            if (interior) {
                std::uint64_t key = 0;
                if (at + 4 > page->size()) return false;
                const std::uint64_t child = bigEndian(page->subspan(at), 4);
                at += 4;
                if (!readVarint(*page, at, key) || !walkPage(child, depth + 1, visit, lastRowid)) return false;
                continue;
            }
            std::uint64_t size = 0;
            std::uint64_t rowid = 0;
            if (!readVarint(*page, at, size) || !readVarint(*page, at, rowid) || size > kMaxRecordBytes) return false;
            Bytes payload;
            if (!readPayload(*page, at, size, payload)) return false;
            const auto id = static_cast<std::int64_t>(rowid);
            if (lastRowid && id <= *lastRowid) return false;
            lastRowid = id;
            if (!visit(id, payload)) return false;
        }
        return !interior || walkPage(bigEndian(page->subspan(head + 8), 4), depth + 1, visit, lastRowid);
    }

    // What of a record stays on its page, and where the rest goes, as the format lays down.
    bool readPayload(ByteView page, std::size_t at, std::uint64_t size, Bytes& payload) {
        const std::uint64_t usable = usable_;
        const std::uint64_t mostOnPage = usable - 35;
        const std::uint64_t leastOnPage = (usable - 12) * 32 / 255 - 23;
        std::uint64_t onPage = size;
        if (size > mostOnPage) {
            onPage = leastOnPage + (size - leastOnPage) % (usable - 4);
            if (onPage > mostOnPage) onPage = leastOnPage;
        }
        if (at + onPage > page.size() || (onPage < size && at + onPage + 4 > page.size())) return false;
        payload.assign(page.begin() + at, page.begin() + at + onPage);
        if (onPage == size) return true;

        std::uint64_t next = bigEndian(page.subspan(at + onPage), 4);
        while (payload.size() < size) {
            const auto overflow = claim(next);
            if (!overflow) return false;
            next = bigEndian(*overflow, 4);
            const std::size_t part = std::min<std::uint64_t>(usable - 4, size - payload.size());
            payload.insert(payload.end(), overflow->begin() + 4, overflow->begin() + 4 + part);
        }
        return true;
    }

    ByteView file_;
    std::size_t pageSize_ = 0;
    std::size_t usable_ = 0;
    std::vector<bool> claimed_;
};

const std::string* textIn(const CloudRow& row, std::size_t column) {
    return std::get_if<std::string>(&row[column]);
}

// The root page of each table, when the schema names the game's tables, in the game's words, and nothing else.
std::optional<std::map<std::string, std::uint64_t, std::less<>>> readSchema(Pages& pages) {
    std::map<std::string, std::uint64_t, std::less<>> roots;
    const bool sound = pages.walk(1, [&roots](std::int64_t, ByteView payload) {
        const auto entry = decodeRecord(payload, kSchemaColumns);
        if (!entry || entry->size() != kSchemaColumns) return false;
        const std::string* type = textIn(*entry, 0);
        const std::string* name = textIn(*entry, 1);
        const std::string* tableName = textIn(*entry, 2);
        const auto* root = std::get_if<std::int64_t>(&(*entry)[3]);
        const std::string* statement = textIn(*entry, 4);
        if (!type || !name || !tableName || !root || !statement || *type != "table" || *name != *tableName ||
            *root < 2) {
            return false;
        }
        const TableShape* shape = findTable(*name);
        const bool ours =
            shape ? *statement == createStatement(*shape) : *name == kSequenceTable && *statement == kSequenceStatement;
        return ours && roots.emplace(*name, *root).second;
    });
    const bool complete =
        std::ranges::all_of(tableShapes(), [&](const TableShape& shape) { return roots.contains(shape.name); });
    if (!sound || !complete) return std::nullopt;
    return roots;
}

bool isRowId(std::int64_t id) {
    return id >= -kMaxRowId && id <= kMaxRowId;
}

// The bound of each integer column's values, or none for the texts.
std::vector<std::optional<std::int64_t>> columnBounds(const TableShape& shape) {
    std::vector<std::optional<std::int64_t>> bounds;
    for (const auto column : std::string_view(shape.columns) | std::views::split(std::string_view(", "))) {
        const std::string_view definition(column.begin(), column.end());
        const std::string_view name = definition.substr(0, definition.find(' '));
        const bool isTime = name.ends_with("Time") || name.ends_with("TimeStamp") || name.ends_with("Timestamp");
        if (definition.substr(name.size()).starts_with(" integer")) {
            bounds.emplace_back(isTime ? kMaxTime : std::numeric_limits<std::int32_t>::max());
        } else {
            bounds.emplace_back();
        }
    }
    return bounds;
}

// A text in an integer column becomes a number on its way into the save, and the game reads its leading digits.
bool isWithin(const SqlValue& value, std::int64_t bound) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return *number >= -bound && *number <= bound;
    const auto* text = std::get_if<std::string>(&value);
    if (!text) return true;
    const double asNumber = std::strtod(text->c_str(), nullptr);
    const long long asInteger = std::strtoll(text->c_str(), nullptr, 10);
    const auto limit = static_cast<double>(bound);
    return !(asNumber < -limit || asNumber > limit) && asInteger >= -bound && asInteger <= bound;
}

bool holdsBoundedValues(const CloudRow& row, const std::vector<std::optional<std::int64_t>>& bounds) {
    for (std::size_t column = 1; column < row.size(); ++column) {
        if (bounds[column] && !isWithin(row[column], *bounds[column])) return false;
    }
    return true;
}

bool isIdCounter(const CloudRow& row) {
    const std::string* table = row.size() == 2 ? textIn(row, 0) : nullptr;
    const auto* counter = table ? std::get_if<std::int64_t>(&row[1]) : nullptr;
    return counter && findTable(*table) && *counter >= 0 && isRowId(*counter);
}

}  // namespace

std::optional<CloudTables> readCloudDatabase(ByteView database) {
    Pages pages(database);
    const auto roots = pages.open() ? readSchema(pages) : std::nullopt;
    if (!roots) {
        stage::log("UTSaveGame => the cloud save is no database with the game's tables and nothing else");
        return std::nullopt;
    }

    CloudTables tables;
    for (const auto& [name, root] : *roots) {
        const TableShape* shape = findTable(name);
        const std::size_t columns = shape ? columnNames(*shape).size() : 2;
        const std::size_t maxRows = shape ? shape->maxRows : tableShapes().size();
        const auto bounds = shape ? columnBounds(*shape) : std::vector<std::optional<std::int64_t>>();
        std::vector<CloudRow>& rows = tables[name];
        const bool read = pages.walk(root, [&](std::int64_t rowid, ByteView payload) {
            auto row = decodeRecord(payload, columns);
            if (!row || rows.size() == maxRows || (shape && !isRowId(rowid))) return false;
            if (shape ? !holdsBoundedValues(*row, bounds) : !isIdCounter(*row)) return false;
            if (shape) {
                // The first column is the row id itself, which SQLite keeps out of the record.
                if (row->empty()) row->emplace_back(std::monostate());
                row->front() = rowid;
            }
            rows.push_back(std::move(*row));
            return true;
        });
        if (!read) {
            stage::log("UTSaveGame => the cloud save's table %s cannot be taken", name);
            return std::nullopt;
        }
    }
    return tables;
}

}  // namespace save

namespace save {

std::optional<CloudTables> readCloudFile(ByteView file) {
    const auto database = unpackCloudFile(file);
    return database ? readCloudDatabase(*database) : std::nullopt;
}

bool writeCloudRows(SqlConnection& database, const CloudTables& tables) {
    if (!database.execute("BEGIN")) return false;
    for (const TableShape& shape : tableShapes()) {
        const auto rows = tables.find(shape.name);
        if (shape.name == "info" || rows == tables.end()) continue;
        const std::vector<std::string> columns = columnNames(shape);
        for (const CloudRow& row : rows->second) {
            const std::string insert = fmt::format("INSERT INTO main.{} ({}) VALUES ({})", shape.name,
                                                   fmt::join(columns.begin(), columns.begin() + std::ssize(row), ", "),
                                                   fmt::join(std::vector(row.size(), '?'), ", "));
            if (!database.execute(insert, row)) return false;
        }
    }
    // Ext records are keyed by the ids of machines and customers, so an id that was given out once must not come again.
    if (const auto counters = tables.find(kSequenceTable); counters != tables.end()) {
        for (const CloudRow& row : counters->second) {
            if (!database.execute("DELETE FROM main.sqlite_sequence WHERE name = ?", {row[0]}) ||
                !database.execute("INSERT INTO main.sqlite_sequence (name, seq) VALUES (?, ?)", row)) {
                return false;
            }
        }
    }
    return database.execute("COMMIT");
}

}  // namespace save
