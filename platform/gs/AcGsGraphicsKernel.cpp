/*
 * Makes and deletes views, keeping the live count in step and detaching a view from its device
 * before freeing it.
 */
#include "gs/AcGsGraphicsKernel.h"

#include "gs/AcGsDevice.h"
#include "gs/AcGsView.h"

AcGsView* AcGsGraphicsKernel::createView()
{
    ++liveViews_;
    return new AcGsView();
}

void AcGsGraphicsKernel::deleteView(AcGsView* view)
{
    if (!view)
        return;
    if (view->device())
        view->device()->erase(view);
    --liveViews_;
    delete view;
}
