/*
 * Reads and writes the marker id of a marked object by trying the three supporting classes in
 * turn. The first cast that succeeds decides.
 */
#include "MarkerHolder.h"

#include "QZTRAus.h"
#include "QZTRDivVerlegt.h"
#include "QZTRPosVerlegt.h"

AcDbObjectId markerOf(const AcDbEntity& marked)
{
    if (const QZTRAus* distribution = QZTRAus::cast(&marked))
        return distribution->mark();
    if (const QZTRPosVerlegt* bar = QZTRPosVerlegt::cast(&marked))
        return bar->mark();
    if (const QZTRDivVerlegt* special = QZTRDivVerlegt::cast(&marked))
        return special->mark();
    return AcDbObjectId::kNull;
}

bool setMarkerOf(AcDbEntity& marked, AcDbObjectId markId)
{
    // The object must be open for write. False also comes back when the object's own setter
    // refuses the id.
    if (QZTRAus* distribution = QZTRAus::cast(&marked))
        return distribution->setMark(markId) == Acad::eOk;
    if (QZTRPosVerlegt* bar = QZTRPosVerlegt::cast(&marked))
        return bar->setMark(markId) == Acad::eOk;
    if (QZTRDivVerlegt* special = QZTRDivVerlegt::cast(&marked))
        return special->setMark(markId) == Acad::eOk;
    return false;
}
