#include "QZTRAusRasterContext.h"

#include "ObjectsModuleResources.h"

#include "GlobalCommandInput.h"

QZTRAusRasterContext::QZTRAusRasterContext()
    : ObjectContextMenu(kMenuAusRaster, {{kItemGridBarsIndented, 141, L"RASTERIZEOFFSET", kKeywordBarsIndented},
                                         {kItemGridBarsNormal, 142, L"RASTERIZEOFFSET", kKeywordBarsNormal},
                                         {kItemGridMirrorVariant, 143, L"MIRRORVARIANT"},
                                         {kItemGridChangeVariant, 144, L"CHANGEVARIANT"}})
{
}
