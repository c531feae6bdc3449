#pragma once
// The leader-text dialog.
#include "win/WinTypes.h"

void registerTextDialogResources(HINSTANCE module);
