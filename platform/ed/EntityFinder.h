#pragma once
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"

#include <functional>
#include <string>

class AcRxClass;

// Finds the entities of the working database that a selection means: under a pick point, in or
// across a window, all of them, the last one, one by handle. Picks and windows see what is shown:
// the current space's visible entities on layers that are on and thawed. The user's "all" and
// "previous" take the current space's (model space, or the current layout's paper space) visible
// entities but those on frozen layers: an entity the drawing hides is never the user's to take.
// all() takes every entity of model space and of every layout, hidden or not, as a program's scan
// of the drawing does. Points are world coordinates. Picks and windows ask the database's index of
// extents for the entities near them and draw only those; a pick and a crossing window draw each
// for their area alone (pickArea), which a long table answers with the rows there.
namespace EntityFinder {

// Nearest first; of two as near, the one drawn later (on top) first.
AcDbObjectIdArray pickAt(const AcGePoint3d& point, double aperture);
AcDbObjectIdArray window(const AcGePoint3d& corner1, const AcGePoint3d& corner2, bool crossing);
AcDbObjectIdArray all();
AcDbObjectIdArray allInCurrentSpace();
// Of the entities, those that still lie in the current space and that "all" would take, in their
// order.
AcDbObjectIdArray selectableInCurrentSpace(const AcDbObjectIdArray& ids);
// What all() takes of the classes accepted, found through the drawing's index of classes: it
// costs what it finds. In the order of all(), but for entities of one space by handle.
AcDbObjectIdArray allOfClasses(const std::function<bool(const AcRxClass*)>& acceptsClass);
// The shown entity of the current space appended last; null when there is none. Nothing is drawn.
AcDbObjectId last();
// An entity of the working database by its handle text; null when the handle names none.
AcDbObjectId byHandle(const std::wstring& handleText);
// The aperture in drawing units (PICKBOX).
double aperture();
// Learns where the entities of the current space lie, as the host does when it shows a drawing it
// opened: the first click costs what any other does.
void measureCurrentSpace();

} // namespace EntityFinder
