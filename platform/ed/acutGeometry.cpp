#include "ed/acutGeometry.h"

#include <cmath>
#include <numbers>

void acutPolar(const ads_point pt, ads_real angle, ads_real distance, ads_point result)
{
    const double x = pt[0] + distance * std::cos(angle);
    const double y = pt[1] + distance * std::sin(angle);
    result[2] = pt[2];
    result[0] = x;
    result[1] = y;
}

ads_real acutAngle(const ads_point pt1, const ads_point pt2)
{
    const double angle = std::atan2(pt2[1] - pt1[1], pt2[0] - pt1[0]);
    return angle < 0.0 ? angle + 2.0 * std::numbers::pi : angle;
}

ads_real acutDistance(const ads_point pt1, const ads_point pt2)
{
    return std::sqrt((pt2[0] - pt1[0]) * (pt2[0] - pt1[0]) + (pt2[1] - pt1[1]) * (pt2[1] - pt1[1]) +
                     (pt2[2] - pt1[2]) * (pt2[2] - pt1[2]));
}
