#pragma once
// What the list module keeps for its lifetime: the data module's service, found once at start-up,
// the module's own instance, whose resources its dialogs are built from, the path of the file its
// last export wrote and the variable-length positions of its last PDF bending schedule.
#include "ModuleService.h"

#include "db/AcDbObjectId.h"
#include "mfc/CString.h"

ModuleService& listModuleService();

// The service found, null without one; for the start-up, which runs without it too.
inline KOBAR_ArxService* foundListService()
{
    return listModuleService().found();
}

HINSTANCE listModuleInstance();

class ListDialogResources : public ScopedModuleResources {
public:
    ListDialogResources() : ScopedModuleResources(listModuleInstance()) {}
};

// Runs a command handler only when there is a service; without it (the data module did not
// start) the user is told why the command cannot run.
template <void (*Handler)(KOBAR_ArxService&)> void withListService()
{
    if (KOBAR_ArxService* service = listModuleService().forCommand())
        Handler(*service);
}

// The full path of the file the last export wrote (or meant to write); the export commands name
// it in their messages.
CString& lastExportPath();
// The bar shapes with variable lengths that the last PDF bending schedule sketched, for its appendix.
AcDbObjectIdArray& deltaPositionIds();
