/*
 * Passes context menu registrations and removals on to the shared ContextMenus instance and
 * returns its answer unchanged; no registration is kept here.
 */
#include "ed/AcEdUIContext.h"

#include "ed/ContextMenus.h"
#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcEdUIContext, AcRxObject, nullptr, nullptr)

bool acedAddObjectContextMenu(const AcRxClass* classObject, AcEdUIContext* context, const void*)
{
    return ContextMenus::instance().add(classObject, context);
}

bool acedRemoveObjectContextMenu(const AcRxClass* classObject, AcEdUIContext* context)
{
    return ContextMenus::instance().remove(classObject, context);
}
