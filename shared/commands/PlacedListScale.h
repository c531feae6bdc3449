#pragma once
// The scale a list or schedule is placed at. Its table is laid out in millimetres of the plotted
// sheet: in model space it is drawn at the drawing's scale and unit, so that it prints as large as
// the labels beside it; in a layout's paper space it is drawn 1:1.
#include "ge/AcGeVector3d.h"

class KOBAR_ArxService;

struct PlacedListScale {
    int scale = 1;
    int unit = 1;
};

PlacedListScale placedListScale(KOBAR_ArxService& service);
// The base vector of a list's table along the x axis: its length is the drawing units of one
// millimetre of the plotted sheet.
AcGeVector3d placedListBaseVector(KOBAR_ArxService& service);
