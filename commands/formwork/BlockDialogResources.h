#pragma once
// The block manager and the block change dialog.
#include "win/WinTypes.h"

void registerBlockDialogResources(HINSTANCE module);
