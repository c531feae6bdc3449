#pragma once
// The placing module's resources: the templates of its dialogs, with their control ids and
// fall-back texts, and its bitmap.
#include "win/WinTypes.h"

void registerPlaceModuleResources();
void unregisterPlaceModuleResources();

// The logo the dialogs show, and the static that shows it in each dialog.
inline constexpr UINT kPlaceLogoBitmap = 120;
inline constexpr UINT kPlaceLogoControl = 200;
