/*
 * Holds the module's shared objects as function-local statics, each created at first use.
 */
#include "ListModuleState.h"

#include "win/ModuleFileName.h"

ModuleService& listModuleService()
{
    static ModuleService service(L"KOBAR_ListUI");
    return service;
}

HINSTANCE listModuleInstance()
{
    // The function's own address identifies the module containing this code, not the host program.
    return moduleHandleContaining(reinterpret_cast<const void*>(&listModuleInstance));
}

CString& lastExportPath()
{
    static CString path;
    return path;
}

AcDbObjectIdArray& deltaPositionIds()
{
    static AcDbObjectIdArray ids;
    return ids;
}
