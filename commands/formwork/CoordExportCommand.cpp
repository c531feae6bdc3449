// COORDEXPORT: one coordinate list as a spreadsheet workbook beside the drawing, for the
// setting-out crew: a title, a header row and a row per point with its coordinates in metres, as
// numbers shown with three decimals.
#include "FormworkCommands.h"
#include "FormworkTexts.h"

#include "QZTRCoordPoint.h"
#include "QZTRCoordPointList.h"

#include "CommandInput.h"
#include "ExportFileName.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "mfc/MessageBox.h"
#include "win/WindowsPath.h"
#include "xlsx/XlsxBook.h"

#include <filesystem>
#include <optional>

namespace {

constexpr int kPickListPrompt = 25;
constexpr int kNotAListNote = 24;
constexpr int kReplaceFileMessage = 21;
constexpr int kExportedMessage = 22;
constexpr int kSaveDrawingFirstMessage = 80;
constexpr int kNotWrittenMessage = 81;

constexpr const wchar_t* kFileWord = L"Koordliste";
constexpr const wchar_t* kSheetName = L"Tabelle1";
// The title is the same in every language: the crews' programs look for it.
constexpr const wchar_t* kTitle = L"Koordinatenliste";
constexpr const wchar_t* kCoordinateFormat = L"0.000";
constexpr int kCoordinateSystemOwn = 1;

struct ListExport {
    int format = 0;
    int system = 0;
    int number = 0;
    bool showZ = false;
    AcDbObjectIdArray points;
};

bool readList(AcDbObjectId listId, ListExport& list)
{
    AcDbObjectPointer<QZTRCoordPointList> source(listId, AcDb::kForRead);
    if (source.openStatus() != Acad::eOk)
        return false;
    list.format = source->format();
    list.system = source->system();
    list.number = source->number();
    list.showZ = source->showZ() != 0;
    list.points = source->sortCoordPoints();
    return true;
}

struct Formats {
    XlsxFormat* title;
    XlsxFormat* header;
    XlsxFormat* name;
    XlsxFormat* number;
};

XlsxFont* arial(XlsxBook& book, bool bold, double size)
{
    XlsxFont* font = book.addFont();
    font->name = L"Arial";
    font->bold = bold;
    font->size = size;
    return font;
}

XlsxFormat* cellFormat(XlsxBook& book, const XlsxFont* font, const wchar_t* numberFormat, XlsxAlignH alignH)
{
    XlsxFormat* format = book.addFormat();
    format->font = font;
    format->numberFormat = numberFormat;
    format->alignH = alignH;
    format->alignV = XlsxAlignV::kCentre;
    return format;
}

Formats addFormats(XlsxBook& book)
{
    const XlsxFont* titleFont = arial(book, true, 12);
    const XlsxFont* headerFont = arial(book, true, 10);
    const XlsxFont* plainFont = arial(book, false, 10);
    return {cellFormat(book, titleFont, kXlsxTextNumberFormat, XlsxAlignH::kLeft),
            cellFormat(book, headerFont, kXlsxTextNumberFormat, XlsxAlignH::kCentre),
            cellFormat(book, plainFont, kXlsxTextNumberFormat, XlsxAlignH::kCentre),
            cellFormat(book, plainFont, kCoordinateFormat, XlsxAlignH::kCentre)};
}

void writeHeader(KOBAR_ArxService& service, XlsxSheet& sheet, const ListExport& list, const Formats& formats)
{
    sheet.setColumnWidth(0, 0, 15);
    for (int column = 1; column <= 3; ++column)
        sheet.setColumnWidth(column, column, 20);
    sheet.setRowHeight(0, 25);
    sheet.setRowHeight(1, 20);
    sheet.writeText(0, 0, kTitle, formats.title);
    // Column B always holds x and C y; only the headers turn for the geodetic form, where x is the
    // easting (Y) and y the northing (X).
    const bool geodetic = list.format != 0;
    const wchar_t* const headers[] = {L"Pkt.Nr.", geodetic ? L"Y-Koord" : L"X-Koord", geodetic ? L"X-Koord" : L"Y-Koord",
                                      L"Z-Koord"};
    const int columns = list.showZ ? 4 : 3;
    for (int column = 0; column < columns; ++column)
        sheet.writeText(1, column, service.getTranslation(headers[column], true).str(), formats.header);
}

void writePoints(XlsxSheet& sheet, const ListExport& list, const Formats& formats)
{
    const int mode = list.system == kCoordinateSystemOwn ? kCoordinateSystemOwn : 0;
    int row = 2;
    for (int i = 0; i < list.points.length(); ++i) {
        AcDbObjectPointer<QZTRCoordPoint> point(list.points[i], AcDb::kForRead);
        if (point.openStatus() != Acad::eOk)
            continue;
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        point->getCoordNum(x, y, z, mode);
        sheet.writeText(row, 0, point->coordName().str(), formats.name);
        sheet.writeNumber(row, 1, x, formats.number);
        sheet.writeNumber(row, 2, y, formats.number);
        if (list.showZ)
            sheet.writeNumber(row, 3, z, formats.number);
        ++row;
    }
}

void showPathMessage(KOBAR_ArxService& service, int number, const CString& path, UINT icon)
{
    MessageBoxW(nullptr, withValue(service.getMessageText(kFormworkTextGroup, number), path),
                service.getMessageTitle(), MB_OK | icon);
}

} // namespace

void coordExportCommand(KOBAR_ArxService& service)
{
    // The workbook lies beside the drawing: a drawing without a file has no place for it.
    if (!isDrawingSaved()) {
        showFileRefusal(service, kFormworkTextGroup, kSaveDrawingFirstMessage, MB_OK | MB_ICONINFORMATION);
        return;
    }
    const AcDbObjectId listId =
        pickEntityOfClass(service, commandPrompt(service, kFormworkTextGroup, kPickListPrompt),
                          QZTRCoordPointList::desc(), kNothingSelectedNote, kNotAListNote);
    ListExport list;
    if (listId.isNull() || !readList(listId, list))
        return;
    const int numbers[] = {list.number};
    const std::optional<CString> path = exportFilePath(service, kFileWord, numbers, L".xlsx");
    if (!path)
        return;
    const std::filesystem::path target = toLinuxPath(path->str());
    // The file stays until the new one is complete: the save replaces it only then. A name that
    // cannot be reached (a loop of links) is the save's to refuse.
    std::error_code unreachable;
    if (std::filesystem::exists(target, unreachable) &&
        showModuleMessage(service, kFormworkTextGroup, kReplaceFileMessage, MB_YESNO | MB_ICONINFORMATION) != IDYES)
        return;

    XlsxBook book;
    XlsxSheet* sheet = book.addSheet(kSheetName);
    const Formats formats = addFormats(book);
    writeHeader(service, *sheet, list, formats);
    writePoints(*sheet, list, formats);
    std::wstring problem;
    if (book.save(target, problem) != Acad::eOk) {
        showPathMessage(service, kNotWrittenMessage, *path, MB_ICONERROR);
        return;
    }
    showPathMessage(service, kExportedMessage, *path, MB_ICONINFORMATION);
}
