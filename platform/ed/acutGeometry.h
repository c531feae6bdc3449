#pragma once
// Point arithmetic of the function interface.
#include "ed/adsTypes.h"

// The point at the distance from pt along the angle (in the x-y plane); z is pt's.
void acutPolar(const ads_point pt, ads_real angle, ads_real distance, ads_point result);
// The angle of the line from pt1 to pt2 in the x-y plane, in [0, 2 pi).
ads_real acutAngle(const ads_point pt1, const ads_point pt2);
ads_real acutDistance(const ads_point pt1, const ads_point pt2);
