#include "PositionRenumbering.h"

#include "KOBAR_SteelBars.h"
#include "ObjectsService.h"
#include "QZTRDivHeraus.h"
#include "QZTRPosHeraus.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"

namespace {

// The shape's labels (and a bar shape's variable-length list) show its new number.
void numberShape(AcDbObjectId shapeId, int number)
{
    AcDbEntityPointer entity(shapeId, AcDb::kForWrite);
    if (entity.openStatus() != Acad::eOk)
        return;
    if (QZTRDivHeraus* special = QZTRDivHeraus::cast(entity.object())) {
        special->setNumber(number);
        special->updateBezHeraus();
        special->updateBezVerlegt();
    } else if (QZTRPosHeraus* shape = QZTRPosHeraus::cast(entity.object())) {
        shape->setNumber(number);
        shape->updateBezHeraus();
        shape->updateDeltaListe();
        shape->updateBezVerlegt();
    }
}

} // namespace

void renumberPositions()
{
    KOBAR_SteelBars positions;
    if (!positions.collectPositions(0, 0) || positions.count() == 0)
        return;
    int next = positions.getNextNumber();
    // Highest first: -3 comes before -7, so that the former order of the numbers is kept.
    positions.reverseOrder();
    for (int i = 0; i < positions.count(); ++i) {
        if (positions.getNumberAt(i) > 0)
            continue;
        numberShape(positions.getIdAt(i), next);
        ++next;
    }
    if (KOBAR_ArxService* service = objectsService())
        service->updateStabListe();
}
