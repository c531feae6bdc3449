#pragma once
// Host sessions with the system's modules loaded over a copy of the built application folder.
#include "BenchSession.h"

// The data and object modules and the objects' test module.
std::unique_ptr<HostSession> startWithModules();
// The data and object modules and the commands an engineer details with: positions, placing,
// labels and markers.
std::unique_ptr<HostSession> startWithCommandModules();
// The data and object modules, the objects' test module that draws quickly, and the information
// module.
std::unique_ptr<HostSession> startWithInfoModule();
// The data and object modules and the formwork module.
std::unique_ptr<HostSession> startWithFormworkModule();
