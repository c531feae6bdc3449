#pragma once
// The data module's service as the object module holds it: looked up once at start-up, null when
// the data module did not start. Every user goes on without it then (no settings, no layers by
// number), so that a drawing still opens, draws and saves.
#include "db/AcDbObjectId.h"

class KOBAR_ArxService;

KOBAR_ArxService* objectsService();
void setObjectsService(KOBAR_ArxService* service);

// The service's layer of the number; null without the service.
AcDbObjectId serviceLayerId(int number);
