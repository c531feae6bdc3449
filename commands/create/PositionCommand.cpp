// POSMAIN: drawn geometry becomes a position; an existing position picked instead opens its
// properties.
#include "ChangeableEntities.h"
#include "CommandInput.h"
#include "CreateCommands.h"
#include "CreateModuleState.h"
#include "CreateTexts.h"
#include "JoinedSelection.h"
#include "KOBAR_CreateDlg.h"
#include "PositionCreation.h"
#include "PositionLists.h"
#include "PositionProperties.h"

#include "KOBAR_SteelBars.h"
#include "QZTRBezHeraus.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosLaenge.h"

#include "CommandUndo.h"
#include "RealComparisons.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbArc.h"
#include "db/AcDbCircle.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"
#include "ed/acedApplication.h"

namespace {

constexpr int kPickPrompt = 11;
constexpr int kNothingJoined = 12;
constexpr int kPickOther = 13;
constexpr int kNotConvertible = 14;
constexpr int kSegmentTooShort = 8;
constexpr const wchar_t* kJoinKeyword = L"Join";
// The shortest segment a bar can be bent with (mm).
constexpr double kShortestSegment = 10.0;

struct PickedSource {
    AcDbObjectId id;
    SourceKind kind = SourceKind::Polyline;
};

// Every segment, the closing one of a closed polyline too, has at least the length a bar can be
// bent with; compared as lengths in drawing units, so that a metre drawing is checked as well.
bool hasBendableSegments(const AcDbPolyline& polyline, int drawingUnit)
{
    const double shortest = kShortestSegment / (drawingUnit > 0 ? drawingUnit : 1);
    const unsigned int segments = polyline.isClosed() ? polyline.numVerts() : polyline.numVerts() - 1;
    for (unsigned int j = 0; j < segments; ++j) {
        double from = 0.0;
        double to = 0.0;
        polyline.getDistAtParam(j, from);
        polyline.getDistAtParam(j + 1, to);
        if (isLessDouble(to - from, shortest))
            return false;
    }
    return true;
}

enum class PickVerdict { Accepted, Refused, AskAgain };

PickVerdict classifyPick(KOBAR_ArxService& service, AcDbObjectId id, PickedSource& source)
{
    AcDbEntityPointer entity(id, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk)
        return PickVerdict::Refused;
    if (!isDrawnGeometry(*entity.object())) {
        printCommandText(service, kNotConvertible);
        return PickVerdict::AskAgain;
    }
    source.id = id;
    if (const AcDbPolyline* polyline = AcDbPolyline::cast(entity.object());
        polyline != nullptr && entity->isA() == AcDbPolyline::desc()) {
        if (!hasBendableSegments(*polyline, service.getDrawingUnit())) {
            entity.close();
            showCreateMessage(service, kSegmentTooShort, MB_OK | MB_ICONWARNING);
            printCommandText(service, kPickOther);
            return PickVerdict::AskAgain;
        }
        source.kind = SourceKind::Polyline;
    } else if (entity->isA() == AcDbLine::desc()) {
        source.kind = SourceKind::Line;
    } else if (entity->isA() == AcDbArc::desc()) {
        source.kind = SourceKind::Arc;
    } else if (entity->isA() == AcDbCircle::desc()) {
        source.kind = SourceKind::Circle;
    } else if (entity->isKindOf(QZTRPosHeraus::desc())) {
        source.kind = SourceKind::Position;
    } else if (const QZTRBezHeraus* label = QZTRBezHeraus::cast(entity.object())) {
        source.kind = SourceKind::Position;
        source.id = label->posHeraus();
    } else if (const QZTRPosLaenge* segmentLabel = QZTRPosLaenge::cast(entity.object())) {
        source.kind = SourceKind::Position;
        source.id = segmentLabel->posHeraus();
    } else {
        printCommandText(service, kNotConvertible);
        return PickVerdict::AskAgain;
    }
    return PickVerdict::Accepted;
}

// A null id when the user ended the command.
PickedSource pickPositionGeometry(KOBAR_ArxService& service)
{
    const CommandPrompt prompt = commandPrompt(service, kPickPrompt, {kJoinKeyword});
    for (;;) {
        const EntityPick pick = pickEntityOrRetry(service, prompt);
        switch (pick.result) {
        case EntityPick::Result::Keyword: {
            PickedSource source;
            source.id = joinSelectionToPolyline(0.01 / service.getDrawingUnit());
            if (source.id.isNull()) {
                printCommandText(service, kNothingJoined);
                undoLastCommand();
            }
            return source;
        }
        case EntityPick::Result::Picked: {
            PickedSource source;
            const PickVerdict verdict = classifyPick(service, pick.id, source);
            if (verdict == PickVerdict::AskAgain)
                continue;
            if (verdict == PickVerdict::Refused)
                source.id = AcDbObjectId::kNull;
            return source;
        }
        default:
            return {};
        }
    }
}

void eraseSource(AcDbObjectId id)
{
    AcDbEntityPointer source(id, AcDb::kForWrite);
    if (source.openStatus() == Acad::eOk)
        source->erase();
}

void createPosition(KOBAR_ArxService& service)
{
    PickedSource source = pickPositionGeometry(service);
    if (source.id.isNull())
        return;
    if (source.kind == SourceKind::Position) {
        editPositionProperties(service, source.id);
        return;
    }
    // The drawn geometry becomes the position: it is erased once the position is made.
    if (!canChangeEntities(service, AcDbObjectIdArray{source.id}))
        return;
    KOBAR_SteelBars barMarks;
    bool created = false;
    if (barMarks.collectPositions(0, 0) && hasNumberForNewPosition(service, barMarks)) {
        ModuleResources resources;
        KOBAR_CreateDlg dialog(service, barMarks, CWnd::FromHandle(adsw_acadMainWnd()));
        dialog.isNew = 1;
        dialog.diameter = service.getIntData(L"dwgDiameter");
        dialog.spacing = service.getIntData(L"dwgGrid");
        dialog.multiplier = 1;
        dialog.deltaType = service.getIntData(L"modeDeltaList");
        dialog.isRing = source.kind == SourceKind::Circle ? 1 : 0;
        if (dialog.DoModal() == IDOK)
            created = createPositionFromGeometry(service, source.id, source.kind, dialog);
    }
    // Without a position the command takes back all it did, so that the user's geometry is as
    // it was (a joined selection unjoined, no empty container, no layers made for the jigs).
    if (created)
        eraseSource(source.id);
    else
        undoLastCommand();
}

} // namespace

void createPositionCommand()
{
    withService<createPosition>();
}
