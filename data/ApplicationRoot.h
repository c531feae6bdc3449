#pragma once
// The application folder a module lies in: modules live in its "system" folder.
#include "mfc/CString.h"

// The module's path without the "\system\<module file>" tail, compared without regard to case
// (the rest keeps its case); the whole path when the module does not lie in a "system" folder or
// is not the named module.
CString applicationRootOf(const CString& modulePath, const CString& moduleName);

// The path of the module that holds the given address, as module code spells it.
CString modulePathContaining(const void* address);
