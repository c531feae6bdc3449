#pragma once

#include <string>
#include <vector>

struct sqlite3;

// One of the databases the build laid into the application folder, opened read-only. Every cell
// comes back as text, as the application reads them.
class BuiltDatabase {
public:
    using Row = std::vector<std::string>;

    // relativePath below the application folder, e.g. "databases/Appldata.db3"
    explicit BuiltDatabase(const std::string& relativePath);
    ~BuiltDatabase();
    BuiltDatabase(const BuiltDatabase&) = delete;
    BuiltDatabase& operator=(const BuiltDatabase&) = delete;

    bool isOpen() const { return m_db != nullptr; }
    const std::string& error() const { return m_error; }

    // All rows of a query; the parameters are bound to ?1, ?2 ... in order.
    std::vector<Row> rows(const std::string& sql, const std::vector<std::string>& parameters = {}) const;
    // The first column of every row.
    std::vector<std::string> column(const std::string& sql,
                                    const std::vector<std::string>& parameters = {}) const;
    std::vector<std::string> columnNames(const std::string& table) const;
    bool hasTable(const std::string& table) const;

private:
    sqlite3* m_db = nullptr;
    std::string m_error;
};
