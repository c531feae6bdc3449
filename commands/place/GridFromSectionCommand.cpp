// POSRASTSECT: a free grid over the span of a straight section distribution, with its position,
// spacing and count, made at once and independent of the section afterwards.
#include "NewBarRow.h"
#include "PlaceCommands.h"
#include "PlaceModuleState.h"
#include "PlaceTexts.h"
#include "PlacingRoutines.h"

#include "CommandInput.h"
#include "ModelSpace.h"
#include "QZTRAusRasterFrei.h"
#include "QZTRAusSchnittLinear.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosHerausReact.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"

#include <memory>

namespace {

constexpr int kSectionPrompt = 19;
constexpr int kNotStraightSectionNote = 20;
// The segment label of the position's first bar segment.
constexpr int kFirstBarSegmentLabel = 2;
constexpr Adesk::UInt8 kSingleIndex = 2;

// Asks until a straight section distribution is picked. An entity that does not open gets the same
// note as one of another kind, and any result other than a pick, Enter included, ends with the
// null id.
AcDbObjectId pickStraightSection(KOBAR_ArxService& service)
{
    const CommandPrompt prompt = placePrompt(service, kSectionPrompt);
    for (;;) {
        const EntityPick pick = pickEntityOrRetry(service, prompt);
        if (pick.result != EntityPick::Result::Picked)
            return {};
        AcDbEntityPointer entity(pick.id, AcDb::kForRead);
        if (entity.openStatus() == Acad::eOk && entity->isKindOf(QZTRAusSchnittLinear::desc()))
            return pick.id;
        printPlaceText(service, kNotStraightSectionNote);
    }
}

// The section's end moved outwards by half a bar diameter per step of its end type (1 or 2).
AcGePoint3d lengthened(const AcGePoint3d& end, const AcGeVector3d& outwards, int endType)
{
    // With a half diameter of 6, type 1 moves the end by 6 and type 2 by 12; any other type leaves
    // it where it is.
    return endType == 1 || endType == 2 ? end + outwards * endType : end;
}

// Section and position are each read in a block of their own, so that both are closed again before
// the grid is built from the copied values.
void gridFromSection(KOBAR_ArxService& service)
{
    const AcDbObjectId sectionId = pickStraightSection(service);
    if (sectionId.isNull())
        return;
    Adesk::UInt8 mode = 0;
    int count = 0;
    int spacing = 0;
    int typeStart = 0;
    int typeEnd = 0;
    int unit = 1;
    AcGePoint3d start;
    AcGePoint3d end;
    AcDbObjectId positionId;
    {
        AcDbObjectPointer<QZTRAusSchnittLinear> section(sectionId, AcDb::kForRead);
        if (section.openStatus() != Acad::eOk)
            return;
        mode = section->mode();
        count = section->getPieces();
        spacing = section->getGrid(true);
        typeStart = section->typeStart();
        typeEnd = section->typeEnd();
        // The unit divides the diameter below, so a zero or negative one is replaced by 1.
        unit = section->unit() > 0 ? section->unit() : 1;
        start = section->startPoint();
        end = section->endPoint();
        positionId = section->posHeraus();
    }
    AcDbObjectId labelId;
    int diameter = 0;
    {
        AcDbObjectPointer<QZTRPosHeraus> position(positionId, AcDb::kForRead);
        if (position.openStatus() != Acad::eOk)
            return;
        // A position without a label on its first bar segment leaves the grid without one.
        if (position->getPosLaengeIdsCount() > kFirstBarSegmentLabel)
            labelId = position->getPosLaengeIdAt(kFirstBarSegmentLabel);
        diameter = position->diameter();
    }
    // Points from start to end, hence the minus sign for the start. A diameter of 20 with unit 10
    // gives 20 / 10 * 0.5 = 1.0.
    const AcGeVector3d halfDiameter = (end - start).normal() * (diameter / static_cast<double>(unit) * 0.5);
    auto grid = std::make_unique<QZTRAusRasterFrei>();
    initialiseDistribution(service, *grid, kDistributionLayer);
    grid->setStartPoint(lengthened(start, -halfDiameter, typeStart));
    grid->setEndPoint(lengthened(end, halfDiameter, typeEnd));
    grid->setPosHeraus(positionId);
    grid->setPosLaenge(labelId);
    grid->setGrid(static_cast<Adesk::UInt16>(spacing));
    grid->setMode(mode);
    BarRowOf<QZTRAusRasterFrei> row(*grid);
    // The defaults come first, so that the fixed values set after them win wherever both write the
    // same field.
    takeBarRowDefaults(service, row, kRasterizeDefaults);
    grid->setSideDis1(0);
    grid->setSideDis2(0);
    grid->setDistance(0.0);
    grid->setSingleIndex(kSingleIndex);
    grid->setBuildLength(0);
    // A grid laid out by spacing (mode 0) works out its own count. If that differs from the
    // section's, say 12 bars against 11, the grid turns to a fixed count of 11, so both show the
    // same number of bars.
    if (mode != 0) {
        grid->setPieces(static_cast<Adesk::UInt32>(count));
    } else if (grid->getPieces() != count) {
        grid->setMode(1);
        grid->setPieces(static_cast<Adesk::UInt32>(count));
    }
    AcDbObjectId gridId;
    // The pointer keeps the grid until the append succeeds, so a failed append deletes it on
    // return.
    if (!appendToModelSpace(gridId, grid.get(), true))
        return;
    grid.release();
    // Comes after the append, since the grid has no id to register before it.
    AcDbObjectPointer<QZTRPosHerausReact> reactor(service.getPosHerausReactor(positionId), AcDb::kForWrite);
    if (reactor.openStatus() == Acad::eOk)
        reactor->addPosAus(gridId);
}

} // namespace

void gridFromSectionCommand()
{
    withPlaceService<gridFromSection>();
}
