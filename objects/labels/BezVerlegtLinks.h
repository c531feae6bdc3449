#pragma once
// The links of placed-bar labels that the module's drawing passes keep right: the shapes' link
// reactors list their free and linked labels, a label lists its labelled object first, and a
// command's changed labels bring the shape labels up to date.
#include "db/AcDbObjectId.h"

class KOBAR_ArxService;

// The link reactor of a bar shape or special shape; null for anything else.
AcDbObjectId shapeLinkReactorId(AcDbObjectId shapeId);
// Lists the free or linked label in the link reactor of the object it labels; true when it was
// not listed before.
bool addBezVerlegtToReact(AcDbObjectId labelId);

// The label list of a shape's link reactor (a QZTRPosHerausReact or QZTRDivHerausReact): entries
// that are no label leave it, every label lies in the plane and names the shape as its first
// marker id. Answers the corrections made.
int repairListedLabels(AcDbObjectId shapeId, AcDbObjectId reactorId);
// Every label of the drawing: markers name their label and carry the base point of a dash or
// spider label; free and linked labels are listed by their shape. Answers the corrections made.
int relinkLabels();

// At the end of a command: the labels it changed drop counts a shape of variable lengths must not
// count twice, and the shape labels of their shapes draw again.
void updateChangedLabels(KOBAR_ArxService& service);
