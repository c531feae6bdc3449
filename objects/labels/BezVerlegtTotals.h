#pragma once
// What the uses of a shape count towards its pieces: free and linked labels by their own totals,
// placements only where their marker carries a label.
#include "db/AcDbObjectId.h"
#include "rx/AcArray.h"

// Appends the total of each label that opens and states one above 0.
void appendLabelTotals(const AcDbObjectIdArray& labelIds, AcArray<int>& pieces);
// The marker has a label.
bool isLabelledMark(AcDbObjectId markId);
