/*
 * Gives positions whose number is zero or negative the next free numbers and refreshes what shows
 * them. renumberPositions() collects the positions, asks for free numbers and sends each shape in
 * need through numberShape() to setShapeNumber(), which also serves callers that hold an open
 * entity. updateStabListe() runs once, after the whole pass.
 */
#include "PositionRenumbering.h"

#include "KOBAR_SteelBars.h"
#include "ObjectsService.h"
#include "QZTRDivHeraus.h"
#include "QZTRPosHeraus.h"

#include "KOBAR_ArxService.h"
#include "LockedLayers.h"

#include "db/AcDbObjectPointer.h"

#include <vector>

namespace {

void numberShape(AcDbObjectId shapeId, int number)
{
    AcDbEntityPointer entity(shapeId, AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (entity.openStatus() == Acad::eOk)
        setShapeNumber(*entity.object(), number);
}

} // namespace

void setShapeNumber(AcDbEntity& entity, int number)
{
    if (QZTRDivHeraus* special = QZTRDivHeraus::cast(&entity)) {
        // The number is set before the updates, so that they find the new one.
        special->setNumber(number);
        special->updateBezHeraus();
        special->updateBezVerlegt();
    } else if (QZTRPosHeraus* shape = QZTRPosHeraus::cast(&entity)) {
        shape->setNumber(number);
        shape->updateBezHeraus();
        shape->updateDeltaListe();
        shape->updateBezVerlegt();
    }
}

void renumberPositions()
{
    KOBAR_SteelBars positions;
    if (!positions.collectPositions(0, 0) || positions.count() == 0)
        return;
    // One number per position is more than enough: of 5 positions with 2 unnumbered, 3 numbers
    // stay unused.
    const std::vector<int> numbers = positions.getFreeNumbers(positions.count());
    // Highest first: -3 comes before -7, so that the former order of the numbers is kept. Once
    // every number is taken, the rest keep theirs.
    positions.reverseOrder();
    size_t next = 0;
    for (int i = 0; i < positions.count() && next < numbers.size(); ++i) {
        if (positions.getNumberAt(i) > 0)
            continue;
        numberShape(positions.getIdAt(i), numbers[next++]);
    }
    if (KOBAR_ArxService* service = objectsService())
        service->updateStabListe();
}
