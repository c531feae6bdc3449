#pragma once
// What every new list takes from the system: the list layer for the list itself, the layers of
// its table's frame, horizontal and vertical lines, title and texts, and the title and text styles.
#include "db/AcDbObjectId.h"

class AcDbEntity;
class KOBAR_ArxService;

struct ListTableSymbols {
    AcDbHardPointerId& frame;
    AcDbHardPointerId& horizontal;
    AcDbHardPointerId& vertical;
    AcDbHardPointerId& title;
    AcDbHardPointerId& text;
    AcDbHardPointerId& titleStyle;
    AcDbHardPointerId& textStyle;
};

// The list open for write.
void takeListTableSymbols(KOBAR_ArxService& service, AcDbEntity& list, const ListTableSymbols& symbols);
