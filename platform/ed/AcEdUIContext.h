#pragma once
#include "db/AcDbObjectId.h"
#include "rx/AcRxObject.h"
#include "win/WinTypes.h"

class AcRxClass;

// A right-click menu of a module: the host asks for the menu when objects of the class it is
// registered for are selected, and calls onCommand with the item the user chose.
class AcEdUIContext : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcEdUIContext);

    virtual void* getMenuContext(const AcRxClass* classObject, const AcDbObjectIdArray& selectedIds) = 0;
    virtual void onCommand(Adesk::UInt32 commandId) = 0;
    virtual void OnUpdateMenu() {}
};

// Registers the menu for a class (appId: the module's application id); the menu object stays the
// module's. A second menu for the same class replaces the first.
bool acedAddObjectContextMenu(const AcRxClass* classObject, AcEdUIContext* context, const void* appId);
bool acedRemoveObjectContextMenu(const AcRxClass* classObject, AcEdUIContext* context);
