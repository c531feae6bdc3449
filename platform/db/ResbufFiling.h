#pragma once
// Result-buffer chains in a filer, for xrecords and xdata: a count, then each item's restype and
// value. Entity names are filed as ids (330-339 soft pointer, 340-349 hard pointer, 350-359 soft
// ownership, 360-369 hard ownership, others soft pointer), so they save as handles and translate
// when cloned.
#include "rx/Acad.h"

class AcDbDwgFiler;
struct resbuf;

void writeResbufChain(AcDbDwgFiler* filer, const resbuf* chain);
// A new chain (nullptr for an empty one). A restype that carries no value kind sets the filer's
// status to eInvalidResBuf; the items read so far are released then.
resbuf* readResbufChain(AcDbDwgFiler* filer);
