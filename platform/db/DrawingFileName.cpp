#include "db/DrawingFileName.h"

#include "db/AcDbDatabase.h"
#include "win/TextCase.h"

std::wstring withoutDrawingExtension(std::wstring_view fileName)
{
    const std::wstring_view extension = kDrawingFileExtension;
    if (fileName.size() > extension.size() &&
        compareNoCase(fileName.substr(fileName.size() - extension.size()), extension) == 0)
        fileName.remove_suffix(extension.size());
    return std::wstring(fileName);
}

std::wstring drawingNameOfPath(std::wstring_view path)
{
    const size_t separator = path.find_last_of(L"\\/");
    return withoutDrawingExtension(separator == std::wstring_view::npos ? path : path.substr(separator + 1));
}
