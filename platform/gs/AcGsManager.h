#pragma once
// The host's graphics system: its kernel, and the devices (one per window it draws into) and
// models made with it. A caller acquires the kernel with the capabilities it needs, makes a device
// for its window, a view from the kernel and, when it wants one, a model; it destroys device and
// model through the manager and the view through the kernel.
#include "mfc/WinUser.h"

class AcGsDevice;
class AcGsGraphicsKernel;
class AcGsKernelDescriptor;
class AcGsModel;

class AcGsManager {
public:
    // The kernel when it offers what the descriptor requires, else null.
    static AcGsGraphicsKernel* acquireGraphicsKernel(const AcGsKernelDescriptor& descriptor);
    static void releaseGraphicsKernel(AcGsGraphicsKernel* kernel);

    // A device drawing into the window, sized to nothing until the caller sizes it; null without a
    // window.
    AcGsDevice* createDevice(AcGsGraphicsKernel& kernel, HWND window);
    void destroyDevice(AcGsDevice* device);
    AcGsModel* createModel(AcGsGraphicsKernel& kernel);
    void destroyModel(AcGsModel* model);

    // Devices and models made and not yet destroyed.
    int liveDevices() const { return liveDevices_; }
    int liveModels() const { return liveModels_; }

private:
    int liveDevices_ = 0;
    int liveModels_ = 0;
};

// The host's graphics manager; null when the host has no graphics system.
AcGsManager* acgsGetGsManager();
