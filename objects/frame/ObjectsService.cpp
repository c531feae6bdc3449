#include "ObjectsService.h"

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
