#pragma once
// The symbol blocks the formwork annotations are drawn with, shipped as template drawings in the
// application's Template folder and brought into a drawing the first time it needs them.
#include "db/AcDbObjectId.h"

class KOBAR_ArxService;

// The block "QZTR_" + name of the working drawing, read from the template drawing of that name
// when the drawing has none; null, after a message, when that fails.
AcDbObjectId getTemplateBlock(KOBAR_ArxService& service, const wchar_t* name);
