#include "LeaderPoints.h"

#include "RealComparisons.h"

#include "ge/AcGeLine3d.h"

#include <limits>

void addLeaderPoint(AcGePoint3dArray& points, const AcGePoint3d& point)
{
    for (const AcGePoint3d& listed : points)
        if (isEqualPoint(listed, point))
            return;
    points.append(point);
}

void removeLeaderPointAt(AcGePoint3dArray& points, int index)
{
    if (points.length() > 1 && index >= 0 && index < points.length())
        points.removeAt(index);
}

void removeLeaderPoint(AcGePoint3dArray& points, const AcGePoint3d& point)
{
    for (int i = 0; i < points.length(); ++i)
        if (isEqualPoint(points[i], point)) {
            removeLeaderPointAt(points, i);
            return;
        }
}

void removeClosestLeader(AcGePoint3dArray& points, const AcGePoint3d& centre, const AcGePoint3d& picked)
{
    int closest = -1;
    double smallest = std::numeric_limits<double>::max();
    for (int i = 0; i < points.length(); ++i) {
        const double distance = isEqualPoint(points[i], centre) ? picked.distanceTo(centre)
                                                                : AcGeLine3d(centre, points[i]).distanceTo(picked);
        if (distance < smallest) {
            smallest = distance;
            closest = i;
        }
    }
    if (closest >= 0)
        points.removeAt(closest);
}

void moveMarkerPoint(AcGePoint3d& centre, AcGePoint3dArray& points, int index, const AcGeVector3d& offset)
{
    if (index == 0)
        centre += offset;
    else if (index > 0 && index <= points.length())
        points[index - 1] += offset;
}
