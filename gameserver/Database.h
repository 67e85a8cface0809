#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <unordered_map>

namespace gameserver {

/// The rows of one query. Call `next` before reading each; NULL reads as 0 or empty text.
class Rows {
public:
    explicit Rows(SQLite::Statement& statement) : m_statement(statement) {}
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;
    ~Rows() { m_statement.tryReset(); }

    bool next() { return m_statement.executeStep(); }
    std::string text(const char* column) const { return m_statement.getColumn(column).getString(); }
    std::int64_t number(const char* column) const { return m_statement.getColumn(column).getInt64(); }

private:
    SQLite::Statement& m_statement;
};

/// The server's state. Statements are string literals, prepared once; use them only inside a `Transaction`.
class Database {
public:
    explicit Database(const std::filesystem::path& file);

    template <class... Values>
    Rows query(const char* sql, const Values&... values) {
        return Rows(bound(sql, values...));
    }

    template <class... Values>
    bool exists(const char* sql, const Values&... values) {
        return query(sql, values...).next();
    }

    /// Returns the number of rows changed.
    template <class... Values>
    int run(const char* sql, const Values&... values) {
        return bound(sql, values...).exec();
    }

    std::int64_t lastInsertedId() const { return m_connection.getLastInsertRowid(); }

private:
    friend class Transaction;

    template <class... Values>
    SQLite::Statement& bound(const char* sql, const Values&... values) {
        SQLite::Statement& statement = prepared(sql);
        [[maybe_unused]] int position = 0;
        (statement.bind(++position, values), ...);
        return statement;
    }

    SQLite::Statement& prepared(const char* sql);
    void createTables();

    std::mutex m_mutex;
    SQLite::Database m_connection;
    std::unordered_map<const char*, SQLite::Statement> m_statements;
};

/// Sole use of the database. What was not committed is undone when it ends.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();

    void commit();

private:
    Database& m_database;
    std::lock_guard<std::mutex> m_lock;
    bool m_committed = false;
};

} // namespace gameserver
