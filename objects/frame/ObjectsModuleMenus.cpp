#include "ObjectsModuleMenus.h"

#include "HostInstallations.h"
#include "ObjectsModuleResources.h"
#include "QZTRPosLaenge.h"
#include "QZTRPosLaengeContext.h"
#include "QZTRPosVerlegt.h"
#include "QZTRPosVerlegtContext.h"

#include "rx/AcRxClass.h"

#include <memory>

void installObjectsModuleMenus(const void* appId)
{
    registerObjectsModuleResources();
    installContextMenu(QZTRPosVerlegt::desc(), std::make_unique<QZTRPosVerlegtContext>(), appId);
    installContextMenu(QZTRPosLaenge::desc(), std::make_unique<QZTRPosLaengeContext>(), appId);
}
