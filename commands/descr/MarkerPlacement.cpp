#include "MarkerPlacement.h"

#include "QZTRBezVerlegt.h"
#include "QZTRMark.h"

#include "KOBAR_ArxService.h"

void followCursor(KOBAR_ArxService& service, QZTRMark& marker, QZTRBezVerlegt* label, const AcGePoint3d& point)
{
    service.setLastPoint(point);
    marker.setBasePoint(point);
    if (label != nullptr)
        label->setBasePoint(point);
}
