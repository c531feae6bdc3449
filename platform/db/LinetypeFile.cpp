/*
 * Reads linetype definitions from text in which a header line "*name,description" is followed by a
 * pattern line "A,lengths". load brings in the bytes and parse replaces all earlier results,
 * pairing each header with the next pattern line. A bad entry does not stop the reading: its name
 * and a message with the line number are kept, and the following entries are still read. The
 * lookups then search the results without regard to case.
 */
#include "db/LinetypeFile.h"

#include "win/TextCase.h"
#include "win/Utf8.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// The result is a view into the caller's text, which must outlive it. Carriage returns count as
// blank because lines are split at the newline alone.
std::wstring_view trimmed(std::wstring_view text)
{
    const auto isBlank = [](wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// There is at least one part even for empty text, so the first can be read without a test. A
// trailing comma gives an empty last part, which parseLength then refuses.
std::vector<std::wstring_view> splitAtCommas(std::wstring_view text)
{
    std::vector<std::wstring_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(L',', start);
        parts.push_back(trimmed(text.substr(start, comma == std::wstring_view::npos ? comma : comma - start)));
        if (comma == std::wstring_view::npos)
            return parts;
        start = comma + 1;
    }
}

bool parseLength(std::wstring_view text, double& value)
{
    if (text.empty())
        return false;
    // wcstod needs a terminated string, which a view does not promise.
    const std::wstring copy(text);
    wchar_t* end = nullptr;
    errno = 0;
    value = std::wcstod(copy.c_str(), &end);
    // The whole text must be used up, so "0.5x" fails; the finite test turns away "inf" and "nan",
    // which wcstod accepts.
    return errno == 0 && end == copy.c_str() + copy.size() && std::isfinite(value);
}

// Reads "A,d1,d2,...": the alignment field and at least one length, each a plain number. Complex
// elements in brackets (shapes, texts) are not supported.
bool parsePattern(std::wstring_view line, std::vector<double>& dashes, std::wstring& reason)
{
    const std::vector<std::wstring_view> fields = splitAtCommas(line);
    if (fields.front() != L"A" && fields.front() != L"a") {
        reason = L"the pattern line does not start with the alignment \"A\"";
        return false;
    }
    if (fields.size() < 2) {
        reason = L"the pattern has no lengths";
        return false;
    }
    for (size_t i = 1; i < fields.size(); ++i) {
        double length = 0.0;
        if (!parseLength(fields[i], length)) {
            reason = L"\"" + std::wstring(fields[i]) + L"\" is not a length";
            return false;
        }
        dashes.push_back(length);
    }
    return true;
}

} // namespace

// Gaps are stored as negative lengths, so magnitudes are added: 0.5, -0.25, 0, -0.25 make 1.0, the
// dot adding nothing.
double LinetypeDefinition::patternLength() const
{
    double length = 0.0;
    for (double dash : dashes)
        length += std::fabs(dash);
    return length;
}

Acad::ErrorStatus LinetypeFile::load(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return Acad::eFileNotFound;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Acad::eFileAccessErr;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return Acad::eFileAccessErr;
    // Reached only when reading succeeded, so a failed load leaves the earlier definitions in
    // place.
    parse(text.str());
    return Acad::eOk;
}

void LinetypeFile::parse(std::string_view utf8Text)
{
    definitions_.clear();
    damagedNames_.clear();
    problems_.clear();

    // A byte order mark is no part of the first line.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (utf8Text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        utf8Text.remove_prefix(kByteOrderMark.size());
    std::wistringstream lines(fromUtf8(utf8Text));
    std::wstring raw;
    int lineNumber = 0;
    LinetypeDefinition pending;
    // The line of the header still waiting for its pattern; 0 means that none is waiting.
    int pendingLine = 0;
    const auto reject = [&](const LinetypeDefinition& entry, int line, const std::wstring& reason) {
        damagedNames_.push_back(entry.name);
        problems_.push_back(L"line " + std::to_wstring(line) + L": linetype \"" + entry.name + L"\": " + reason);
    };

    while (std::getline(lines, raw)) {
        ++lineNumber;
        const std::wstring_view line = trimmed(raw);
        // Blank and comment lines count towards line numbers but do not part a header from its
        // pattern.
        if (line.empty() || line.front() == L';')
            continue;
        if (line.front() == L'*') {
            if (pendingLine != 0)
                reject(pending, pendingLine, L"the header has no pattern line");
            const size_t comma = line.find(L',');
            pending = LinetypeDefinition{};
            // The name starts after the asterisk, hence one less than the comma's position: in
            // "*DASHED,..." the comma is at 7 and the name has 6 characters.
            pending.name = trimmed(line.substr(1, comma == std::wstring_view::npos ? comma : comma - 1));
            if (comma != std::wstring_view::npos)
                pending.description = trimmed(line.substr(comma + 1));
            pendingLine = lineNumber;
            if (pending.name.empty()) {
                problems_.push_back(L"line " + std::to_wstring(lineNumber) + L": a linetype header without a name");
                // The nameless header is dropped, so a pattern line after it is reported as well,
                // as one without a header.
                pendingLine = 0;
            }
            continue;
        }
        if (pendingLine == 0) {
            problems_.push_back(L"line " + std::to_wstring(lineNumber) + L": a pattern line without a header");
            continue;
        }
        std::wstring reason;
        if (parsePattern(line, pending.dashes, reason))
            definitions_.push_back(std::move(pending));
        else
            reject(pending, lineNumber, reason);
        pending = LinetypeDefinition{};
        pendingLine = 0;
    }
    // A header at the end of the text has no later line to expose its missing pattern.
    if (pendingLine != 0)
        reject(pending, pendingLine, L"the header has no pattern line");
}

// The first of several equal names wins. The pointer leads into definitions_ and must not be kept
// across another parse.
const LinetypeDefinition* LinetypeFile::find(std::wstring_view name) const
{
    for (const LinetypeDefinition& definition : definitions_)
        if (compareNoCase(definition.name, name) == 0)
            return &definition;
    return nullptr;
}

// Independent of find: a name with both a good and a bad entry is reported by both.
bool LinetypeFile::isDamaged(std::wstring_view name) const
{
    for (const std::wstring& damaged : damagedNames_)
        if (compareNoCase(damaged, name) == 0)
            return true;
    return false;
}
