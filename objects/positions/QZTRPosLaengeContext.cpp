#include "QZTRPosLaengeContext.h"

#include "ObjectsModuleResources.h"

QZTRPosLaengeContext::QZTRPosLaengeContext()
    : ObjectContextMenu(kSegmentLabelMenu, {{kTextToOriginItem, 131, L"LENGTHORIGIN"}})
{
}
