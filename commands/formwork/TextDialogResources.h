#pragma once
// The leader-text and inscription dialogs.
#include "win/WinTypes.h"

void registerTextDialogResources(HINSTANCE module);
