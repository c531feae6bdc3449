// The free grid distribution commands: POSRASTERFREE lays a new one between two points for the
// position of a picked segment label and opens its dialog; EDITRASTER opens the dialog of one;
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

#include "CommandInput.h"
#include "GeometryHelpers.h"
#include "PlacingRoutines.h"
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
constexpr const wchar_t* kEditKeyword = L"Edit";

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
    initialiseDistribution(service, *grid, kDistributionLayer);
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

void editRasterCommand()
{
    withPlaceService<editPickedRaster>();
}

void rasterizeOffsetCommand()
{
    withPlaceService<setRasterizeOffset>();
}
