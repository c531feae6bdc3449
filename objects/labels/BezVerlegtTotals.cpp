/*
 * Collects the piece counts that labels state and tells whether a marker carries a label. Objects
 * are opened for read, and one that is erased or of another class is passed over instead of being
 * reported as an error.
 */
#include "BezVerlegtTotals.h"

#include "QZTRBezVerlegt.h"
#include "QZTRMark.h"

#include "db/AcDbObjectPointer.h"
#include "rx/AcRxClass.h"

void appendLabelTotals(const AcDbObjectIdArray& labelIds, AcArray<int>& pieces)
{
    // Without the label classes (a host that registered only the positions) none counts.
    if (QZTRBezVerlegt::desc() == nullptr)
        return;
    for (const AcDbObjectId& labelId : labelIds) {
        AcDbObjectPointer<QZTRBezVerlegt> label(labelId, AcDb::kForRead);
        if (label.openStatus() != Acad::eOk)
            continue;
        if (const int total = label->getTotal(); total > 0)
            pieces.append(total);
    }
}

bool isLabelledMark(AcDbObjectId markId)
{
    // Tested before the open, which checks the object against this class descriptor.
    if (QZTRMark::desc() == nullptr)
        return false;
    AcDbObjectPointer<QZTRMark> mark(markId, AcDb::kForRead);
    return mark.openStatus() == Acad::eOk && !mark->bezVerlegt().isNull();
}
