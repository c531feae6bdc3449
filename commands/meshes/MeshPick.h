#pragma once
// The pick loop of the mesh commands and the marker dialog: one entity of a class, asked for again
// after a pick that hit nothing or hit an entity of another class.
#include "db/AcDbObjectId.h"
#include "mfc/CString.h"

class AcRxClass;
class KOBAR_ArxService;

// The picked entity of the class (or a class derived from it). A miss prints (6, 1) and a pick of
// another class prints wrongClassNote, and both ask again; Escape, Enter, an error or an entity
// that cannot be opened end the loop with the null id.
AcDbObjectId pickEntityOfClass(KOBAR_ArxService& service, int prompt, AcRxClass* wanted, const CString& wrongClassNote);
