#include "ExportFileName.h"

#include "KOBAR_ArxService.h"
#include "NumberText.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/resbuf.h"
#include "ed/acedSysVar.h"

#include <cwchar>

namespace {

// Spaces, and the separators and wildcards that a file name may not hold.
constexpr const wchar_t* kNotInFileNames = L" \\/:*?\"<>|";

bool isTitled()
{
    resbuf value{};
    return acedGetVar(L"DWGTITLED", &value) == RTNORM && value.restype == RTSHORT && value.resval.rint != 0;
}

} // namespace

std::optional<CString> exportFilePath(KOBAR_ArxService& service, const wchar_t* germanWord, int first, int last,
                                      const wchar_t* extension)
{
    const CString word = service.getTranslation(germanWord, true);
    AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
    const ACHAR* fileName = nullptr;
    if (drawing == nullptr || !isTitled() || drawing->getFilename(fileName) != Acad::eOk || fileName == nullptr ||
        *fileName == 0)
        return std::nullopt;
    CString path = fileName;
    const CString drawingExtension = kDrawingFileExtension;
    if (path.Right(drawingExtension.GetLength()).CompareNoCase(drawingExtension) == 0)
        path = path.Left(path.GetLength() - drawingExtension.GetLength());
    CString cleaned;
    for (int i = 0; i < word.GetLength(); ++i)
        if (std::wcschr(kNotInFileNames, word.GetAt(i)) == nullptr)
            cleaned += word.GetAt(i);
    path += L"_" + cleaned;
    if (first != 0 && last != 0)
        path += L"_" + intToString(first) + L"_" + intToString(last);
    return path + extension;
}
