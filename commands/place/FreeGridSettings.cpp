/*
 * Copies six integer settings of the drawing into a free grid, each narrowed to the width its
 * setter is given. The grid is changed in place, and nothing is appended to the drawing here.
 */
#include "FreeGridSettings.h"

#include "QZTRAusRasterFrei.h"

#include "KOBAR_ArxService.h"

void applyFreeGridSettings(KOBAR_ArxService& service, QZTRAusRasterFrei& grid)
{
    grid.setOffsetDiam(static_cast<Adesk::UInt16>(service.getIntData(L"offsetDiameterRasterize")));
    grid.setPlotLength(static_cast<Adesk::UInt16>(service.getIntData(L"rasterizePlotLength")));
    grid.setCountVisible(static_cast<Adesk::UInt8>(service.getIntData(L"rasterizeCountSide")));
    grid.setShowSingle(static_cast<Adesk::UInt8>(service.getIntData(L"rasterizeShowSingle")));
    grid.setModeSingle(static_cast<Adesk::UInt16>(service.getIntData(L"rasterizeModeSingle")));
    grid.setModeBorder(static_cast<Adesk::UInt16>(service.getIntData(L"rasterizeModeSide")));
}
