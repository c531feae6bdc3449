// The free grid distribution commands: POSRASTERFREE lays a new one between two points for the
// position of a picked segment label and opens its dialog; POSRASTSECT lays one over the span of a
// straight section distribution with its count; EDITRASTER opens the dialog of one;
// RASTERIZEOFFSET sets the indented edge bars of a selection.
#include "BarRowEdit.h"
#include "IndentedEdgeBars.h"
#include "LengthLabelPick.h"
#include "LiveEdit.h"
#include "NewBarRow.h"
#include "PlaceCommands.h"
#include "PlaceModuleState.h"
#include "PlaceTexts.h"

#include "QZTRAusRasterFrei.h"
#include "QZTRAusSchnittLinear.h"
#include "QZTRPosHeraus.h"

#include "CommandInput.h"
#include "GeometryHelpers.h"
#include "ModelSpace.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "ed/acedInput.h"

#include <memory>
#include <optional>

namespace {

constexpr int kFirstPointPrompt = 33;
constexpr int kSecondPointPrompt = 34;
constexpr int kPickGridPrompt = 35;
constexpr int kNotAGridNote = 36;
constexpr int kPickSectionPrompt = 19;
constexpr int kNotASectionNote = 20;
constexpr const wchar_t* kEditKeyword = L"Edit";
// The segment label of a position's first bar segment.
constexpr int kFirstBarSegmentLabel = 2;

// Picks an entity of the class, asking again after a miss, a wrong object or Enter; the null id
// when the user ends the pick (Escape, or no more input).
AcDbObjectId pickOfClass(KOBAR_ArxService& service, int prompt, int wrongObjectNote, AcRxClass* wanted)
{
    const CommandPrompt text = placePrompt(service, prompt);
    for (;;) {
        const EntityPick pick = pickEntityOrRetry(service, text);
        if (pick.result == EntityPick::Result::Empty)
            continue;
        if (pick.result != EntityPick::Result::Picked)
            return AcDbObjectId();
        AcDbEntityPointer entity(pick.id, AcDb::kForRead);
        if (entity.openStatus() == Acad::eOk && entity->isKindOf(wanted))
            return pick.id;
        printPlaceText(service, wrongObjectNote);
    }
}

AcDbObjectId pickRasterFrei(KOBAR_ArxService& service)
{
    return pickOfClass(service, kPickGridPrompt, kNotAGridNote, QZTRAusRasterFrei::desc());
}

// The two points of a new grid line (world coordinates), or an existing grid to edit.
struct GridPoints {
    enum class Answer { Nothing, Points, Existing };
    Answer answer = Answer::Nothing;
    AcGePoint3d start;
    AcGePoint3d end;
    AcDbObjectId existing;
};

GridPoints pickGridPoints(KOBAR_ArxService& service)
{
    GridPoints points;
    const CommandPrompt first = placePrompt(service, kFirstPointPrompt, {kEditKeyword});
    acedInitGet(0, first.keywordList);
    ads_point start;
    const int status = acedGetPoint(nullptr, first.text, start);
    if (status == RTKWORD) {
        points.answer = GridPoints::Answer::Existing;
        points.existing = pickRasterFrei(service);
        return points;
    }
    if (status != RTNORM)
        return points;
    const CommandPrompt second = placePrompt(service, kSecondPointPrompt);
    acedInitGet(0, second.keywordList);
    ads_point end;
    if (acedGetPoint(start, second.text, end) != RTNORM)
        return points;
    points.answer = GridPoints::Answer::Points;
    points.start = ucsToWcs(AcGePoint3d(start[0], start[1], start[2]));
    points.end = ucsToWcs(AcGePoint3d(end[0], end[1], end[2]));
    return points;
}

void createRaster(KOBAR_ArxService& service)
{
    if (!drawingHasBarShapes(service))
        return;
    const GridPoints points = pickGridPoints(service);
    if (points.answer == GridPoints::Answer::Existing && !points.existing.isNull())
        editRaster(service, points.existing);
    if (points.answer != GridPoints::Answer::Points)
        return;
    const AcDbObjectId labelId = pickLengthObject(service);
    if (labelId.isNull())
        return;
    auto grid = std::make_unique<QZTRAusRasterFrei>();
    BarRowOf<QZTRAusRasterFrei> row(*grid);
    if (!takeLengthLabel(row, labelId))
        return;
    takeBarRowDefaults(service, row, kRasterizeDefaults);
    grid->setStartPoint(points.start);
    grid->setEndPoint(points.end);
    const auto sideOffset = static_cast<Adesk::UInt16>(service.getIntData(L"rasterizeSideOffset"));
    grid->setSideDis1(sideOffset);
    grid->setSideDis2(sideOffset);
    chooseSingleBar(row);
    const AcDbObjectId gridId = appendNewDistribution(grid.release());
    if (gridId.isNull())
        return;
    flushGraphics();
    editRaster(service, gridId);
}

// What a grid over a section distribution takes of it.
struct SectionSpan {
    Adesk::UInt8 mode = 0;
    int count = 0;
    int spacing = 0;
    AcGePoint3d start;
    AcGePoint3d end;
    AcDbObjectId position;
    AcDbObjectId label;
};

// The span reaches over the end bars of the section by the end types: half a bar diameter (1) or
// a whole one (2) beyond each end point.
std::optional<SectionSpan> spanOf(AcDbObjectId sectionId)
{
    SectionSpan span;
    Adesk::UInt8 typeStart = 0;
    Adesk::UInt8 typeEnd = 0;
    double unit = 1.0;
    {
        AcDbObjectPointer<QZTRAusSchnittLinear> section(sectionId, AcDb::kForRead);
        if (section.openStatus() != Acad::eOk)
            return std::nullopt;
        span.mode = section->mode();
        span.count = section->getPieces();
        span.spacing = section->getGrid(true);
        typeStart = section->typeStart();
        typeEnd = section->typeEnd();
        unit = std::max<Adesk::UInt16>(section->unit(), 1);
        span.start = section->startPoint();
        span.end = section->endPoint();
        span.position = section->posHeraus();
    }
    int diameter = 0;
    {
        AcDbObjectPointer<QZTRPosHeraus> position(span.position, AcDb::kForRead);
        if (position.openStatus() != Acad::eOk)
            return std::nullopt;
        // A position without a label of its first bar segment gives the grid none.
        if (position->getPosLaengeIdsCount() > kFirstBarSegmentLabel)
            span.label = position->getPosLaengeIdAt(kFirstBarSegmentLabel);
        diameter = position->diameter();
    }
    const AcGeVector3d halfBar = (span.end - span.start).normal() * (diameter / unit * 0.5);
    const auto reach = [](Adesk::UInt8 type) { return type == 1 ? 1.0 : type == 2 ? 2.0 : 0.0; };
    span.start -= halfBar * reach(typeStart);
    span.end += halfBar * reach(typeEnd);
    return span;
}

void createRasterOverSection(KOBAR_ArxService& service)
{
    const AcDbObjectId sectionId =
        pickOfClass(service, kPickSectionPrompt, kNotASectionNote, QZTRAusSchnittLinear::desc());
    if (sectionId.isNull())
        return;
    const std::optional<SectionSpan> span = spanOf(sectionId);
    if (!span)
        return;
    auto grid = std::make_unique<QZTRAusRasterFrei>();
    BarRowOf<QZTRAusRasterFrei> row(*grid);
    takeBarRowDefaults(service, row, kRasterizeDefaults);
    grid->setStartPoint(span->start);
    grid->setEndPoint(span->end);
    grid->setPosHeraus(span->position);
    grid->setPosLaenge(span->label);
    grid->setGrid(static_cast<Adesk::UInt16>(span->spacing));
    grid->setMode(span->mode);
    grid->setSideDis1(0);
    grid->setSideDis2(0);
    grid->setSingleIndex(2);
    grid->setBuildLength(0);
    // The grid has the section's bars: its count stands where its own spacing would count others.
    if (span->mode != 0) {
        grid->setPieces(static_cast<Adesk::UInt32>(span->count));
    } else if (grid->getPieces() != span->count) {
        grid->setMode(1);
        grid->setPieces(static_cast<Adesk::UInt32>(span->count));
    }
    appendNewDistribution(grid.release());
}

bool editRasterWithMarks(KOBAR_ArxService& service, AcDbObjectId id, const KOBAR_SteelBars&, bool)
{
    return editRaster(service, id);
}

AcRxClass* gridClass()
{
    return QZTRAusRaster::desc();
}

void editPickedRaster(KOBAR_ArxService& service)
{
    runEditCommand(service, {{L"QZTRAusRasterFrei"}, kPickGridPrompt, kNotAGridNote, &gridClass, &editRasterWithMarks});
}

void setRasterizeOffset(KOBAR_ArxService& service)
{
    setIndentedEdgeBars(service, {L"QZTRAusRasterFrei"}, &openBarRow<QZTRAusRasterFrei>);
}

} // namespace

void posRasterFreeCommand()
{
    withPlaceService<createRaster>();
}

void posRastSectCommand()
{
    withPlaceService<createRasterOverSection>();
}

void editRasterCommand()
{
    withPlaceService<editPickedRaster>();
}

void rasterizeOffsetCommand()
{
    withPlaceService<setRasterizeOffset>();
}
