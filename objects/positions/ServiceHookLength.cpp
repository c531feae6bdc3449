/*
 * Hands out the service's hook calculation as a lookup and reads one hook value from its geometry
 * table.
 */
#include "ServiceHookLength.h"

#include "ObjectsService.h"

#include "KOBAR_ArxService.h"

HookLengthLookup serviceHookLength()
{
    KOBAR_ArxService* service = objectsService();
    if (service == nullptr)
        return {};
    // offset and leg are passed on by reference for the service to fill.
    return [service](int diameter, int hookType, int mode, int givenLength, double& offset, double& leg) {
        return service->getHookLength(diameter, hookType, mode, givenLength, offset, leg);
    };
}

double serviceHookOffset()
{
    KOBAR_ArxService* service = objectsService();
    // The table is requested before its value is read; if that fails the offset is 0.
    if (service == nullptr || !service->getTblGeom(L"PosHeraus"))
        return 0.0;
    return service->getDblGeom(L"hookOffset");
}
