#include "PositionRenumbering.h"

#include "KOBAR_SteelBars.h"
#include "ModuleHelpers.h"
#include "ObjectsService.h"
#include "QZTRPosHeraus.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"

namespace {

// The shape's label and variable-length list show its new number.
void numberShape(AcDbObjectId shapeId, int number)
{
    AcDbObjectId label;
    AcDbObjectId lengths;
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForWrite);
        if (shape.openStatus() != Acad::eOk)
            return;
        shape->setNumber(number);
        label = shape->bezHeraus();
        lengths = shape->deltaListe();
    }
    markEntityModified(label);
    markEntityModified(lengths);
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
