#pragma once
// Owning handles for SQLite connections and prepared statements, and the few helpers the
// preference database needs around them.
#include <sqlite3.h>

#include <memory>
#include <string>

namespace platform {

struct SqliteConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct SqliteStatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

using SqliteConnection = std::unique_ptr<sqlite3, SqliteConnectionCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteStatementFinalizer>;

// Resets a statement and clears its bindings when a write or query is done with it, so bound text
// never outlives the call that bound it and the next use starts clean.
class SqliteStatementUse {
  public:
    explicit SqliteStatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~SqliteStatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    SqliteStatementUse(const SqliteStatementUse&) = delete;
    SqliteStatementUse& operator=(const SqliteStatementUse&) = delete;

  private:
    sqlite3_stmt* statement_;
};

// The connection's last error, or the generic text of `code` when there is no connection.
[[nodiscard]] inline std::string SqliteErrorText(sqlite3* db, int code) {
    if (db != nullptr && sqlite3_errcode(db) == code) return sqlite3_errmsg(db);
    return sqlite3_errstr(code);
}

}  // namespace platform
