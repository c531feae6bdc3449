#include "DescrModuleResources.h"

#include "DescrDialogIds.h"
#include "DescrModuleState.h"

#include "mfc/Resources.h"

void registerDescrModuleResources()
{
    registerBitmapResource(descrModuleInstance(), kDescrLogoBitmap);
}

void unregisterDescrModuleResources()
{
    unregisterResources(descrModuleInstance());
}
