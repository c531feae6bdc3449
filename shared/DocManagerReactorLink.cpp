#include "DocManagerReactorLink.h"

#include "ap/AcApDocManager.h"

AcApDocManager* DocManagerReactorLink::subject()
{
    return acDocManager;
}

void DocManagerReactorLink::attach()
{
    detach();
    if (AcApDocManager* manager = subject()) {
        manager->addReactor(&reactor_);
        attached_ = true;
    }
}

void DocManagerReactorLink::detach()
{
    if (!attached_)
        return;
    if (AcApDocManager* manager = subject())
        manager->removeReactor(&reactor_);
    attached_ = false;
}
