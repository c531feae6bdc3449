/*
 * Hands out one shared kernel and one shared manager, each created on first use, and counts the
 * devices and models that the manager makes and destroys.
 */
#include "gs/AcGsManager.h"

#include "gs/AcGsDevice.h"
#include "gs/AcGsGraphicsKernel.h"
#include "gs/AcGsKernelDescriptor.h"
#include "gs/AcGsModel.h"

namespace {

// The headless host draws flat pictures of 3D geometry, as a view straight down shows them.
AcGsGraphicsKernel& hostKernel()
{
    static AcGsGraphicsKernel kernel(AcGsKernelDescriptor::kDraw2D | AcGsKernelDescriptor::kDraw3D);
    return kernel;
}

} // namespace

AcGsGraphicsKernel* AcGsManager::acquireGraphicsKernel(const AcGsKernelDescriptor& descriptor)
{
    AcGsGraphicsKernel& kernel = hostKernel();
    return descriptor.isSatisfiedBy(kernel.capabilities()) ? &kernel : nullptr;
}

// Nothing to free: the kernel is a function static that lasts until the program ends.
void AcGsManager::releaseGraphicsKernel(AcGsGraphicsKernel*) {}

AcGsDevice* AcGsManager::createDevice(AcGsGraphicsKernel&, HWND window)
{
    // Returning before the count keeps liveDevices equal to the devices really made.
    if (!window)
        return nullptr;
    ++liveDevices_;
    return new AcGsDevice(window);
}

void AcGsManager::destroyDevice(AcGsDevice* device)
{
    if (!device)
        return;
    --liveDevices_;
    delete device;
}

AcGsModel* AcGsManager::createModel(AcGsGraphicsKernel&)
{
    ++liveModels_;
    return new AcGsModel();
}

void AcGsManager::destroyModel(AcGsModel* model)
{
    // A null must not lower the count, since no model goes away.
    if (!model)
        return;
    --liveModels_;
    delete model;
}

AcGsManager* acgsGetGsManager()
{
    static AcGsManager manager;
    return &manager;
}
