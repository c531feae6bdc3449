#pragma once
// Program dimension styles: the host dimension styles whose extension dictionary holds the record
// "QZTR_Bemlin". How they are listed, made, given their first values and made current.
#include "db/AcDbObjectId.h"
#include "mfc/CString.h"

class KOBAR_ArxService;

// Every dimension style of the working drawing, in table order.
AcDbObjectIdArray getAllDimStyleIds();
// The program styles among them, in table order.
AcDbObjectIdArray getProgramDimStyleIds();

enum class DimStyleCreation { kCreated = 0, kNoTable = 1, kNameTaken = 2, kNameRefused = 3 };
// A new style of that name with the host's default values.
DimStyleCreation createDimStyle(const CString& name, AcDbObjectId& styleId);

// The name that stands for the template's style among the bases of a new style.
CString baseStyleLabel(KOBAR_ArxService& service);
// Gives the new style its values and its record: those of the drawing's style of that name, or,
// for the base style label, those of the template drawing's style with the installation's
// defaults. False when the base or the template cannot be read; the new style is then as it was.
bool initNewDimStyle(KOBAR_ArxService& service, AcDbObjectId styleId, const CString& baseName);

// Makes the style the drawing's current one, as the user would on the command line.
void applyDimStyle(AcDbObjectId styleId);
