#pragma once
// The system layer of number 1 (definition points): only STRETCH shows it; outside STRETCH it is
// thawed and off, from the command that makes it on.
#include "db/AcDbObjectId.h"

class AcDbObject;

inline constexpr int kHiddenLayer = 1;

// A layer record that changed: when it is the hidden layer and no STRETCH runs, it is thawed and
// turned off again (a thawed layer regenerates the drawing).
void guardHiddenLayer(const AcDbObject* object);
// Layers made in the running command are noted as they come; when the command ends, the hidden
// layer among them is turned off. The service makes layers on first use, on.
void noteNewLayer(AcDbObjectId layerId);
void hideNewHiddenLayer();
