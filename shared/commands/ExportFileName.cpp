/*
 * Builds the path of an export file from the drawing's path, a translated word and optional
 * numbers. Without a saved drawing there is no path, and the caller gets nothing.
 */
#include "ExportFileName.h"

#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/DrawingFileName.h"
#include "db/resbuf.h"
#include "ed/acedSysVar.h"

namespace {

// Blanks, separators of folders and drives, wildcards, quotes, redirections and control
// characters: nothing of the translated word may lead the file elsewhere or fail its creation.
CString fileNamePart(const CString& text)
{
    CString part;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t c = text.GetAt(i);
        // "Bar list: A/B" becomes "BarlistAB".
        if (c > L' ' && c != 0x7F && CString(L"\\/:*?\"<>|").Find(c) < 0)
            part += c;
    }
    return part;
}

} // namespace

bool isDrawingSaved()
{
    resbuf titled{};
    return acedGetVar(L"DWGTITLED", &titled) == RTNORM && titled.restype == RTSHORT && titled.resval.rint != 0;
}

std::optional<CString> exportFilePath(KOBAR_ArxService& service, const wchar_t* germanWord,
                                      std::span<const int> numbers, const wchar_t* extension)
{
    AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
    const ACHAR* fileName = nullptr;
    // A drawing never saved can still report a file name, so the name alone does not prove that it
    // has a folder of its own.
    if (drawing == nullptr || !isDrawingSaved() || drawing->getFilename(fileName) != Acad::eOk ||
        fileName == nullptr || *fileName == 0)
        return std::nullopt;
    CString word = fileNamePart(service.getTranslation(germanWord, true));
    // A translation that is empty or loses all its characters in the filter gives way to the
    // German word, filtered the same way.
    if (word.IsEmpty())
        word = fileNamePart(germanWord);
    // House.dwg with the word Liste, the numbers 3 and 7 and ".abs" gives House_Liste_3_7.abs in
    // the drawing's folder.
    CString path = CString(withoutDrawingExtension(fileName).c_str()) + L"_" + word;
    for (const int number : numbers)
        path += L"_" + intToString(number);
    return path + extension;
}

std::optional<CString> exportFilePath(KOBAR_ArxService& service, const wchar_t* germanWord, int first, int last,
                                      const wchar_t* extension)
{
    const int range[] = {first, last};
    // A zero at either end drops both numbers: 3 and 0 add nothing to the name.
    return exportFilePath(service, germanWord, first != 0 && last != 0 ? std::span<const int>(range) : std::span<const int>(),
                          extension);
}
