/*
 * Lists plot devices, plot style tables and the media of a device from the files in two folders,
 * the installed printers and the registry. Nothing is kept between calls: each question about a
 * device lists the configuration folder again and reads the matching file afresh. A device name is
 * looked for among the configuration files first, and plotDeviceDriver then tries the installed
 * printers. What is missing or cannot be read gives an empty or shorter answer, not an error.
 */
#include "db/PlotDevices.h"

#include "win/FindFile.h"
#include "win/HostProfile.h"
#include "win/Printers.h"
#include "win/RegularFile.h"
#include "win/ScopedRegistryKey.h"
#include "win/TextCase.h"
#include "win/Utf8.h"
#include "win/WindowsPath.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cwchar>
#include <optional>
#include <sstream>

namespace {

// The driver keeps a form's size in tenths of a millimetre.
constexpr double kFormUnitsPerMillimetre = 10.0;

// The names of the files that match any of the patterns, without their folder, in one order that
// ignores case across all patterns.
std::vector<std::wstring> filesOf(const std::filesystem::path& folder, std::initializer_list<const wchar_t*> patterns)
{
    std::vector<std::wstring> names;
    if (folder.empty())
        return names;
    for (const wchar_t* pattern : patterns) {
        const std::wstring search = toWindowsPath(folder) + L"\\" + pattern;
        WIN32_FIND_DATAW found;
        HANDLE find = FindFirstFileW(search.c_str(), &found);
        // A pattern that matches nothing does not end the search; the next one is still tried.
        if (find == INVALID_HANDLE_VALUE)
            continue;
        // FindFirstFileW has already filled in the first match, so it is handled before the next
        // one is asked for.
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                names.emplace_back(found.cFileName);
        } while (FindNextFileW(find, &found));
        FindClose(find);
    }
    std::stable_sort(names.begin(), names.end(),
                     [](const std::wstring& a, const std::wstring& b) { return compareNoCase(a, b) < 0; });
    return names;
}

// The carriage return is trimmed too, since lines are split at the line feed alone and a file with
// Windows line ends leaves one on each.
std::wstring trimmedText(std::wstring_view text)
{
    const size_t first = text.find_first_not_of(L" \t\r");
    if (first == std::wstring_view::npos)
        return {};
    const size_t last = text.find_last_not_of(L" \t\r");
    return std::wstring(text.substr(first, last - first + 1));
}

// The whole text must be a number, written with a point whatever the locale: "297.5" is taken,
// "210mm" and "297,5" are not. from_chars also reads "inf" and "nan", which the finite test turns
// away.
std::optional<double> positiveLength(const std::wstring& text)
{
    const std::string digits = toUtf8(text);
    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value) || value <= 0.0)
        return std::nullopt;
    return value;
}

// "canonical|locale|width|height"; nothing when a part is missing or a size is no length.
std::optional<PlotMedium> mediumLine(const std::wstring& value)
{
    std::vector<std::wstring> parts;
    std::wstringstream stream(value);
    // getline yields no empty part after a final bar, so "A4|A4|210|297|" still has four parts and
    // is accepted.
    for (std::wstring part; std::getline(stream, part, L'|');)
        parts.push_back(trimmedText(part));
    if (parts.size() != 4 || parts[0].empty() || parts[1].empty())
        return std::nullopt;
    const std::optional<double> width = positiveLength(parts[2]);
    const std::optional<double> height = positiveLength(parts[3]);
    if (!width || !height)
        return std::nullopt;
    return PlotMedium{parts[0], parts[1], *width, *height};
}

// "My Form" of 210 by 297 becomes "My_Form_(210.00_x_297.00_MM)", so forms of one name but
// different sizes get different canonical names.
std::wstring formCanonicalName(const std::wstring& name, double width, double height)
{
    wchar_t size[64];
    std::swprintf(size, 64, L"_(%.2f_x_%.2f_MM)", width, height);
    std::wstring canonical = name;
    for (wchar_t& c : canonical)
        if (c == L' ')
            c = L'_';
    return canonical + size;
}

// The custom forms a printer driver keeps below the key: numbered subkeys with Name, Width and
// Height.
void appendDriverForms(const std::wstring& formsKey, std::vector<PlotMedium>& media)
{
    ScopedRegistryKey forms;
    if (!forms.open(HKEY_CURRENT_USER, formsKey))
        return;
    for (const std::wstring& number : forms.subkeyNames()) {
        ScopedRegistryKey form;
        if (!form.open(HKEY_CURRENT_USER, formsKey + L"\\" + number))
            continue;
        const std::optional<std::wstring> name = form.text(L"Name");
        const std::optional<DWORD> width = form.number(L"Width");
        const std::optional<DWORD> height = form.number(L"Height");
        // A form lacking any of its three values, or with a zero size, is left out, and the forms
        // after it are still read.
        if (!name || name->empty() || !width || !height || *width == 0 || *height == 0)
            continue;
        // A stored width of 2100 gives 210.0 mm.
        const double widthMm = *width / kFormUnitsPerMillimetre;
        const double heightMm = *height / kFormUnitsPerMillimetre;
        media.push_back({formCanonicalName(*name, widthMm, heightMm), *name, widthMm, heightMm});
    }
}

struct PlotConfiguration {
    PlotDriver driver;
    std::vector<PlotMedium> media;
};

// A line that is not "name=value", a medium that cannot be read and unknown names are passed
// over: what can be read of a configuration is offered.
PlotConfiguration readConfiguration(const std::filesystem::path& file)
{
    PlotConfiguration configuration;
    std::vector<PlotMedium>& media = configuration.media;
    std::string bytes;
    std::wstring problem;
    // A file that cannot be read gives an empty configuration, which callers cannot tell from a
    // file with no usable lines.
    if (!readRegularFile(file, bytes, problem))
        return configuration;
    std::wstringstream lines(fromUtf8(bytes));
    for (std::wstring line; std::getline(lines, line);) {
        line = trimmedText(line);
        // The first equals sign splits the line, so a value may contain further ones.
        const size_t equals = line.find(L'=');
        if (line.empty() || line.front() == L';' || equals == std::wstring::npos)
            continue;
        const std::wstring name = trimmedText(std::wstring_view(line).substr(0, equals));
        const std::wstring value = trimmedText(std::wstring_view(line).substr(equals + 1));
        // Media and forms lines add up in the order of the file, while a later device or profile
        // line replaces an earlier one.
        if (compareNoCase(name, L"medium") == 0) {
            if (std::optional<PlotMedium> medium = mediumLine(value))
                media.push_back(std::move(*medium));
        } else if (compareNoCase(name, L"forms") == 0) {
            appendDriverForms(value, media);
        } else if (compareNoCase(name, L"device") == 0) {
            configuration.driver.device = value;
        } else if (compareNoCase(name, L"profile") == 0) {
            configuration.driver.profile = value;
        }
    }
    return configuration;
}

std::optional<PlotConfiguration> configurationOf(std::wstring_view device)
{
    // The device is compared with the listed file names and never made into a path itself, so its
    // case does not matter and only a file of the folder is opened.
    for (const std::wstring& file : filesOf(plotConfigFolder(), {L"*.pc3"}))
        if (compareNoCase(file, device) == 0)
            return readConfiguration(plotConfigFolder() / pathFromText(file));
    return std::nullopt;
}

} // namespace

std::vector<std::wstring> plotDeviceNames()
{
    // The entry for no device leads the list, followed by the sorted configuration files and then
    // the printers in the order they are reported.
    std::vector<std::wstring> devices = {kNoPlotDevice};
    for (std::wstring& file : filesOf(plotConfigFolder(), {L"*.pc3"}))
        devices.push_back(std::move(file));
    for (std::wstring& printer : installedPrinters())
        devices.push_back(std::move(printer));
    return devices;
}

std::vector<std::wstring> plotStyleTableNames()
{
    return filesOf(plotStyleFolder(), {L"*.ctb", L"*.stb"});
}

std::vector<PlotMedium> plotDeviceMedia(std::wstring_view device)
{
    std::optional<PlotConfiguration> configuration = configurationOf(device);
    // A printer without a configuration file has no media here, just as an unknown device has
    // none.
    return configuration ? std::move(configuration->media) : std::vector<PlotMedium>{};
}

PlotDriver plotDeviceDriver(std::wstring_view device)
{
    // A configuration file wins over a printer of the same name, even when it names no device and
    // the driver comes back empty.
    if (std::optional<PlotConfiguration> configuration = configurationOf(device))
        return configuration->driver;
    for (std::wstring& printer : installedPrinters())
        if (compareNoCase(printer, device) == 0)
            return {printer, {}};
    // The printer is returned in its installed spelling, not the caller's, with an empty profile.
    return {};
}
