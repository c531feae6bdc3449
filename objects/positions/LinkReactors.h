#pragma once
// The link reactors of shapes: one object per shape, kept in the shape's extension dictionary
// under its class name and attached to the shape as a persistent reactor.
#include "db/AcDbObjectId.h"

class AcDbObject;
class AcRxClass;

// Attaches a new reactor object of the class to the shape (open for write); false when the shape
// has one already or the extension dictionary cannot be opened.
bool addNewLinkReactor(AcDbObject* shape, const AcRxClass* reactorClass);
// The shape's first persistent reactor of the class that is not erased; null when there is none.
AcDbObjectId getLinkReactorId(const AcDbObject* shape, const AcRxClass* reactorClass);
// The same for a shape given by id; null also when it cannot be opened.
AcDbObjectId getLinkReactorId(AcDbObjectId shapeId, const AcRxClass* reactorClass);
// Gives a shape (open for write) that is not linked to a reactor of the class its reactor again:
// the one its extension dictionary keeps, with the lists it has, or else a new one. True when it
// linked one.
bool restoreLinkReactor(AcDbObject* shape, const AcRxClass* reactorClass);

// The same for bar shapes: false for any other object.
bool addNewPosHerausReact(AcDbObject* object);
AcDbObjectId getPosHerausReactId(const AcDbObject* object);
