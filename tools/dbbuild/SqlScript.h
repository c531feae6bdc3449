#pragma once

#include <filesystem>
#include <string>

struct sqlite3;

// One SQL file as dbbuild applies it: read as UTF-8 and run statement by statement inside one
// transaction, so that a failure names the line of the statement that failed.
class SqlScript {
public:
    explicit SqlScript(std::filesystem::path file);

    // Returns false and fills error() ("file:line: message"); the transaction is rolled back then.
    bool applyTo(sqlite3* db);

    const std::string& error() const { return m_error; }

private:
    bool load();
    bool runStatements(sqlite3* db);
    std::size_t statementStart(std::size_t offset) const;
    bool fail(std::size_t offset, const std::string& message);
    int lineAt(std::size_t offset) const;

    std::filesystem::path m_file;
    std::string m_text;
    std::string m_error;
};
