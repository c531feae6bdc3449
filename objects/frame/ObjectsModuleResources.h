#pragma once
// The object module's own resources (its menus), found by its module handle.
#include "win/WinTypes.h"

HINSTANCE objectsModuleInstance();
