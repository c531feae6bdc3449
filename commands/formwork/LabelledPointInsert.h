#pragma once
// What inserting a labelled point (a coordinate point, a height point) has in common: the user
// coordinate system checked and the point's template block found before anything is asked; the new
// point laid into the active drawing space with its text style and layer; dragged into place and
// appended to model space with its reactor.
#include "ModelSpace.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectId.h"

// The point's template block ("Coord", "Hpoint"); null when the command cannot go on (the user was
// told why).
AcDbObjectId labelledPointBlock(KOBAR_ArxService& service, const wchar_t* templateName);

template <class Point>
void setUpLabelledPoint(KOBAR_ArxService& service, Point& point, AcDbObjectId block, AcDbObjectId textStyle,
                        AcDbObjectId layer)
{
    point.setBlockTableRecord(block);
    point.setDrawSpace(service.activeDrawSpaceId());
    point.getDrawSpaceData();
    point.setTextStyle(textStyle);
    point.setLayer(layer);
    point.setTextPosition(1);
    point.calculateRefData();
}

// The id of the placed point, null when the user gave no point or the append failed: the point is
// deleted then.
template <class Jig, class Point> AcDbObjectId placeLabelledPoint(KOBAR_ArxService& service, Point* point)
{
    Jig jig(service, point);
    jig.run();
    AcDbObjectId id;
    if (!jig.placed() || !appendToModelSpace(id, point, false)) {
        delete point;
        return AcDbObjectId::kNull;
    }
    point->addNewReactor();
    point->close();
    return id;
}
