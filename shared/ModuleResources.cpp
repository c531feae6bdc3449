/*
 * Pushes the handle on construction and pops it on destruction, so nested objects must end in
 * reverse order.
 */
#include "ModuleResources.h"

#include "ap/AcApDocManager.h"

ModuleResources::ModuleResources(HINSTANCE module)
{
    acDocManager->pushResourceHandle(module);
}

ModuleResources::~ModuleResources()
{
    acDocManager->popResourceHandle();
}
