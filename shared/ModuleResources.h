#pragma once
// A module's resources are the host's current ones while a dialog of the module runs.
#include "win/WinTypes.h"

class ModuleResources {
public:
    explicit ModuleResources(HINSTANCE module);
    ~ModuleResources();
    ModuleResources(const ModuleResources&) = delete;
    ModuleResources& operator=(const ModuleResources&) = delete;
};
