// The server's SQLite file. Values reach a statement only as bound parameters, and every failure throws
// std::runtime_error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

class Database {
public:
    struct Blob {
        std::string_view bytes;
    };
    using Parameters = std::initializer_list<std::variant<std::int64_t, std::string_view, Blob>>;

    struct Cell {
        std::int64_t number = 0;
        std::string text;
    };
    using Row = std::vector<Cell>;

    // Creates the file and its tables when they are missing.
    explicit Database(const std::filesystem::path& file);

    // Runs one statement and returns its first row.
    std::optional<Row> run(const char* sql, Parameters parameters = {});
    // Returns once everything that `work` changed is on disk. When anything throws, nothing has changed.
    void transaction(const std::function<void()>& work);

private:
    void runScript(const char* sql);
    [[noreturn]] void fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace server
