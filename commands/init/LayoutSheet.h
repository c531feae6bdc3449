#pragma once
// The sheet definition of the current layout and the paper it is plotted on.
#include "db/AcDbObjectId.h"
#include "mfc/CString.h"

class KOBAR_ArxService;

// The first sheet of the drawing, in selection order, that lies in the active layout's paper
// space; null when the layout has none.
AcDbObjectId findCurrentLayoutSheet();

// The paper of the application's paper list that holds a size (millimetres): its name (empty
// without a paper list), its size and whether it holds the size turned.
struct ListedPaper {
    CString name;
    double width = 0.0;
    double height = 0.0;
    bool turned = false;
};
// The size is taken in tenths of a millimetre, as the paper list keeps it.
ListedPaper closestListedPaper(KOBAR_ArxService& service, double width, double height);
