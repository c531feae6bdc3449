/*
 * Moves, snaps and drags the base point alone; no bar end of a ray is stored here, so none has to
 * be updated with it.
 */
#include "SpiderMark.h"

bool SpiderMark::isPreviewAllowed() const
{
    return isRayPreviewAllowed();
}

// The mode only decides about the label: every value moves the base point by the matrix.
void SpiderMark::transformKobar(const AcGeMatrix3d& matrix, int mode)
{
    AcGePoint3d moved = basePoint();
    setBasePoint(moved.transformBy(matrix));
    if (mode == 1)
        setBezVerlegt(AcDbObjectId::kNull);
}

Acad::ErrorStatus SpiderMark::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                                AcDbIntArray&) const
{
    if (osnapMode == AcDb::kOsModeEnd)
        appendFreeBasePoint(snapPoints);
    return Acad::eOk;
}

Acad::ErrorStatus SpiderMark::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    appendFreeBasePoint(gripPoints);
    return Acad::eOk;
}

Acad::ErrorStatus SpiderMark::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    // The base point is the one grip offered, so the index values do not matter.
    if (!indices.isEmpty())
        setBasePoint(basePoint() + offset);
    return Acad::eOk;
}
