#pragma once
// Extended data: a chain of groups, each a 1001 item naming a registered application followed by
// that application's items (group codes 1000 to 1071).
#include "rx/Acad.h"
#include "rx/Adesk.h"

class AcDbDatabase;
struct resbuf;

// A copy of the group of one application (nullptr: of all), nullptr when there is none.
resbuf* xdataOfApplication(const resbuf* xdata, const ACHAR* regappName);
// The xdata after applying the groups of input: each replaces the group of its application, a
// group of the 1001 item alone removes it. eInvalidInput when input does not start with 1001, has
// an item outside the xdata group codes, or names an application that the database's regapp
// table does not hold.
Acad::ErrorStatus mergeXData(const resbuf* xdata, const resbuf* input, AcDbDatabase* database, resbuf*& merged);
