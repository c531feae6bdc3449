#pragma once
// The coordinate lists of the working drawing that show a group of points.
#include "db/AcDbObjectId.h"
#include "rx/Adesk.h"

// Every list whose number is the group's, found by the lists' class (the cost is the number of
// lists, not the size of the drawing); lists that cannot be opened are left out.
AcDbObjectIdArray getCoordPointLists(Adesk::UInt16 number);
