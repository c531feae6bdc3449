#pragma once
// The templates of the module's smaller dialogs, with their control ids and fall-back texts.
#include "mfc/Resources.h"

#include <vector>

std::vector<DialogTemplate> edgeDialogTemplates();
DialogTemplate variantDialogTemplate();
