#include "SegmentProxyGraphics.h"

#include "GeometryHelpers.h"

#include "db/AcDbPolyline.h"
#include "ge/AcGeCircArc3d.h"
#include "ge/AcGeLineSeg3d.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"

void drawSegmentBySegment(const AcDbPolyline& polyline, AcGiWorldDraw* worldDraw)
{
    AcGiWorldGeometry& geometry = worldDraw->geometry();
    const unsigned int n = polyline.numVerts();
    const unsigned int segments = polyline.isClosed() ? n : (n > 0 ? n - 1 : 0);
    for (unsigned int i = 0; i < segments; ++i) {
        AcGeCircArc3d arc;
        AcGeLineSeg3d line;
        if (polyline.getArcSegAt(i, arc) == Acad::eOk) {
            geometry.circularArc(arc.startPoint(), getArcMidPoint(arc), arc.endPoint());
        } else if (polyline.getLineSegAt(i, line) == Acad::eOk) {
            const AcGePoint3d ends[2] = {line.startPoint(), line.endPoint()};
            geometry.polyline(2, ends);
        }
    }
}
