#pragma once
// The lists the user picks on the command line.
#include "db/AcDbObjectId.h"

class AcRxClass;
class KOBAR_ArxService;

// Asks with the prompt (7, number) until an entity of the class is picked: a pick that hits
// nothing or another object says so (note (7, wrongClassNote)) and asks again. Null when the
// user ends the pick or the picked object cannot be read.
AcDbObjectId pickEntityOfClass(KOBAR_ArxService& service, int promptNumber, AcRxClass* wanted, int wrongClassNote);
// The bar list whose number range a command works on.
AcDbObjectId pickBarList(KOBAR_ArxService& service);
