/*
 * Pairs fifteen of the module's classes with a right-click menu object each and hands the pairs on
 * under the module's application id. The menus are created here and given away as temporary
 * unique_ptr values, so this code keeps no pointer to them. The descriptors are read by desc() at
 * the moment of each call, which means registerObjectsModuleClasses must have run first.
 */
#include "ObjectsModuleMenus.h"

#include "HostInstallations.h"
#include "QZTRAusLinie.h"
#include "QZTRAusLinieContext.h"
#include "QZTRAusRand.h"
#include "QZTRAusRandContext.h"
#include "QZTRAusRaster.h"
#include "QZTRAusRasterContext.h"
#include "QZTRAusSchnitt.h"
#include "QZTRAusSchnittContext.h"
#include "QZTRBarListContext.h"
#include "QZTRBezHeraus.h"
#include "QZTRBezHerausContext.h"
#include "QZTRBezVerlegt.h"
#include "QZTRBezVerlegtContext.h"
#include "QZTRCoordPoint.h"
#include "QZTRCoordPointContext.h"
#include "QZTRHkote.h"
#include "QZTRHkoteContext.h"
#include "QZTRHpoint.h"
#include "QZTRHpointContext.h"
#include "QZTRLtext.h"
#include "QZTRLtextContext.h"
#include "QZTRMarkKamm.h"
#include "QZTRMarkKammContext.h"
#include "QZTRMarkSpinne.h"
#include "QZTRMarkSpinneContext.h"
#include "QZTRPosLaenge.h"
#include "QZTRPosLaengeContext.h"
#include "QZTRPosVerlegt.h"
#include "QZTRPosVerlegtContext.h"
#include "QZTRStabListe.h"

#include "rx/AcRxClass.h"

void installObjectsModuleMenus(const void* appId)
{
    // A further menu needs three things in step: its class in the table of
    // ObjectsModuleClassTable.cpp, a template in registerObjectsModuleResources and a line here.
    installContextMenu(QZTRBezHeraus::desc(), std::make_unique<QZTRBezHerausContext>(), appId);
    installContextMenu(QZTRAusSchnitt::desc(), std::make_unique<QZTRAusSchnittContext>(), appId);
    installContextMenu(QZTRMarkKamm::desc(), std::make_unique<QZTRMarkKammContext>(), appId);
    installContextMenu(QZTRMarkSpinne::desc(), std::make_unique<QZTRMarkSpinneContext>(), appId);
    installContextMenu(QZTRBezVerlegt::desc(), std::make_unique<QZTRBezVerlegtContext>(), appId);
    installContextMenu(QZTRAusRand::desc(), std::make_unique<QZTRAusRandContext>(), appId);
    installContextMenu(QZTRAusRaster::desc(), std::make_unique<QZTRAusRasterContext>(), appId);
    installContextMenu(QZTRAusLinie::desc(), std::make_unique<QZTRAusLinieContext>(), appId);
    installContextMenu(QZTRPosVerlegt::desc(), std::make_unique<QZTRPosVerlegtContext>(), appId);
    installContextMenu(QZTRPosLaenge::desc(), std::make_unique<QZTRPosLaengeContext>(), appId);
    // The one pair whose names differ: the menu class for QZTRStabListe is QZTRBarListContext, so
    // a search for the class name with "Context" added does not find it.
    installContextMenu(QZTRStabListe::desc(), std::make_unique<QZTRBarListContext>(), appId);
    installContextMenu(QZTRHkote::desc(), std::make_unique<QZTRHkoteContext>(), appId);
    installContextMenu(QZTRCoordPoint::desc(), std::make_unique<QZTRCoordPointContext>(), appId);
    installContextMenu(QZTRHpoint::desc(), std::make_unique<QZTRHpointContext>(), appId);
    installContextMenu(QZTRLtext::desc(), std::make_unique<QZTRLtextContext>(), appId);
}
