/*
 * Wraps the service's radius and mandrel calls as lookups; without a service they come back empty.
 */
#include "ServiceBendingRadius.h"

#include "ObjectsService.h"

#include "KOBAR_ArxService.h"

BendingRadiusLookup serviceBendingRadius()
{
    KOBAR_ArxService* service = objectsService();
    if (service == nullptr)
        return {};
    // The lambda holds the bare service pointer, so the lookup must not outlive the service.
    return [service](int diameter, double turningAngle) { return service->getBendingRadius(diameter, turningAngle); };
}

MandrelMultipleLookup serviceMandrelMultiple()
{
    KOBAR_ArxService* service = objectsService();
    if (service == nullptr)
        return {};
    return [service](int diameter, int degrees) { return service->getBoltMulti(diameter, degrees); };
}
