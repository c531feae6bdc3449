// The edge distribution commands: POSBORDER lays a new one along a picked path for the position of
// a picked segment label and opens its dialog; EDITBORDER opens the dialog of one; BORDERCOVER and
// BORDEROFFSET set the cover and the indented edge bars of a selection; CHANGEVARIANT and
// MIRRORVARIANT turn the order of variable lengths of edge and free grid distributions.
#include "BarRowEdit.h"
#include "BorderPath.h"
#include "IndentedEdgeBars.h"
#include "LengthLabelPick.h"
#include "LiveEdit.h"
#include "NewBarRow.h"
#include "PlaceCommands.h"
#include "PlaceModuleState.h"
#include "PlaceTexts.h"
#include "SettingDistanceInput.h"

#include "QZTRAusRandLinear.h"
#include "QZTRAusRandRadial.h"

#include "CommandInput.h"
#include "ModelSpace.h"

#include "KOBAR_ArxService.h"

#include "ap/AcAxDocLock.h"
#include "db/AcDbArc.h"
#include "db/AcDbCircle.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace {

constexpr int kPickEdgePrompt = 38;
constexpr int kNotAnEdgeNote = 39;
constexpr int kCoverPrompt = 26;
constexpr int kNothingSelectedNote = 2;

// The new edge distribution along the construction path, or null when the path cannot be read
// as its kind.
std::unique_ptr<QZTRAusRand> edgeAlong(AcDbObjectId pathId, PathKind kind)
{
    AcDbEntityPointer path(pathId, AcDb::kForRead);
    if (path.openStatus() != Acad::eOk)
        return nullptr;
    if (kind == PathKind::Line) {
        const AcDbLine* line = AcDbLine::cast(path.object());
        if (line == nullptr)
            return nullptr;
        auto edge = std::make_unique<QZTRAusRandLinear>();
        edge->setStartPoint(line->startPoint());
        edge->setEndPoint(line->endPoint());
        return edge;
    }
    auto edge = std::make_unique<QZTRAusRandRadial>();
    if (const AcDbArc* arc = AcDbArc::cast(path.object()); arc != nullptr && kind == PathKind::Arc) {
        edge->setCenterPoint(arc->center());
        edge->setRadius(arc->radius());
        edge->setStartAngle(arc->startAngle());
        edge->setEndAngle(arc->endAngle());
    } else if (const AcDbCircle* circle = AcDbCircle::cast(path.object());
               circle != nullptr && kind == PathKind::Circle) {
        // A full circle: start and end angle 0, no ends to keep clear, both end bars drawn.
        edge->setCenterPoint(circle->center());
        edge->setRadius(circle->radius());
        edge->setStartAngle(0.0);
        edge->setEndAngle(0.0);
        edge->setShowStart(1);
        edge->setShowEnd(1);
    } else {
        return nullptr;
    }
    return edge;
}

// The new distribution, or nothing (and nothing left in the drawing) when any step ends it.
AcDbObjectId createEdge(KOBAR_ArxService& service, AcDbObjectId pathId, PathKind kind)
{
    const int side = pickSide(service, pathId, kind);
    if (side < 0)
        return AcDbObjectId();
    const AcDbObjectId labelId = pickLengthObject(service);
    if (labelId.isNull())
        return AcDbObjectId();
    std::unique_ptr<QZTRAusRand> edge = edgeAlong(pathId, kind);
    if (edge == nullptr)
        return AcDbObjectId();
    BarRowOf<QZTRAusRand> row(*edge);
    if (!takeLengthLabel(row, labelId))
        return AcDbObjectId();
    takeBarRowDefaults(service, row, kBorderDefaults);
    edge->setMainDis(static_cast<Adesk::Int16>(service.getIntData(L"dwgCover")));
    edge->setSide(static_cast<Adesk::UInt8>(side));
    const auto sideOffset =
        static_cast<Adesk::UInt16>(kind == PathKind::Circle ? 0 : service.getIntData(L"borderSideOffset"));
    edge->setSideDis1(sideOffset);
    edge->setSideDis2(sideOffset);
    chooseSingleBar(row);
    return appendNewDistribution(edge.release());
}

void createBorder(KOBAR_ArxService& service)
{
    if (!drawingHasBarShapes(service))
        return;
    const BorderPath path = pickBorderPath(service);
    if (path.id.isNull())
        return;
    if (!path.kind) {
        editBorder(service, path.id);
        return;
    }
    const AcDbObjectId edgeId = createEdge(service, path.id, *path.kind);
    // The construction path has served its turn, whether or not a distribution came of it.
    eraseEntity(path.id);
    flushGraphics();
    if (!edgeId.isNull())
        editBorder(service, edgeId);
}

bool editBorderWithMarks(KOBAR_ArxService& service, AcDbObjectId id, const KOBAR_SteelBars&, bool)
{
    return editBorder(service, id);
}

AcRxClass* edgeClass()
{
    return QZTRAusRand::desc();
}

void editPickedBorder(KOBAR_ArxService& service)
{
    runEditCommand(service, {{L"QZTRAusRandLinear", L"QZTRAusRandRadial"},
                             kPickEdgePrompt,
                             kNotAnEdgeNote,
                             &edgeClass,
                             &editBorderWithMarks});
}

void setBorderCover(KOBAR_ArxService& service)
{
    const std::optional<int> cover = askSettingDistance(service, kCoverPrompt, L"dwgCover");
    if (!cover)
        return;
    const std::optional<AcDbObjectIdArray> selected = selectOfTypes({L"QZTRAusRandLinear", L"QZTRAusRandRadial"});
    if (!selected)
        return;
    AcAxDocLock lock;
    for (const AcDbObjectId& id : *selected) {
        AcDbObjectPointer<QZTRAusRand> edge(id, AcDb::kForWrite);
        if (edge.openStatus() == Acad::eOk)
            edge->setMainDis(
                static_cast<Adesk::Int16>(std::min(*cover, int(std::numeric_limits<Adesk::Int16>::max()))));
    }
}

void setBorderOffset(KOBAR_ArxService& service)
{
    setIndentedEdgeBars(service, {L"QZTRAusRandLinear", L"QZTRAusRandRadial"}, &openBarRow<QZTRAusRand>);
}

// Toggles a flag of every selected edge and free grid distribution.
void toggleVariant(KOBAR_ArxService& service, void (*toggle)(QZTRAusMulti&))
{
    const std::optional<AcDbObjectIdArray> selected =
        selectOfTypes({L"QZTRAusRandLinear", L"QZTRAusRandRadial", L"QZTRAusRasterFrei"});
    if (!selected) {
        printPlaceText(service, kNothingSelectedNote);
        return;
    }
    for (const AcDbObjectId& id : *selected) {
        AcDbObjectPointer<QZTRAusMulti> distribution(id, AcDb::kForWrite);
        if (distribution.openStatus() == Acad::eOk)
            toggle(*distribution.object());
    }
}

void changeVariant(KOBAR_ArxService& service)
{
    toggleVariant(service,
                  [](QZTRAusMulti& distribution) { distribution.setDeltaSide(distribution.deltaSide() == 0 ? 1 : 0); });
}

void mirrorVariant(KOBAR_ArxService& service)
{
    toggleVariant(service,
                  [](QZTRAusMulti& distribution) { distribution.setDeltaMode(distribution.deltaMode() == 0 ? 1 : 0); });
}

} // namespace

void posBorderCommand()
{
    withPlaceService<createBorder>();
}

void editBorderCommand()
{
    withPlaceService<editPickedBorder>();
}

void borderCoverCommand()
{
    withPlaceService<setBorderCover>();
}

void borderOffsetCommand()
{
    withPlaceService<setBorderOffset>();
}

void changeVariantCommand()
{
    withPlaceService<changeVariant>();
}

void mirrorVariantCommand()
{
    withPlaceService<mirrorVariant>();
}
