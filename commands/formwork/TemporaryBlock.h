#pragma once
// The working drawing's scratch block "QZTR_TEMP_BLOCK", in which a command puts together what the
// user then drags as one.
#include "db/AcDbObjectId.h"

// The block, created when the drawing has none and emptied when it has one; null when the block
// table cannot be written.
AcDbObjectId getEmptyTempBlock();
