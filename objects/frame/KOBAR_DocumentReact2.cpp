#include "KOBAR_DocumentReact2.h"

#include "ap/AcApDocManager.h"

KOBAR_DocumentReact2::KOBAR_DocumentReact2(bool autoAttach)
{
    if (autoAttach)
        attach();
}

KOBAR_DocumentReact2::~KOBAR_DocumentReact2()
{
    detach();
}

AcApDocManager* KOBAR_DocumentReact2::subject() const
{
    return acDocManager;
}

void KOBAR_DocumentReact2::attach()
{
    detach();
    if (AcApDocManager* manager = subject()) {
        manager->addReactor(this);
        attached_ = true;
    }
}

void KOBAR_DocumentReact2::detach()
{
    if (!attached_)
        return;
    if (AcApDocManager* manager = subject())
        manager->removeReactor(this);
    attached_ = false;
}
