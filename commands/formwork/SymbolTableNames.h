#pragma once
// The names of the working drawing's layers and text styles, for the dialogs' lists.
#include "mfc/CString.h"
#include "rx/AcArray.h"

AcArray<CString> drawingLayerNames();
AcArray<CString> drawingTextStyleNames();
