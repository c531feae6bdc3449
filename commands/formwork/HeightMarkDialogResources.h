#pragma once
// The height-mark settings and type dialogs with their pictures.
#include "win/WinTypes.h"

void registerHeightMarkDialogResources(HINSTANCE module);
