// POSBARSINGLE and EDITBARSINGLE: line distributions along a picked line, a straight polyline
// segment or two points, edited live in their dialog.
#include "KOBAR_BarSingleDlg.h"
#include "LiveEdit.h"
#include "PlaceCommands.h"
#include "PlaceModuleState.h"
#include "PlaceTexts.h"
#include "PlacingRoutines.h"

#include "CommandInput.h"
#include "KOBAR_SteelBars.h"
#include "ModelSpace.h"
#include "PolylineSegments.h"
#include "QZTRAusLinie.h"
#include "RealComparisons.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"
#include "ed/acedApplication.h"
#include "mfc/MessageBox.h"

#include <memory>
#include <optional>

namespace {

constexpr int kNoPositionMessage = 1;
constexpr int kLinePrompt = 21;
constexpr int kNotALineNote = 22;
constexpr int kArcSegmentNote = 23;
constexpr int kEditPrompt = 24;
constexpr int kNotALineDistributionNote = 25;
constexpr int kLayerLineDistribution = 27;
// The global keyword of the line pick: two points instead of a line.
constexpr const wchar_t* kKeywordPoints = L"Points";

// What the line pick found: a line distribution to edit, or the construction line of a new one
// with the point the user picked on it.
struct LinePick {
    // Null unless an existing distribution was picked; placeLineDistribution tests this id first
    // to decide between editing and creating.
    AcDbObjectId distribution;
    AcDbObjectId constructionLine;
    AcGePoint3d point;
};

// The straight segment under the pick; nullopt with the note why not.
std::optional<AcGeLineSeg3d> segmentOf(KOBAR_ArxService& service, const AcDbEntity& entity, AcGePoint3d& point)
{
    // Tested before the casts, so even a line is refused when it does not count as drawn geometry.
    if (!isDrawnGeometry(entity)) {
        printPlaceText(service, kNotALineNote);
        return std::nullopt;
    }
    if (const AcDbLine* line = AcDbLine::cast(&entity))
        return AcGeLineSeg3d(line->startPoint(), line->endPoint());
    const AcDbPolyline* polyline = AcDbPolyline::cast(&entity);
    if (polyline == nullptr) {
        printPlaceText(service, kNotALineNote);
        return std::nullopt;
    }
    AcGePoint3d onPolyline;
    // The pick may lie beside the polyline, while the segment lookup needs a point on it.
    polyline->getClosestPointTo(point, onPolyline, false);
    const int index = segmentIndexAtPoint(*polyline, onPolyline);
    double bulge = 0.0;
    // A bulge is the tangent of a quarter of the arc's angle: 0 is straight, 1 a half circle. The
    // index is tested first because -1 cast to unsigned would ask for a huge vertex number.
    if (index < 0 || polyline->getBulgeAt(static_cast<unsigned>(index), bulge) != Acad::eOk ||
        !isEqualDouble(bulge, 0.0)) {
        printPlaceText(service, kArcSegmentNote);
        return std::nullopt;
    }
    AcGeLineSeg3d segment;
    polyline->getLineSegAt(static_cast<unsigned>(index), segment);
    return segment;
}

// Repeats after an unsuitable entity, which segmentOf has already reported. Ending the pick, an
// entity that does not open or a construction line that cannot be made gives nullopt. Otherwise
// exactly one of the two ids in the result is set.
std::optional<LinePick> pickBarLine(KOBAR_ArxService& service)
{
    const CommandPrompt prompt = placePrompt(service, kLinePrompt, {kKeywordPoints});
    for (;;) {
        const EntityPick pick = pickEntityOrRetry(service, prompt);
        if (pick.result == EntityPick::Result::Keyword) {
            LinePick points;
            AcGePoint3d first;
            AcGePoint3d second;
            if (!pickTwoPoints(service, first, second))
                return std::nullopt;
            points.constructionLine = appendConstructionLine(service, first, second);
            // The midpoint stands in for the missing pick on a line: (0,0) and (400,0) give
            // (200,0).
            points.point = first + (second - first) / 2.0;
            return points.constructionLine.isNull() ? std::nullopt : std::optional(points);
        }
        if (pick.result != EntityPick::Result::Picked)
            return std::nullopt;
        LinePick found;
        found.point = pick.point;
        std::optional<AcGeLineSeg3d> segment;
        {
            // The inner block closes the picked entity before a construction line is created or
            // the user is asked again.
            AcDbEntityPointer entity(pick.id, AcDb::kForRead);
            if (entity.openStatus() != Acad::eOk)
                return std::nullopt;
            if (entity->isKindOf(QZTRAusLinie::desc())) {
                found.distribution = pick.id;
                return found;
            }
            segment = segmentOf(service, *entity.object(), found.point);
        }
        if (!segment)
            continue;
        // Lines and polyline segments are both reduced to a separate construction line, so the
        // later steps handle one kind of path. placeLineDistribution erases it again.
        found.constructionLine = createConstructionLine(service, *segment, false);
        if (found.constructionLine.isNull())
            return std::nullopt;
        // Moves the pick onto the segment, as it becomes the distribution's base point.
        found.point = segment->closestPointTo(found.point);
        return found;
    }
}

// Shared by the placing and the edit command; its signature has to match EditCommand::edit. The
// dialog's number is handed over after Cancel too, but liveEdit stores it only after OK.
bool editBarSingle(KOBAR_ArxService& service, AcDbObjectId id, const KOBAR_SteelBars& barMarks, bool storeNumber)
{
    return liveEdit(service, id, storeNumber, [&](int& number) {
        PlaceModuleResources resources;
        KOBAR_BarSingleDlg dialog(service, barMarks, id, CWnd::FromHandle(adsw_acadMainWnd()));
        const int answer = static_cast<int>(dialog.DoModal());
        number = dialog.number;
        return answer;
    });
}

// The new distribution along the construction line, appended to model space; the null id when
// the line cannot be read.
AcDbObjectId appendLineDistribution(KOBAR_ArxService& service, AcDbObjectId positionId, const LinePick& pick, int side)
{
    auto distribution = std::make_unique<QZTRAusLinie>();
    initialiseDistribution(service, *distribution, kLayerLineDistribution);
    distribution->setScale(static_cast<Adesk::UInt16>(service.getDrawingScale()));
    distribution->setUnit(static_cast<Adesk::UInt16>(service.getDrawingUnit()));
    distribution->setPosHeraus(positionId);
    distribution->setGrid(0);
    distribution->setLength(static_cast<Adesk::UInt16>(service.getIntData(L"singleBarLength")));
    distribution->setMainDis(static_cast<Adesk::UInt16>(service.getIntData(L"singleBarOffset")));
    distribution->setSide(static_cast<Adesk::UInt8>(side));
    {
        AcDbObjectPointer<AcDbLine> line(pick.constructionLine, AcDb::kForRead);
        // Returning here deletes the unfinished distribution through its unique_ptr; nothing has
        // been added to the drawing yet.
        if (line.openStatus() != Acad::eOk)
            return {};
        distribution->setStartPoint(line->startPoint());
        distribution->setEndPoint(line->endPoint());
    }
    distribution->setBasePoint(pick.point);
    AcDbObjectId id;
    if (!appendToModelSpace(id, distribution.get(), true))
        return {};
    // Once appended, the entity belongs to the database, so the unique_ptr must let go or it would
    // delete a database object.
    distribution.release();
    return id;
}

// The position is chosen before the line. A new distribution is appended first and then edited
// live, so the dialog works on an object already in the drawing.
void placeLineDistribution(KOBAR_ArxService& service)
{
    KOBAR_SteelBars barMarks;
    if (!barMarks.collectPositions(0, 0))
        return;
    const AcDbObjectId positionId = choosePosition(service, barMarks);
    if (positionId.isNull()) {
        showPlaceMessage(service, kNoPositionMessage, MB_OK | MB_ICONINFORMATION);
        return;
    }
    const std::optional<LinePick> pick = pickBarLine(service);
    if (!pick)
        return;
    // Picking an existing line distribution turns the command into an edit; the position chosen
    // above is not passed on.
    if (!pick->distribution.isNull()) {
        editBarSingle(service, pick->distribution, barMarks, true);
        return;
    }
    const int side = pickSide(service, pick->constructionLine, PathKind::Line);
    // A negative side means none was chosen. No distribution is made then, but control still
    // reaches the erase below.
    const AcDbObjectId id = side < 0 ? AcDbObjectId() : appendLineDistribution(service, positionId, *pick, side);
    // The distribution has copied the end points by now, so the construction line goes whether or
    // not the append succeeded.
    eraseEntity(pick->constructionLine);
    if (id.isNull())
        return;
    flushGraphics();
    // After Cancel the command is undone, new distribution included, so it must not be entered in
    // the position's list.
    if (!editBarSingle(service, id, barMarks, true))
        return;
    // Opened afresh for writing, since the distribution is not held open while the dialog edits
    // it.
    if (AcDbObjectPointer<QZTRAusLinie> distribution(id, AcDb::kForWrite); distribution.openStatus() == Acad::eOk)
        distribution->addToHerausReact();
}

void editLineDistribution(KOBAR_ArxService& service)
{
    // The class name serves the pick-first set, while desc serves the pick loop, where isKindOf
    // also accepts derived classes.
    runEditCommand(service, {{L"QZTRAusLinie"}, kEditPrompt, kNotALineDistributionNote, &QZTRAusLinie::desc,
                             editBarSingle});
}

} // namespace

void barSingleCommand()
{
    withPlaceService<placeLineDistribution>();
}

void editBarSingleCommand()
{
    withPlaceService<editLineDistribution>();
}
