#pragma once
// The templates of the module's smaller dialogs, with their control ids and fall-back texts.
#include "mfc/Resources.h"

#include <vector>

std::vector<DialogTemplate> edgeDialogTemplates();
DialogTemplate variantDialogTemplate();
std::vector<DialogTemplate> specialDialogTemplates();
// The type icons of the chooser and the pictures of the size dialogs.
std::vector<UINT> specialShapeBitmaps();
