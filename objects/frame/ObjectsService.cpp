/*
 * Holds one service pointer without owning it; serviceLayerId tests it for null before asking for
 * a layer.
 */
#include "ObjectsService.h"

#include "KOBAR_ArxService.h"

namespace {
KOBAR_ArxService* gService = nullptr;
}

KOBAR_ArxService* objectsService()
{
    return gService;
}

void setObjectsService(KOBAR_ArxService* service)
{
    gService = service;
}

AcDbObjectId serviceLayerId(int number)
{
    return gService != nullptr ? gService->getLayerId(number) : AcDbObjectId::kNull;
}
