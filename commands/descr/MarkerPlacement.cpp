/*
 * Shared steps for placing a marker with its label. pairForDrag comes before the jig runs,
 * followCursor moves both to one point, and takeDraggedLabel then separates them;
 * appendMarkerLabel puts a finished label into the drawing.
 */
#include "MarkerPlacement.h"

#include "QZTRBezVerlegt.h"
#include "QZTRMark.h"

#include "KOBAR_ArxService.h"
#include "ModelSpace.h"

#include "db/AcDbObjectPointer.h"

void followCursor(KOBAR_ArxService& service, QZTRMark& marker, QZTRBezVerlegt* label, const AcGePoint3d& point)
{
    service.setLastPoint(point);
    marker.setBasePoint(point);
    if (label != nullptr)
        label->setBasePoint(point);
}

void pairForDrag(QZTRMark& marker, std::unique_ptr<QZTRBezVerlegt> label)
{
    // Set before the move, which leaves label empty. Each side now knows the other, but only the
    // marker owns.
    label->setTempMark(&marker);
    marker.setTempBez(std::move(label));
}

std::unique_ptr<QZTRBezVerlegt> takeDraggedLabel(QZTRMark& marker)
{
    QZTRBezVerlegt* dragged = QZTRBezVerlegt::cast(marker.tempBez());
    if (dragged == nullptr)
        return nullptr;
    dragged->setTempMark(nullptr);
    // The marker owns the dragged label; the drawing gets a copy of it.
    auto label = std::make_unique<QZTRBezVerlegt>();
    const bool copied = label->copyFrom(dragged) == Acad::eOk;
    // The marker lets go of the dragged label here, so the copy must be complete and dragged is
    // not used afterwards.
    marker.setTempBez(nullptr);
    return copied ? std::move(label) : nullptr;
}

bool appendMarkerLabel(AcDbObjectId markerId, std::unique_ptr<QZTRBezVerlegt> label, AcDbObjectId& labelId)
{
    if (!appendToModelSpace(labelId, label.get(), true))
        return false;
    // After a failed append the unique_ptr still deletes the label; after a successful one the
    // drawing owns it.
    label.release();
    AcDbObjectPointer<QZTRMark> marker(markerId, AcDb::kForWrite);
    if (marker.openStatus() == Acad::eOk)
        marker->setBezVerlegt(labelId);
    return true;
}
