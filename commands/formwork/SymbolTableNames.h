#pragma once
// The names of the working drawing's layers, text styles and blocks, for the dialogs' lists.
#include "mfc/CString.h"
#include "rx/AcArray.h"

AcArray<CString> drawingLayerNames();
AcArray<CString> drawingTextStyleNames();
// The blocks a reference may show: no layouts, external references or anonymous blocks.
AcArray<CString> drawingBlockNames();
