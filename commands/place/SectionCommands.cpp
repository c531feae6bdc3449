// The section commands: POSCUTMULTI lays bars seen in section along a picked line, arc, circle,
// polyline segment, placed bar or two points; POSCUTSINGLE places one such bar; EDITCUTMULTI and
// EDITCUTSINGLE edit them live; POSCUTSIDE turns the selected distributions to the other side.
#include "KOBAR_CutMultiDlg.h"
#include "KOBAR_CutSingleDlg.h"
#include "KOBAR_CutSingleJig.h"
#include "LiveEdit.h"
#include "PlaceCommands.h"
#include "PlaceModuleState.h"
#include "PlaceTexts.h"
#include "PlacingRoutines.h"
#include "SideHints.h"

#include "CommandInput.h"
#include "CommandUndo.h"
#include "KOBAR_SteelBars.h"
#include "ModelSpace.h"
#include "PolylineSegments.h"
#include "QZTRAusSchnittLinear.h"
#include "QZTRAusSchnittRadial.h"
#include "QZTRAusSchnittSingle.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosVerlegt.h"
#include "RealComparisons.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbArc.h"
#include "db/AcDbCircle.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "ed/acedApplication.h"
#include "mfc/MessageBox.h"
#include "rx/SwallowedShortage.h"

#include <memory>

namespace {

// Message numbers go to showPlaceMessage, prompts and notes to placePrompt and printPlaceText, so
// the two constants of value 1 do not clash.
constexpr int kNoPositionMessage = 1;
constexpr int kPathPrompt = 1;
constexpr int kNothingNote = 2;
constexpr int kEditMultiPrompt = 10;
constexpr int kNotASectionNote = 11;
constexpr int kSingleJigPrompt = 16;
constexpr int kEditSinglePrompt = 17;
constexpr int kNotASingleNote = 18;
constexpr int kLayerSection = 26;
constexpr int kConstructionColourRow = 1;
constexpr int kEndTypeCentred = 1;
// Move vectors of every bar are checked after the path is set.
constexpr int kCheckAllMoveVectors = 4;
constexpr const wchar_t* kKeywordPoints = L"Points";

// The numbers matter: placeSectionDistribution casts a kind straight to PathKind for pickSide, so
// the two enums must agree. Existing does not reach that cast, because the command branches off to
// editing first.
enum class SectionPathKind { Existing = 0, Line = 1, Arc = 2, Circle = 3 };

// What the path pick found: a section distribution to edit, or the construction path of a new one.
struct SectionPath {
    // Null when there is no path. For Existing it is the picked distribution itself; for the other
    // kinds it is a construction entity that the command has to erase again.
    AcDbObjectId id;
    SectionPathKind kind = SectionPathKind::Existing;
    // The path runs along a bar drawn with its bends or round a circle: both end bars are centred.
    bool endTypes = false;
};

// The construction path is erased when the command leaves it behind (short of memory, by the
// command's walk back).
class ConstructionPath {
public:
    // Takes over the duty to erase the entity, so it must be given construction geometry only, not
    // an entity the user drew.
    explicit ConstructionPath(AcDbObjectId id) : id_(id) {}
    ~ConstructionPath()
    {
        // Destructors are noexcept by default, so an exception escaping from the erase would end
        // the process; noteShortageOf stands between the two.
        if (!id_.isNull())
            noteShortageOf([this] { eraseEntity(id_); });
    }
    // A copy would erase the same entity a second time, or while the path is still needed.
    ConstructionPath(const ConstructionPath&) = delete;
    ConstructionPath& operator=(const ConstructionPath&) = delete;

private:
    AcDbObjectId id_;
};

// Takes ownership of the entity, so callers can pass a fresh new expression: the drawing owns it
// after a successful append, and after a failed one it is deleted here and the id comes back null.
AcDbObjectId appendConstruction(KOBAR_ArxService& service, AcDbEntity* entity)
{
    entity->setColorIndex(static_cast<Adesk::UInt16>(service.getColor(kConstructionColourRow)));
    AcDbObjectId id;
    if (!appendToModelSpace(id, entity, true)) {
        delete entity;
        return {};
    }
    return id;
}

// The construction line or arc of the polyline segment under the pick.
SectionPath segmentUnderPick(KOBAR_ArxService& service, const AcDbPolyline& polyline, const AcGePoint3d& picked)
{
    AcGePoint3d onPolyline;
    // The pick may lie slightly beside the curve, so it is first moved onto the polyline; the
    // segment search then gets a point that is on it.
    polyline.getClosestPointTo(picked, onPolyline, false);
    const int index = segmentIndexAtPoint(polyline, onPolyline);
    // The empty path has a null id, which the command takes as the end of the pick.
    if (index < 0)
        return {};
    double bulge = 0.0;
    polyline.getBulgeAt(static_cast<unsigned>(index), bulge);
    // A bulge is the tangent of a quarter of the segment's arc angle: 0 is a straight segment, 1 a
    // half circle. Line and arc segments are read by different calls, so the bulge decides which
    // one is valid here.
    if (isEqualDouble(bulge, 0.0)) {
        AcGeLineSeg3d segment;
        polyline.getLineSegAt(static_cast<unsigned>(index), segment);
        return {createConstructionLine(service, segment, true), SectionPathKind::Line};
    }
    AcGeCircArc2d arc;
    polyline.getArcSegAt(static_cast<unsigned>(index), arc);
    return {createConstructionArc(service, arc, true), SectionPathKind::Arc};
}

// A placed bar: the circle of a circle bar, else the segment of the bar as it is drawn.
SectionPath pathOfPlacedBar(KOBAR_ArxService& service, const QZTRPosVerlegt& placed, const AcGePoint3d& picked)
{
    // Stays -1 when the position cannot be opened; the posType >= 0 test below then fails and the
    // segment is taken from the bar's own polyline.
    Adesk::Int16 posType = -1;
    if (AcDbObjectPointer<QZTRPosHeraus> position(placed.posHeraus(), AcDb::kForRead);
        position.openStatus() == Acad::eOk)
        posType = position->posType();
    if (posType == kPosTypeCircleBar) {
        AcGeCircArc3d ring;
        // Segment indexes count from 0, so this is the third segment; its arc supplies the centre
        // and radius of the whole circle. The height is dropped so that the path lies at Z 0.
        placed.getArcSegAt(2, ring);
        const AcGePoint3d centre(ring.center().x, ring.center().y, 0.0);
        return {appendConstruction(service, new AcDbCircle(centre, AcGeVector3d::kZAxis, ring.radius())),
                SectionPathKind::Circle, true};
    }
    // With its bends shown, the bar has other segments than its own polyline, so the pick is
    // matched against the real polyline. If none is returned, the code falls through to the plain
    // one and the ends are not centred.
    if (posType >= 0 && placed.showBending() != 0) {
        std::unique_ptr<AcDbPolyline> bent = placed.getRealPolyline();
        if (bent) {
            SectionPath path = segmentUnderPick(service, *bent, picked);
            path.endTypes = true;
            return path;
        }
    }
    return segmentUnderPick(service, placed, picked);
}

// The path pick of POSCUTMULTI; a null id when the user ended it or cancelled a trim.
SectionPath pickSectionPath(KOBAR_ArxService& service)
{
    const CommandPrompt prompt = placePrompt(service, kPathPrompt, {kKeywordPoints});
    // Each refused entity prints a note and goes round again. The pointer that opened it is local
    // to the loop body, so it is closed before the next pick.
    for (;;) {
        const EntityPick pick = pickEntityOrRetry(service, prompt);
        if (pick.result == EntityPick::Result::Keyword) {
            AcGePoint3d first;
            AcGePoint3d second;
            // A broken-off point pick ends the whole path pick; it does not go back to the entity
            // prompt.
            if (!pickTwoPoints(service, first, second))
                return {};
            return {appendConstructionLine(service, first, second), SectionPathKind::Line};
        }
        if (pick.result != EntityPick::Result::Picked)
            return {};
        AcDbEntityPointer entity(pick.id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk)
            return {};
        if (!isDrawnGeometry(*entity.object())) {
            printPlaceText(service, kNothingNote);
            continue;
        }
        // Must come before the AcDbPolyline test: a placed bar is a polyline too and would be
        // caught there, losing the treatment of circle bars and shown bends.
        if (const auto* placed = QZTRPosVerlegt::cast(entity.object()))
            return pathOfPlacedBar(service, *placed, pick.point);
        if (const auto* line = AcDbLine::cast(entity.object()))
            return {createConstructionLine(service, AcGeLineSeg3d(line->startPoint(), line->endPoint()), true),
                    SectionPathKind::Line};
        if (const auto* arc = AcDbArc::cast(entity.object())) {
            // The arc is rebuilt in the plane: the centre loses its Z, the angles count from the X
            // axis and the last argument makes it run counter-clockwise, as an AcDbArc does.
            const AcGeCircArc2d flat(AcGePoint2d(arc->center().x, arc->center().y), arc->radius(), arc->startAngle(),
                                     arc->endAngle(), AcGeVector2d::kXAxis, false);
            return {createConstructionArc(service, flat, true), SectionPathKind::Arc};
        }
        // A new circle is made although one was picked, because ConstructionPath erases the path
        // at the end and the user's circle has to stay.
        if (const auto* circle = AcDbCircle::cast(entity.object()))
            return {appendConstruction(service, new AcDbCircle(circle->center(), AcGeVector3d::kZAxis, circle->radius())),
                    SectionPathKind::Circle, true};
        if (const auto* polyline = AcDbPolyline::cast(entity.object()))
            return segmentUnderPick(service, *polyline, pick.point);
        // Nothing is constructed here: the picked id itself goes back. The read access ends with
        // the return, before the edit starts.
        if (entity->isKindOf(QZTRAusSchnitt::desc()))
            return {pick.id, SectionPathKind::Existing};
        printPlaceText(service, kNothingNote);
    }
}

bool editCutMulti(KOBAR_ArxService& service, AcDbObjectId id, const KOBAR_SteelBars& barMarks, bool storeNumber)
{
    // The callback gives liveEdit the dialog's answer as its result and the number left in the
    // dialog through the reference. Callers that have just placed a distribution go on only if the
    // edit returns true.
    return liveEdit(service, id, storeNumber, [&](int& number) {
        showSideHints(service, id);
        refreshDistribution(id);
        // Declared before the dialog so that it exists when the dialog is constructed and is
        // destroyed only after it.
        PlaceModuleResources resources;
        KOBAR_CutMultiDlg dialog(service, barMarks, id, CWnd::FromHandle(adsw_acadMainWnd()));
        const int answer = static_cast<int>(dialog.DoModal());
        number = dialog.number;
        // A Cancel leaves the hints to the undo of the whole command.
        if (answer == IDOK)
            eraseSideHints();
        return answer;
    });
}

bool editCutSingle(KOBAR_ArxService& service, AcDbObjectId id, const KOBAR_SteelBars& barMarks, bool storeNumber)
{
    // Runs like editCutMulti but without side hints, since a single bar has no start and end to
    // number.
    return liveEdit(service, id, storeNumber, [&](int& number) {
        PlaceModuleResources resources;
        KOBAR_CutSingleDlg dialog(service, barMarks, id, CWnd::FromHandle(adsw_acadMainWnd()));
        const int answer = static_cast<int>(dialog.DoModal());
        number = dialog.number;
        return answer;
    });
}

// The new section distribution along the construction path; null when the path cannot be read.
std::unique_ptr<QZTRAusSchnitt> newSectionDistribution(const SectionPath& path)
{
    // The geometry is copied into the distribution, which keeps no link to the construction
    // entity; that entity can therefore be erased as soon as this returns.
    if (path.kind == SectionPathKind::Line) {
        AcDbObjectPointer<AcDbLine> line(path.id, AcDb::kForRead);
        if (line.openStatus() != Acad::eOk)
            return nullptr;
        auto straight = std::make_unique<QZTRAusSchnittLinear>();
        straight->setStartPoint(line->startPoint());
        straight->setEndPoint(line->endPoint());
        return straight;
    }
    auto curved = std::make_unique<QZTRAusSchnittRadial>();
    if (path.kind == SectionPathKind::Arc) {
        AcDbObjectPointer<AcDbArc> arc(path.id, AcDb::kForRead);
        if (arc.openStatus() != Acad::eOk)
            return nullptr;
        curved->setCenterPoint(arc->center());
        curved->setRadius(arc->radius());
        curved->setStartAngle(arc->startAngle());
        curved->setEndAngle(arc->endAngle());
        return curved;
    }
    AcDbObjectPointer<AcDbCircle> circle(path.id, AcDb::kForRead);
    if (circle.openStatus() != Acad::eOk)
        return nullptr;
    curved->setCenterPoint(circle->center());
    curved->setRadius(circle->radius());
    // A circle becomes a radial distribution whose start and end angles are both 0, so start and
    // end fall on the same point.
    curved->setStartAngle(0.0);
    curved->setEndAngle(0.0);
    return curved;
}

void placeSectionDistribution(KOBAR_ArxService& service)
{
    KOBAR_SteelBars barMarks;
    if (!barMarks.collectPositions(0, 0))
        return;
    const AcDbObjectId positionId = choosePosition(service, barMarks);
    // Having no position gets a message, while a failed collectPositions above ends the command
    // without one from here.
    if (positionId.isNull()) {
        showPlaceMessage(service, kNoPositionMessage, MB_OK | MB_ICONINFORMATION);
        return;
    }
    const SectionPath path = pickSectionPath(service);
    if (path.id.isNull())
        return;
    // This has to come before ConstructionPath is created, or the user's own distribution would be
    // erased on the way out. The position chosen above is not used for it.
    if (path.kind == SectionPathKind::Existing) {
        editCutMulti(service, path.id, barMarks, true);
        return;
    }
    AcDbObjectId id;
    {
        // Lives to the end of this block: pickSide and newSectionDistribution still read the path,
        // and each early return erases it. By the time the dialog opens it is gone.
        const ConstructionPath construction(path.id);
        const int side = pickSide(service, path.id, static_cast<PathKind>(path.kind));
        // A negative side means none was chosen; nothing has been placed yet, so only the
        // construction path needs erasing.
        if (side < 0)
            return;
        std::unique_ptr<QZTRAusSchnitt> distribution = newSectionDistribution(path);
        if (!distribution)
            return;
        initialiseDistribution(service, *distribution, kLayerSection);
        distribution->setPosHeraus(positionId);
        distribution->setGrid(static_cast<Adesk::UInt16>(getPositionGrid(positionId)));
        // A stored 0 means automatic size. With cutMode 1 and a cutDiameter of 2.5 the
        // distribution gets 2.5, in other modes 0.
        distribution->setDiameter(service.getIntData(L"cutMode") == 1 ? service.getDblData(L"cutDiameter") : 0.0);
        distribution->setMode(0);
        if (path.endTypes) {
            distribution->setTypeStart(kEndTypeCentred);
            distribution->setTypeEnd(kEndTypeCentred);
        }
        distribution->setSide(static_cast<Adesk::UInt8>(side));
        distribution->checkMoveVecs(kCheckAllMoveVectors);
        if (!appendToModelSpace(id, distribution.get(), true))
            return;
        // The drawing owns the distribution now, and the unique_ptr must let go or it would delete
        // it as well. After a failed append it still owns the object and frees it.
        distribution.release();
    }
    flushGraphics();
    if (!editCutMulti(service, id, barMarks, true))
        return;
    // Reached only after an accepted edit. The pointer was given up above, so the distribution is
    // opened again through its id.
    if (AcDbObjectPointer<QZTRAusSchnitt> distribution(id, AcDb::kForWrite); distribution.openStatus() == Acad::eOk)
        distribution->addToHerausReact();
}

// The pick of an existing single bar in section; the null id when the user ended it.
AcDbObjectId pickCutSingle(KOBAR_ArxService& service)
{
    const CommandPrompt prompt = placePrompt(service, kEditSinglePrompt);
    for (;;) {
        const EntityPick pick = pickEntityOrRetry(service, prompt);
        if (pick.result != EntityPick::Result::Picked)
            return {};
        AcDbEntityPointer entity(pick.id, AcDb::kForRead);
        // An entity that cannot be opened is treated like one of the wrong kind: the note is
        // printed and the pick repeated.
        if (entity.openStatus() == Acad::eOk && entity->isKindOf(QZTRAusSchnittSingle::desc()))
            return pick.id;
        printPlaceText(service, kNotASingleNote);
    }
}

void placeSectionBar(KOBAR_ArxService& service)
{
    KOBAR_SteelBars barMarks;
    if (!barMarks.collectPositions(0, 0))
        return;
    const AcDbObjectId positionId = choosePosition(service, barMarks);
    if (positionId.isNull()) {
        showPlaceMessage(service, kNoPositionMessage, MB_OK | MB_ICONINFORMATION);
        return;
    }
    auto bar = std::make_unique<QZTRAusSchnittSingle>();
    initialiseDistribution(service, *bar, kLayerSection);
    bar->setPosHeraus(positionId);
    bar->setDirection(AcGeVector3d(0.0, 0.0, 0.0));
    bar->setDiameter(service.getIntData(L"cutMode") == 1 ? service.getIntData(L"cutDiameter") : 0);
    // The jig works on the bar through a raw pointer while the unique_ptr keeps ownership, so the
    // bar has to live until run has returned.
    KOBAR_CutSingleJig jig(bar.get());
    // Centre, left, right, top, bottom, top left, top right, bottom left, bottom right.
    jig.run(placePrompt(service, kSingleJigPrompt, {L"C", L"L", L"R", L"T", L"B", L"TL", L"TR", L"BL", L"BR"}));
    // Ended without a bar, the command takes back what it made for the jig (its layers).
    if (!jig.accepted()) {
        undoLastCommand();
        return;
    }
    if (!jig.newPoint()) {
        // Accepting without a new point leads to editing an existing bar. The jig's bar was not
        // added to the drawing, so dropping it here is enough.
        bar.reset();
        const AcDbObjectId existing = pickCutSingle(service);
        if (existing.isNull())
            undoLastCommand();
        else
            editCutSingle(service, existing, barMarks, true);
        return;
    }
    AcDbObjectId id;
    // On failure the unique_ptr still owns the bar and frees it; on success ownership passes to
    // the drawing through the release below.
    if (!appendToModelSpace(id, bar.get(), true))
        return;
    bar.release();
    if (!editCutSingle(service, id, barMarks, true))
        return;
    if (AcDbObjectPointer<QZTRAusSchnittSingle> placed(id, AcDb::kForWrite); placed.openStatus() == Acad::eOk)
        placed->addToHerausReact();
}

void editSectionDistribution(KOBAR_ArxService& service)
{
    // Both concrete classes are listed by name, while the type check uses their common base.
    // editCutMulti is passed as a function, so its signature has to fit what runEditCommand
    // expects.
    runEditCommand(service, {{L"QZTRAusSchnittLinear", L"QZTRAusSchnittRadial"}, kEditMultiPrompt, kNotASectionNote,
                             &QZTRAusSchnitt::desc, editCutMulti});
}

void editSectionBar(KOBAR_ArxService& service)
{
    runEditCommand(service, {{L"QZTRAusSchnittSingle"}, kEditSinglePrompt, kNotASingleNote,
                             &QZTRAusSchnittSingle::desc, editCutSingle});
}

void switchSectionSide(KOBAR_ArxService&)
{
    // The comma separates alternatives, as in AutoCAD selection filters, so both straight and
    // curved distributions are selected.
    const std::optional<AcDbObjectIdArray> selected = selectOfType(L"QZTRAUSSCHNITTLINEAR,QZTRAUSSCHNITTRADIAL");
    if (!selected)
        return;
    for (const AcDbObjectId& id : *selected) {
        AcDbObjectPointer<QZTRAusSchnitt> distribution(id, AcDb::kForWrite);
        // Side 0 becomes 1 and any other value becomes 0, so running the command twice restores
        // sides 0 and 1. A distribution that cannot be opened for writing is passed over and the
        // rest are still switched.
        if (distribution.openStatus() == Acad::eOk)
            distribution->setSide(distribution->side() == 0 ? 1 : 0);
    }
}

} // namespace

// The command functions only choose the work: withPlaceService takes the function as a template
// argument, and that function receives the service.
void cutMultiCommand()
{
    withPlaceService<placeSectionDistribution>();
}

void cutSingleCommand()
{
    withPlaceService<placeSectionBar>();
}

void editCutMultiCommand()
{
    withPlaceService<editSectionDistribution>();
}

void editCutSingleCommand()
{
    withPlaceService<editSectionBar>();
}

void cutSideCommand()
{
    withPlaceService<switchSectionSide>();
}
