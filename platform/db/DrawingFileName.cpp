#include "db/DrawingFileName.h"

#include "db/AcDbDatabase.h"
#include "win/TextCase.h"

namespace {

bool endsWithNoCase(std::wstring_view text, std::wstring_view ending)
{
    return text.size() > ending.size() && compareNoCase(text.substr(text.size() - ending.size()), ending) == 0;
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
    const size_t separator = path.find_last_of(L"\\/");
    return withoutDrawingExtension(separator == std::wstring_view::npos ? path : path.substr(separator + 1));
}

bool isForeignDrawingFileName(std::wstring_view fileName)
{
    return endsWithNoCase(fileName, L".dwg") || endsWithNoCase(fileName, L".dxf");
}
