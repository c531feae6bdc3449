#pragma once
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"

#include <optional>
#include <string>

// The script forms of picking and selecting. An entity pick: "pick x,y" or just "x,y" (what the
// aperture hits there), "handle 2A", "last". An answer at "Select objects:": any pick, or
// "window x1,y1 x2,y2", "crossing x1,y1 x2,y2", "handles 2A 2B ...", "all", "previous". Points are
// user coordinates.

struct PickAnswer {
    AcDbObjectId entity; // null when the pick hit nothing
    AcGePoint3d point;   // user coordinates: where it was picked, or a point of the entity
};
// Nothing when the answer is no pick at all.
std::optional<PickAnswer> readPick(const std::wstring& answer);
// Nothing when the answer is no selection at all; else what it takes (maybe nothing).
std::optional<AcDbObjectIdArray> readSelection(const std::wstring& answer);
// What a selection for editing tells of the entities it left out for lying on a locked layer:
// "1 was on a locked layer.", "2 were on a locked layer.".
std::wstring lockedLayerNote(int locked);
