/*
 * Converts between a drawing's name and its file, mostly by comparing and cutting text. The disk
 * is asked only in existingDrawingFile, which tries the spelling made by drawingFileName first and
 * the typed one second; drawingFileToRead falls back on the first when neither exists.
 */
#include "db/DrawingFileName.h"

#include "db/AcDbDatabase.h"
#include "win/TextCase.h"
#include "win/WindowsPath.h"

#include <system_error>

namespace {

bool endsWithNoCase(std::wstring_view text, std::wstring_view ending)
{
    // The text must be longer than the ending, so a name that is nothing but ".kdw" keeps it and
    // its file is ".kdw.kdw".
    return text.size() > ending.size() && compareNoCase(text.substr(text.size() - ending.size()), ending) == 0;
}

std::wstring_view lastPartOf(std::wstring_view path)
{
    const size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring_view::npos ? path : path.substr(separator + 1);
}

} // namespace

std::wstring withoutDrawingExtension(std::wstring_view fileName)
{
    const std::wstring_view extension = kDrawingFileExtension;
    if (endsWithNoCase(fileName, extension))
        fileName.remove_suffix(extension.size());
    return std::wstring(fileName);
}

std::wstring drawingNameOfPath(std::wstring_view path)
{
    return withoutDrawingExtension(lastPartOf(path));
}

bool isForeignDrawingFileName(std::wstring_view fileName)
{
    return endsWithNoCase(fileName, L".dwg") || endsWithNoCase(fileName, L".dxf");
}

std::wstring drawingFileName(std::wstring_view name)
{
    const std::wstring_view file = lastPartOf(name);
    // Only the last part is tested, so that a folder does not count as the name's stem:
    // "plans/.kdw" becomes "plans/.kdw.kdw".
    if (endsWithNoCase(file, kDrawingFileExtension) || isForeignDrawingFileName(file))
        return std::wstring(name);
    return std::wstring(name) + kDrawingFileExtension;
}

std::optional<std::filesystem::path> existingDrawingFile(std::wstring_view name, const std::filesystem::path& folder)
{
    const auto there = [&](std::wstring_view spelling) -> std::optional<std::filesystem::path> {
        const std::filesystem::path given = toLinuxPath(spelling);
        const std::filesystem::path candidate = given.is_absolute() || folder.empty() ? given : folder / given;
        // With an error code a path that cannot be examined counts as absent instead of throwing.
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate;
        return std::nullopt;
    };
    const std::wstring byRule = drawingFileName(name);
    if (std::optional<std::filesystem::path> file = there(byRule))
        return file;
    // An unchanged name has just been tried.
    return byRule == name ? std::nullopt : there(name);
}

std::wstring drawingFileToRead(std::wstring_view name)
{
    const std::optional<std::filesystem::path> existing = existingDrawingFile(name);
    return existing ? pathText(*existing) : drawingFileName(name);
}
