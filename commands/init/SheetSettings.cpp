/*
 * Moves a sheet's settings between the sheet object, the drawing's stored defaults and the
 * database table of defaults. SheetSettings is the plain copy in between: it is read from a sheet
 * once and can then be written to either store or to the other sheets without keeping the source
 * open. The setting names used as keys are the same for the drawing and the table, so a new
 * setting has to be added to the reading, applying, saving and, where wanted, copying code alike.
 */
#include "SheetSettings.h"

#include "DrawingSelection.h"
#include "NumberText.h"
#include "QZTRPaper.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "db/resbuf.h"

#include <cmath>
#include <utility>

namespace {

// SQLite's answer when a statement ran to its end.
constexpr int kStatementDone = 101;
// Lengths are kept as the drawing's defaults with two decimals.
constexpr int kLengthDecimals = 2;

// The defaults keep whole millimetres.
CString wholeNumberText(double value)
{
    // Cuts the decimals off and does not round: 20.75 becomes "20".
    return intToString(static_cast<int>(std::trunc(value)));
}

} // namespace

std::optional<SheetSettings> readSheetSettings(AcDbObjectId sheetId)
{
    AcDbObjectPointer<QZTRPaper> sheet(sheetId, AcDb::kForRead);
    if (sheet.openStatus() != Acad::eOk)
        return std::nullopt;
    SheetSettings settings;
    // The sheet hands out a string that the caller must free, so it is copied into the settings
    // first and then deleted.
    ACHAR* name = sheet->paperName();
    settings.paperName = name;
    acutDelString(name);
    settings.paperWidth = sheet->paperWidth();
    settings.paperHeight = sheet->paperHeight();
    settings.leftBorder = sheet->leftBorder();
    settings.rightBorder = sheet->rightBorder();
    settings.topBorder = sheet->topBorder();
    settings.bottomBorder = sheet->bottomBorder();
    settings.bindingSize = sheet->bindingSize();
    settings.bindingType = sheet->bindingType();
    settings.showBinding = sheet->showBinding();
    settings.showBorder = sheet->showBorder();
    settings.showMarker = sheet->showMarker();
    settings.showCross = sheet->showCross();
    settings.showCutting = sheet->showCutting();
    settings.systemPaper = sheet->systemPaper();
    settings.foldNorm = sheet->foldNorm();
    return settings;
}

// Sets borders, binding, display switches and fold norm only; base point, layers and paper size
// are left to the caller.
void applySheetDefaults(KOBAR_ArxService& service, QZTRPaper& sheet)
{
    auto flag = [&](const wchar_t* key) { return static_cast<Adesk::Int16>(service.getIntData(key)); };
    sheet.setLeftBorder(service.getIntData(L"leftBorder"));
    sheet.setRightBorder(service.getIntData(L"rightBorder"));
    sheet.setTopBorder(service.getIntData(L"topBorder"));
    sheet.setBottomBorder(service.getIntData(L"bottomBorder"));
    sheet.setBindingSize(service.getIntData(L"bindingSize"));
    sheet.setBindingType(flag(L"bindingType"));
    sheet.setShowBinding(flag(L"showBinding"));
    sheet.setShowBorder(flag(L"showBorder"));
    sheet.setShowMarker(flag(L"showMarker"));
    sheet.setShowCross(flag(L"showCross"));
    sheet.setShowCutting(flag(L"showCutting"));
    sheet.setSystemPaper(flag(L"systemPaper"));
    sheet.setFoldNorm(flag(L"foldNorm"));
}

// The values are first set one by one in the service; the single call at the end then stores them
// in the drawing. A border of 20.756 is kept with two decimals here, while the defaults for new
// drawings keep 20.
void saveSheetDefaultsForDrawing(KOBAR_ArxService& service, const SheetSettings& sheet)
{
    service.setData(L"leftBorder", sheet.leftBorder, kLengthDecimals);
    service.setData(L"rightBorder", sheet.rightBorder, kLengthDecimals);
    service.setData(L"topBorder", sheet.topBorder, kLengthDecimals);
    service.setData(L"bottomBorder", sheet.bottomBorder, kLengthDecimals);
    service.setData(L"bindingSize", sheet.bindingSize, kLengthDecimals);
    service.setData(L"bindingType", sheet.bindingType);
    service.setData(L"showBinding", sheet.showBinding);
    service.setData(L"showBorder", sheet.showBorder);
    service.setData(L"showMarker", sheet.showMarker);
    service.setData(L"showCross", sheet.showCross);
    service.setData(L"showCutting", sheet.showCutting);
    service.setData(L"systemPaper", sheet.systemPaper);
    service.setData(L"foldNorm", sheet.foldNorm);
    service.saveDwgData();
}

bool saveSheetDefaultsForNewDrawings(KOBAR_ArxService& service, const SheetSettings& sheet)
{
    // The texts are prepared in advance because each setting goes through the same statement with
    // its value bound as text.
    const std::pair<const wchar_t*, CString> defaults[] = {
        {L"leftBorder", wholeNumberText(sheet.leftBorder)},   {L"rightBorder", wholeNumberText(sheet.rightBorder)},
        {L"topBorder", wholeNumberText(sheet.topBorder)},     {L"bottomBorder", wholeNumberText(sheet.bottomBorder)},
        {L"bindingSize", wholeNumberText(sheet.bindingSize)}, {L"bindingType", intToString(sheet.bindingType)},
        {L"showBinding", intToString(sheet.showBinding)},     {L"showBorder", intToString(sheet.showBorder)},
        {L"showMarker", intToString(sheet.showMarker)},       {L"showCross", intToString(sheet.showCross)},
        {L"showCutting", intToString(sheet.showCutting)},     {L"systemPaper", intToString(sheet.systemPaper)},
        {L"foldNorm", intToString(sheet.foldNorm)}};
    bool allStored = true;
    for (const auto& [key, value] : defaults) {
        // The order of the bound values follows the question marks: the value first, then the
        // name.
        const int result =
            service.executeSqlString(L"UPDATE tbl_Dwg_Paper SET dataValue = ? WHERE dataName = ?", {value, key});
        // The statement has already run when the result is combined, so one failure does not keep
        // the remaining settings from being written; it only turns the answer to false.
        allStored = allStored && result == kStatementDone;
    }
    return allStored;
}

// Gives the other sheets of the drawing the settings of this one. False means that the source
// could not be read, in which case nothing was changed, or that at least one other sheet could not
// be opened.
bool copySheetSettings(AcDbObjectId sheetId)
{
    const std::optional<SheetSettings> source = readSheetSettings(sheetId);
    if (!source)
        return false;
    bool allWritten = true;
    for (const AcDbObjectId& otherId : entitiesOfType(L"QZTRPAPER")) {
        // The source already has these values and needs no write access.
        if (otherId == sheetId)
            continue;
        AcDbObjectPointer<QZTRPaper> other(otherId, AcDb::kForWrite);
        if (other.openStatus() != Acad::eOk) {
            // The loop goes on: with three other sheets and one that cannot be opened, two are
            // changed and the answer is false.
            allWritten = false;
            continue;
        }
        // Paper name, paper size and the systemPaper setting are not copied, so each sheet keeps
        // its own paper.
        other->setLeftBorder(source->leftBorder);
        other->setRightBorder(source->rightBorder);
        other->setTopBorder(source->topBorder);
        other->setBottomBorder(source->bottomBorder);
        other->setBindingSize(source->bindingSize);
        other->setBindingType(static_cast<Adesk::Int16>(source->bindingType));
        other->setShowBinding(static_cast<Adesk::Int16>(source->showBinding));
        other->setShowBorder(static_cast<Adesk::Int16>(source->showBorder));
        other->setShowMarker(static_cast<Adesk::Int16>(source->showMarker));
        other->setShowCross(static_cast<Adesk::Int16>(source->showCross));
        other->setShowCutting(static_cast<Adesk::Int16>(source->showCutting));
        other->setFoldNorm(static_cast<Adesk::Int16>(source->foldNorm));
    }
    return allWritten;
}
