#pragma once
// What the scale module keeps for its lifetime: the data module's service, found once at start-up.
#include "ModuleService.h"

ModuleService& scaleModuleService();

// Runs a command handler only when there is a service; without it (the data module did not
// start) the user is told why the command cannot run.
template <void (*Handler)(KOBAR_ArxService&)> void withScaleService()
{
    if (KOBAR_ArxService* service = scaleModuleService().forCommand())
        Handler(*service);
}
