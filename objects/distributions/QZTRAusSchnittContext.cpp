/*
 * Gives the shared context menu its single entry, sending POSCUTSIDE.
 */
#include "QZTRAusSchnittContext.h"

#include "ObjectsModuleResources.h"

QZTRAusSchnittContext::QZTRAusSchnittContext()
    : ObjectContextMenu(kMenuAusSchnitt, {{kItemSectionSide, 11, L"POSCUTSIDE"}})
{
}
