#include "MarkLabel.h"

bool labelOrthoMode(const AcDbEntity*)
{
    return false;
}

void checkCombOrLineLabel(QZTRMark&, bool, LabelPlacement) {}
