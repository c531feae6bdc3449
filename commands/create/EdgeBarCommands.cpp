// NEWBAR and NEWFORM: a bar at a cover distance inside picked edges of a drawn outline, its ends
// adjusted in the trim dialog, made a position as drawn geometry is.
#include "CreateCommands.h"
#include "CreateModuleState.h"
#include "EdgeLines.h"
#include "KOBAR_CreateDlg.h"
#include "KOBAR_TrimDlg.h"
#include "PositionCreation.h"
#include "PositionLists.h"

#include "DependantErasure.h"
#include "KOBAR_SteelBars.h"

#include "GeometryHelpers.h"
#include "ModelSpace.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"
#include "ed/acedApplication.h"

#include <optional>
#include <vector>

namespace {

constexpr int kBarColour = 1;
constexpr int kSingleBar = 1;
constexpr int kEdgeChain = 2;

struct Edge {
    AcDbObjectId id;
    AcGePoint3d pick;
    int cover = 0;
};

std::optional<std::pair<AcGePoint3d, AcGePoint3d>> lineEnds(AcDbObjectId id)
{
    AcDbObjectPointer<AcDbLine> line(id, AcDb::kForRead);
    if (line.openStatus() != Acad::eOk)
        return std::nullopt;
    return std::make_pair(line->startPoint(), line->endPoint());
}

void setLineEnds(AcDbObjectId id, const std::pair<AcGePoint3d, AcGePoint3d>& ends)
{
    AcDbObjectPointer<AcDbLine> line(id, AcDb::kForWrite);
    if (line.openStatus() == Acad::eOk) {
        line->setStartPoint(ends.first);
        line->setEndPoint(ends.second);
    }
}

AcDbObjectId appendBar(const std::vector<AcGePoint3d>& points)
{
    auto* bar = new AcDbPolyline();
    for (const AcGePoint3d& point : points)
        bar->addVertexAt(bar->numVerts(), convertTo2d(point));
    bar->setColorIndex(kBarColour);
    AcDbObjectId id;
    if (!appendToModelSpace(id, bar, true)) {
        delete bar;
        return AcDbObjectId::kNull;
    }
    return id;
}

// One end of the bar in the trim dialog; the diameter chosen there is kept for the position.
bool trimEnd(KOBAR_ArxService& service, AcDbObjectId bar, int end, int trimKind, int& diameter)
{
    ModuleResources resources;
    KOBAR_TrimDlg dialog(service, CWnd::FromHandle(adsw_acadMainWnd()));
    dialog.end = end;
    dialog.trimKind = trimKind;
    dialog.polylineId = bar;
    dialog.diameter = diameter;
    const bool accepted = dialog.DoModal() == IDOK;
    diameter = dialog.diameter;
    if (accepted)
        flushGraphics();
    return accepted;
}

// Both ends trimmed, then the properties of the new position; the bar polyline is erased in
// every case.
void trimAndCreate(KOBAR_ArxService& service, AcDbObjectId bar, int trimKind)
{
    int diameter = 0;
    if (!trimEnd(service, bar, 0, trimKind, diameter) || !trimEnd(service, bar, 1, trimKind, diameter)) {
        eraseEntity(bar);
        service.loadDwgData();
        return;
    }
    KOBAR_SteelBars barMarks;
    if (barMarks.collectPositions(0, 0) && hasNumberForNewPosition(service, barMarks)) {
        ModuleResources resources;
        KOBAR_CreateDlg dialog(service, barMarks, CWnd::FromHandle(adsw_acadMainWnd()));
        dialog.isNew = 1;
        dialog.diameter = diameter != 0 ? diameter : service.getIntData(L"dwgDiameter");
        dialog.spacing = service.getIntData(L"dwgGrid");
        dialog.multiplier = 1;
        dialog.deltaType = service.getIntData(L"modeDeltaList");
        dialog.isRing = 0;
        if (dialog.DoModal() == IDOK)
            createPositionFromGeometry(service, bar, SourceKind::Polyline, dialog);
    }
    eraseEntity(bar);
}

void newBar(KOBAR_ArxService& service)
{
    AcGePoint3d pick;
    const AcDbObjectId edge = pickEdgeLine(service, pick);
    if (edge.isNull())
        return;
    const int cover = getCoverDistance(service);
    const int side = cover < 0 ? -1 : pickEdgeSide(service, edge);
    const std::optional<std::pair<AcGePoint3d, AcGePoint3d>> ends = lineEnds(edge);
    eraseEntity(edge);
    if (side < 0 || !ends)
        return;
    const AcGeVector3d offset = quarterTurn(ends->second - ends->first, side == 0).normal() *
                                (static_cast<double>(cover) / service.getDrawingUnit());
    const AcDbObjectId bar = appendBar({ends->first + offset, ends->second + offset});
    if (!bar.isNull())
        trimAndCreate(service, bar, kSingleBar);
}

// The next edge of the chain with its cover; a null id when the user ended the pick or cancelled
// the cover (the edge line is gone then).
Edge pickChainEdge(KOBAR_ArxService& service)
{
    Edge edge;
    edge.id = pickEdgeLine(service, edge.pick);
    if (edge.id.isNull())
        return edge;
    edge.cover = getCoverDistance(service);
    if (edge.cover < 0) {
        eraseEntity(edge.id);
        edge.id = AcDbObjectId::kNull;
    }
    return edge;
}

// Joins the next edge to the previous one at their offset corner and answers the offset next
// edge's ends. The next edge keeps its picked geometry for the corner after it; when there is no
// corner, the previous edge gets its own back too.
std::optional<std::pair<AcGePoint3d, AcGePoint3d>> joinEdges(KOBAR_ArxService& service, const Edge& previous,
                                                              const Edge& next)
{
    const std::optional<std::pair<AcGePoint3d, AcGePoint3d>> previousEnds = lineEnds(previous.id);
    const std::optional<std::pair<AcGePoint3d, AcGePoint3d>> picked = lineEnds(next.id);
    if (!previousEnds || !picked)
        return std::nullopt;
    if (!offsetEdgeCorner(service, previous.id, next.id, previous.cover, next.cover, previous.pick, next.pick)) {
        setLineEnds(previous.id, *previousEnds);
        return std::nullopt;
    }
    const std::optional<std::pair<AcGePoint3d, AcGePoint3d>> offset = lineEnds(next.id);
    setLineEnds(next.id, *picked);
    return offset;
}

void newForm(KOBAR_ArxService& service)
{
    Edge previous = pickChainEdge(service);
    if (previous.id.isNull())
        return;
    Edge next = pickChainEdge(service);
    if (next.id.isNull()) {
        eraseEntity(previous.id);
        return;
    }
    const std::optional<std::pair<AcGePoint3d, AcGePoint3d>> secondEnds = joinEdges(service, previous, next);
    const std::optional<std::pair<AcGePoint3d, AcGePoint3d>> firstOffset = lineEnds(previous.id);
    eraseEntity(previous.id);
    if (!secondEnds || !firstOffset) {
        eraseEntity(next.id);
        return;
    }
    std::vector<AcGePoint3d> corners = {firstOffset->first, firstOffset->second, secondEnds->second};
    previous = next;
    for (;;) {
        next = pickChainEdge(service);
        if (next.id.isNull())
            break;
        const std::optional<std::pair<AcGePoint3d, AcGePoint3d>> ends = joinEdges(service, previous, next);
        if (!ends) {
            // A lost corner costs only this edge: the user picks another.
            eraseEntity(next.id);
            continue;
        }
        corners.back() = ends->first;
        corners.push_back(ends->second);
        eraseEntity(previous.id);
        previous = next;
    }
    eraseEntity(previous.id);
    const AcDbObjectId bar = appendBar(corners);
    if (!bar.isNull())
        trimAndCreate(service, bar, kEdgeChain);
}

} // namespace

void newBarCommand()
{
    withService<newBar>();
}

void newFormCommand()
{
    withService<newForm>();
}
