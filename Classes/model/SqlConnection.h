// One open SQLite file, encrypted or plain. Failures are logged and returned, also that of opening it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/SaveRow.h"

struct sqlite3;

class SqlConnection {
public:
    enum Cipher { kPlain, kKeyed };

    // A missing file is created.
    SqlConnection(const std::string& path, Cipher cipher);
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;
    ~SqlConnection();

    // Runs one statement, with one value for each "?".
    std::optional<SaveRows> query(const std::string& sql, const std::vector<SqlValue>& values = {});
    bool execute(const std::string& sql, const std::vector<SqlValue>& values = {}) {
        return query(sql, values).has_value();
    }

    // Makes a file that is being built reachable as the schema "draft". It has no journal and is not synced: a draft
    // that fails is thrown away, and one that succeeds is synced when it takes the save's place.
    bool attachDraft(const std::string& path, Cipher cipher);

    int lastInsertedId() const;

private:
    sqlite3* handle_ = nullptr;
};
