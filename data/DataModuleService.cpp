/*
 * Keeps one pointer for the whole module; replacing it deletes nothing.
 */
#include "DataModuleService.h"

namespace {

KOBAR_ArxService* moduleService = nullptr;

} // namespace

KOBAR_ArxService* kobarDataService()
{
    return moduleService;
}

void setKobarDataService(KOBAR_ArxService* service)
{
    moduleService = service;
}
