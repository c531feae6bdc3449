/*
 * Connects the host's document manager with the data service. The attached_ flag records whether
 * the reactor is registered, and each event fetches the service anew through kobarDataService(),
 * so it does nothing while none is published. Activation passes the document's database to
 * prepareActivatedDrawing; becoming current only clears the cached drawing data.
 */
#include "KOBAR_DocumentReact3.h"

#include "DataModuleClasses.h"
#include "DataModuleService.h"
#include "KOBAR_ArxService.h"
#include "LegacyDrawingConversion.h"

#include "ap/AcApDocManager.h"
#include "ap/AcApDocument.h"
#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(KOBAR_DocumentReact3, AcApDocManagerReactor, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        kReactorProxyFlags, , nullptr)

KOBAR_DocumentReact3::KOBAR_DocumentReact3(bool autoAttach)
{
    if (autoAttach)
        attach();
}

KOBAR_DocumentReact3::~KOBAR_DocumentReact3()
{
    detach();
}

AcApDocManager* KOBAR_DocumentReact3::subject() const
{
    return acDocManager;
}

void KOBAR_DocumentReact3::attach()
{
    // Detaching first keeps a repeated attach from registering the reactor twice.
    detach();
    if (AcApDocManager* manager = subject()) {
        manager->addReactor(this);
        attached_ = true;
    }
}

void KOBAR_DocumentReact3::detach()
{
    if (!attached_)
        return;
    if (AcApDocManager* manager = subject())
        manager->removeReactor(this);
    attached_ = false;
}

void KOBAR_DocumentReact3::documentActivated(AcApDocument* doc)
{
    KOBAR_ArxService* service = kobarDataService();
    if (doc != nullptr && service != nullptr)
        prepareActivatedDrawing(doc->database(), *service);
}

void KOBAR_DocumentReact3::documentBecameCurrent(AcApDocument*)
{
    if (KOBAR_ArxService* service = kobarDataService())
        service->clearDwgData();
}

void KOBAR_DocumentReact3::documentCreated(AcApDocument*) {}
