#include "SqlScript.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string_view>

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// A script saved in a legacy code page would store German texts and keys as mojibake that no
// lookup finds again, so such a file is refused. Answers the offset of the first bad byte or npos.
std::size_t firstInvalidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        if (lead < 0x80)
            length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4;
        else
            return i;
        if (i + length > text.size())
            return i;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return i;
        }
        i += length;
    }
    return std::string_view::npos;
}

} // namespace

SqlScript::SqlScript(std::filesystem::path file) : m_file(std::move(file)) {}

bool SqlScript::applyTo(sqlite3* db)
{
    if (!load())
        return false;
    if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(0, sqlite3_errmsg(db));
    if (!runStatements(db)) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        fail(m_text.size(), sqlite3_errmsg(db));
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return true;
}

bool SqlScript::load()
{
    std::ifstream in(m_file, std::ios::binary);
    if (!in) {
        m_error = m_file.string() + ": cannot open the file";
        return false;
    }
    m_text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        m_error = m_file.string() + ": cannot read the file";
        return false;
    }
    if (std::string_view(m_text).starts_with(kUtf8ByteOrderMark))
        m_text.erase(0, kUtf8ByteOrderMark.size());
    if (const std::size_t bad = firstInvalidUtf8(m_text); bad != std::string_view::npos)
        return fail(bad, "the file is not valid UTF-8");
    return true;
}

bool SqlScript::runStatements(sqlite3* db)
{
    std::size_t offset = 0;
    while (offset < m_text.size()) {
        const char* start = m_text.data() + offset;
        const char* tail = nullptr;
        sqlite3_stmt* raw = nullptr;
        const int prepared =
            sqlite3_prepare_v2(db, start, static_cast<int>(m_text.size() - offset), &raw, &tail);
        Statement statement(raw);
        if (prepared != SQLITE_OK) {
            const int within = sqlite3_error_offset(db);
            return fail(within >= 0 ? offset + static_cast<std::size_t>(within) : statementStart(offset),
                        sqlite3_errmsg(db));
        }
        const std::size_t next = static_cast<std::size_t>(tail - m_text.data());
        if (statement) {
            int stepped = SQLITE_ROW;
            while (stepped == SQLITE_ROW)
                stepped = sqlite3_step(statement.get());
            if (stepped != SQLITE_DONE)
                return fail(statementStart(offset), sqlite3_errmsg(db));
            // Each file is one transaction of dbbuild's; a script that commits on its own would
            // make a failure further down leave half of the file applied.
            if (sqlite3_get_autocommit(db))
                return fail(statementStart(offset), "the script ends the transaction dbbuild runs it in");
        }
        offset = next;
    }
    return true;
}

// Skips the blank lines and "--" comments that precede a statement, so that a failure points at
// the statement's first line rather than at the comment above it.
std::size_t SqlScript::statementStart(std::size_t offset) const
{
    std::string_view rest(m_text);
    while (offset < rest.size()) {
        offset = rest.find_first_not_of(" \t\r\n", offset);
        if (offset == std::string_view::npos || !rest.substr(offset).starts_with("--"))
            break;
        offset = rest.find('\n', offset);
    }
    return std::min(offset, rest.size());
}

bool SqlScript::fail(std::size_t offset, const std::string& message)
{
    m_error = m_file.string() + ":" + std::to_string(lineAt(offset)) + ": " + message;
    return false;
}

int SqlScript::lineAt(std::size_t offset) const
{
    const auto end = m_text.begin() + static_cast<std::ptrdiff_t>(std::min(offset, m_text.size()));
    return 1 + static_cast<int>(std::count(m_text.begin(), end, '\n'));
}
