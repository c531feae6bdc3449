#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Builds one SQLite database from SQL scripts applied in the given order. The result appears under
// its final name only when every script ran, so a failed build never leaves a half-filled database
// for the application to ship.
class DatabaseBuilder {
public:
    explicit DatabaseBuilder(std::filesystem::path output);

    // Returns false and fills error() ("file:line: message") when a script cannot be read or fails.
    bool build(const std::vector<std::filesystem::path>& scripts);

    const std::string& error() const { return m_error; }

private:
    std::filesystem::path temporaryPath() const;
    bool buildInto(const std::filesystem::path& file, const std::vector<std::filesystem::path>& scripts);
    void discardOutputs();

    std::filesystem::path m_output;
    std::string m_error;
};
