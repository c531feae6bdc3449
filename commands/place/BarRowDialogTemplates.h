#pragma once
// The resource templates of the edge and the grid distribution dialogs, with their German
// fall-back texts.
#include "mfc/Resources.h"

DialogTemplate borderDialogTemplate();
DialogTemplate rasterizeDialogTemplate();
