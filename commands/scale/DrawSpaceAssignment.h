#pragma once
// Objects of every scaled kind and the drawing spaces: taking over a space's scale and unit,
// moving selected objects into and out of a space, and giving a selection a new scale. What hangs
// on a changed object (segment labels, shape labels, markers, lists) is drawn again.
#include "db/AcDbObjectId.h"

// The object takes the scale and unit of the drawing space it names (its own classes also the
// rotation, or the drawing's settings without a space).
void applyDrawSpaceData(AcDbObjectId id);
// Every member of the space takes its values; the members' dependents draw again.
void applyDrawSpaceToMembers(AcDbObjectId drawSpaceId);

// The objects that hang on the listed ones (never one of the listed themselves unless it hangs on
// another), and drawing them again.
AcDbObjectIdArray collectDependents(const AcDbObjectIdArray& ids);
void refreshDependents(const AcDbObjectIdArray& ids);

// The user selects objects and each gets the scale; false when nothing was selected.
bool assignScaleToSelection(int scale);

// Takes the object out of the space's list, whether or not it names that space; true when it does.
bool removeMemberFromDrawSpace(AcDbObjectId id, AcDbObjectId drawSpaceId);
// The space's members (with what hangs on them) are highlighted while the user selects objects
// that join or leave it; false when nothing was selected.
bool addSelectionToDrawSpace(AcDbObjectId drawSpaceId);
bool removeSelectionFromDrawSpace(AcDbObjectId drawSpaceId);

// Highlights the listed entities and their dependents, which are appended to the list.
void highlightWithDependents(AcDbObjectIdArray& ids);
void unhighlightAll(const AcDbObjectIdArray& ids);
