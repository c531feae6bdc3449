#pragma once
// A host session with the system's modules loaded (data, objects and the objects' test module)
// over a copy of the built application folder.
#include "BenchSession.h"

std::unique_ptr<HostSession> startWithModules();
