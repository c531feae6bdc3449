#include "ReadableTable.h"

#include "ObjectsService.h"

#include "CommandNames.h"
#include "KOBAR_ArxService.h"
#include "RealComparisons.h"

namespace {

enum TableCorner { kUpperLeft, kUpperRight, kLowerLeft, kLowerRight };

} // namespace

void transformReadableTable(AcGePoint3d& basePoint, AcGeVector3d& baseVector, const AcGePoint3dArray& corners,
                            const AcGeMatrix3d& xform)
{
    KOBAR_ArxService* service = objectsService();
    auto readsBackwards = [&] { return service != nullptr && service->getVectorSide(baseVector, 0.0); };
    baseVector.transformBy(xform);
    if (corners.length() == 4) {
        if (isMirrorMatrix(xform)) {
            if (readsBackwards()) {
                basePoint = corners[kUpperRight];
                baseVector = -baseVector;
            } else {
                basePoint = corners[kLowerLeft];
            }
        }
        if (getCommandNames() == L"ROTATE" && readsBackwards()) {
            basePoint = corners[kLowerRight];
            baseVector = -baseVector;
        }
    }
    basePoint.transformBy(xform);
}
