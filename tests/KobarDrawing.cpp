/*
 * Searches the working drawing's resident objects in handle order, so that repeated searches of an
 * unchanged drawing give the same object.
 */
#include "KobarDrawing.h"

#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObject.h"
#include "db/AcDbStub.h"
#include "db/DatabaseCore.h"
#include "rx/AcRxClass.h"

#include <string_view>

std::wstring handleOfFirst(const wchar_t* className)
{
    DatabaseCore& core = acdbHostApplicationServices()->workingDatabase()->core();
    // An object of a derived class does not match.
    for (AcDbStub* stub : core.filledStubsInHandleOrder())
        if (const AcDbObject* object = core.resident(stub);
            object != nullptr && std::wstring_view(object->isA()->name()) == className)
            return stub->handle.text();
    return L"";
}
