/*
 * Lets the user set the point and level that height marks are measured from, either by picking a
 * point and typing a level or by taking both from an existing mark. A circle in model space shows
 * the base during input; its id travels through the functions by reference, because each move
 * erases the circle and creates another. Every successful path ends in setBase, which updates the
 * mark and stores the base in the drawing data. A cancelled input leaves the mark and the stored
 * data as they were.
 */
#include "HeightMarkBase.h"

#include "FormworkTexts.h"
#include "HeightMarkSettings.h"

#include "QZTRHkote.h"

#include "CommandInput.h"
#include "GeometryHelpers.h"
#include "HeightMarkLevels.h"
#include "ModelSpace.h"
#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbCircle.h"
#include "db/AcDbObjectPointer.h"
#include "ed/acedInput.h"
#include "ed/acutPrint.h"

namespace {

constexpr int kBasePrintPrompt = 11;
constexpr int kBasePointPrompt = 13;
constexpr int kPickMarkPrompt = 15;
constexpr int kNotAMarkNote = 17;
constexpr int kLevelPrompt = 18;
constexpr int kMarkerColor = 1;
// Stored with far more decimals than the three shown, so that rounding for display does not shift
// the base of later marks.
constexpr int kStoredDecimals = 10;
constexpr int kShownDecimals = 3;

// The global keyword of the base point prompt: the base of a mark the user picks.
constexpr const wchar_t* kKeywordFromMark = L"Mark";

CString shownNumber(double value)
{
    return doubleToString(value, kShownDecimals, 0);
}

// Afterwards marker holds the new circle's id, or null if the circle could not be added.
void moveMarker(KOBAR_ArxService& service, AcDbObjectId& marker, const AcGePoint3d& point)
{
    eraseBaseMarker(marker);
    marker = createBaseMarker(service, point);
}

// Gives the mark its new base, shows and prints it and keeps it for the next mark.
void setBase(KOBAR_ArxService& service, QZTRHkote& mark, AcDbObjectId& marker, const AcGePoint3d& point, double level)
{
    mark.setBasePoint(point);
    mark.setBaseHeight(level);
    moveMarker(service, marker, point);
    printHkoteBase(service, point, level);
    service.setData(kHkoteBaseX, point.x, kStoredDecimals);
    service.setData(kHkoteBaseY, point.y, kStoredDecimals);
    service.setData(kHkoteBaseHeight, level, kStoredDecimals);
    // Follows the three setData calls so that point and level are saved together.
    service.saveDwgData();
}

} // namespace

// The diameter is drawing scale divided by drawing unit: 50 and 1000 give 0.05, a radius of 0.025.
// The cast keeps the fraction even if both are whole numbers. Returns a null id on failure.
AcDbObjectId createBaseMarker(KOBAR_ArxService& service, const AcGePoint3d& point)
{
    const double diameter = static_cast<double>(service.getDrawingScale()) / service.getDrawingUnit();
    auto* circle = new AcDbCircle(point, AcGeVector3d::kZAxis, diameter / 2.0);
    circle->setColorIndex(kMarkerColor);
    AcDbObjectId id;
    if (!appendToModelSpace(id, circle, true)) {
        // The circle still belongs to this function when it was not added to the database.
        delete circle;
        return AcDbObjectId::kNull;
    }
    return id;
}

void eraseBaseMarker(AcDbObjectId marker)
{
    // A null id or a circle already erased fails to open and is passed over, so callers need not
    // check the marker first.
    AcDbObjectPointer<AcDbCircle> circle(marker, AcDb::kForWrite);
    if (circle.openStatus() == Acad::eOk)
        circle->erase();
}

void printHkoteBase(KOBAR_ArxService& service, const AcGePoint3d& point, double level)
{
    const CString text = service.getCommandText(kFormworkTextGroup, kBasePrintPrompt);
    acutPrintf(L"%s", withArguments(text, {shownNumber(point.x), shownNumber(point.y), shownNumber(level)}).GetString());
}

// Asks again after an object that is not a height mark or whose level is refused. Point and level
// are written only on success, so the caller's values survive a false result.
bool pickHkoteBase(KOBAR_ArxService& service, AcGePoint3d& point, double& level)
{
    const CommandPrompt prompt = commandPrompt(service, kFormworkTextGroup, kPickMarkPrompt);
    for (;;) {
        const EntityPick pick = pickEntityOrRetry(service, prompt, kNothingSelectedNote);
        if (pick.result != EntityPick::Result::Picked)
            return false;
        AcDbEntityPointer entity(pick.id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk)
            return false;
        const QZTRHkote* mark = QZTRHkote::cast(entity.object());
        if (mark == nullptr) {
            printFormworkText(service, kNotAMarkNote);
            continue;
        }
        // Checked before either output is written.
        if (!acceptsLevel(&service, mark->baseHeight()))
            continue;
        point = mark->basePoint();
        level = mark->baseHeight();
        return true;
    }
}

// The mark's present base is the default: Enter keeps the point, and Enter at the second prompt
// keeps the level. The keyword takes both from another mark and skips the level prompt. False
// means that the user cancelled or the input failed, and the mark is then unchanged.
bool inputHkoteBase(KOBAR_ArxService& service, QZTRHkote& mark, AcDbObjectId& marker)
{
    const AcGePoint3d oldPoint = mark.basePoint();
    AcGePoint3d point = oldPoint;
    double level = mark.baseHeight();
    CommandPrompt prompt = commandPrompt(service, kFormworkTextGroup, kBasePointPrompt, {kKeywordFromMark});
    prompt.text = withArguments(prompt.text, {shownNumber(point.x), shownNumber(point.y)});
    // Keywords hold only for the next input call, so this must stand directly before acedGetPoint.
    // The flag 0 permits Enter, which comes back as RTNONE.
    acedInitGet(0, prompt.keywordList);
    ads_point picked;
    const int status = acedGetPoint(nullptr, prompt.text, picked);
    if (status == RTKWORD) {
        if (!pickHkoteBase(service, point, level))
            return false;
        setBase(service, mark, marker, point, level);
        return true;
    }
    if (status == RTNORM) {
        // acedGetPoint answers in the user coordinate system, while the mark and the marker use
        // world coordinates.
        point = ucsToWcs(AcGePoint3d(picked[0], picked[1], picked[2]));
        // Moved before the level is asked for, so the user sees the new point while typing.
        moveMarker(service, marker, point);
    } else if (status != RTNONE) {
        return false;
    }
    const CString levelPrompt =
        withArgument(service.getCommandText(kFormworkTextGroup, kLevelPrompt), shownNumber(level));
    ads_real typed = level;
    int levelStatus = acedGetReal(levelPrompt, &typed);
    // A refused level repeats the prompt; Enter or a cancel ends the loop.
    while (levelStatus == RTNORM && !acceptsLevel(&service, typed))
        levelStatus = acedGetReal(levelPrompt, &typed);
    if (levelStatus == RTNORM)
        level = typed;
    else if (levelStatus != RTNONE) {
        // The marker may already be at the new point, so it goes back to the base that the mark
        // still has.
        moveMarker(service, marker, oldPoint);
        return false;
    }
    setBase(service, mark, marker, point, level);
    return true;
}
