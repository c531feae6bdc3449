/*
 * Hands the base class a menu table whose single entry sends LENGTHORIGIN.
 */
#include "QZTRPosLaengeContext.h"

#include "ObjectsModuleResources.h"

QZTRPosLaengeContext::QZTRPosLaengeContext()
    : ObjectContextMenu(kMenuPosLaenge, {{kItemTextToOrigin, 131, L"LENGTHORIGIN"}})
{
}
