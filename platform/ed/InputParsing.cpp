/*
 * Turns typed text into numbers, points and words, and reports text that doesn't fit as an empty
 * optional. trimmed comes first in the number and point readers, so blanks around an answer don't
 * matter. parseReal is the base: parseInteger narrows its result, and parsePoint calls it for each
 * coordinate, distance and angle. No state is kept between calls, so the last point has to be
 * passed in.
 */
#include "ed/InputParsing.h"

#include "win/TextCase.h"

#include <cmath>
#include <cwchar>
#include <numbers>
#include <sstream>
#include <vector>

std::wstring trimmed(const std::wstring& text)
{
    const size_t first = text.find_first_not_of(L" \t\r\n");
    if (first == std::wstring::npos)
        return {};
    const size_t last = text.find_last_not_of(L" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::wstring upperCase(std::wstring text)
{
    for (wchar_t& c : text)
        c = toUpperChar(c);
    return text;
}

// A last word that runs to the end of the text leaves start at npos, from which the next search
// finds nothing, and the loop ends.
std::vector<std::wstring> splitWords(const std::wstring& text)
{
    // Not through a stream, which would take a shortage of memory for the end of the text.
    static constexpr const wchar_t* kBlanks = L" \t\n\v\f\r";
    std::vector<std::wstring> words;
    for (size_t start = text.find_first_not_of(kBlanks); start != std::wstring::npos;
         start = text.find_first_not_of(kBlanks, start)) {
        const size_t end = text.find_first_of(kBlanks, start);
        words.emplace_back(text, start, end == std::wstring::npos ? std::wstring::npos : end - start);
        start = end;
    }
    return words;
}

std::optional<double> parseReal(const std::wstring& text)
{
    const std::wstring t = trimmed(text);
    if (t.empty())
        return std::nullopt;
    wchar_t* end = nullptr;
    const double value = std::wcstod(t.c_str(), &end);
    // The whole text must be read: "12abc" stops at "a" and fails, and so does text with no number
    // in it. "1e999" overflows to infinity, which the finite test refuses.
    if (end != t.c_str() + t.size() || !std::isfinite(value))
        return std::nullopt;
    // wcstod also reads hexadecimal and "inf"/"nan" spellings that no one types as a number.
    if (t.find_first_not_of(L"+-.0123456789eE") != std::wstring::npos)
        return std::nullopt;
    return value;
}

std::optional<int> parseInteger(const std::wstring& text)
{
    const std::wstring t = trimmed(text);
    if (t.empty() || t.find_first_not_of(L"+-0123456789") != std::wstring::npos)
        return std::nullopt;
    // The character test lets "1-2" through; parseReal refuses it because reading stops at the
    // second sign. The range is tested before the cast, which is undefined for a double that an
    // int can't hold.
    std::optional<double> value = parseReal(t);
    if (!value || *value < -32768.0 || *value > 32767.0)
        return std::nullopt;
    return static_cast<int>(*value);
}

namespace {

// An offset can carry a point past the largest number: no such point is ever drawn or saved.
std::optional<AcGePoint3d> finitePoint(const AcGePoint3d& point)
{
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z))
        return std::nullopt;
    return point;
}

} // namespace

std::optional<AcGePoint3d> parsePoint(const std::wstring& text, const AcGePoint3d& lastPoint)
{
    std::wstring t = trimmed(text);
    const bool relative = !t.empty() && t.front() == L'@';
    if (relative)
        t.erase(0, 1);
    const AcGePoint3d base = relative ? lastPoint : AcGePoint3d::kOrigin;
    // A lone "@" means the last point itself, z included.
    if (relative && t.empty())
        return lastPoint;
    const size_t polar = t.find(L'<');
    if (polar != std::wstring::npos) {
        // A second "<" ends up in the angle text, which then fails to parse. With lastPoint 5,5,2
        // the answer "@10<90" gives 5,15,2 up to rounding.
        std::optional<double> distance = parseReal(t.substr(0, polar));
        std::optional<double> degrees = parseReal(t.substr(polar + 1));
        if (!distance || !degrees)
            return std::nullopt;
        const double angle = *degrees * std::numbers::pi / 180.0;
        return finitePoint(AcGePoint3d(base.x + *distance * std::cos(angle), base.y + *distance * std::sin(angle), base.z));
    }
    std::vector<double> coordinates;
    std::wistringstream parts(t);
    std::wstring part;
    while (std::getline(parts, part, L',')) {
        std::optional<double> value = parseReal(part);
        if (!value)
            return std::nullopt;
        coordinates.push_back(*value);
    }
    // getline yields no empty part after a final comma, so "1,2," would pass as two coordinates
    // without the test of the last character. An empty part in the middle, as in "1,,2", has
    // already failed in parseReal.
    if (t.empty() || t.back() == L',' || coordinates.size() < 2 || coordinates.size() > 3)
        return std::nullopt;
    const double z = coordinates.size() == 3 ? coordinates[2] : 0.0;
    return finitePoint(AcGePoint3d(base.x + coordinates[0], base.y + coordinates[1], base.z + z));
}
