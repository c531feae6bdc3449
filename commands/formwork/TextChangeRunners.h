#pragma once
// The text change dialog over the host's window for one object's text or a plain string.
#include "db/AcDbObjectId.h"
#include "mfc/CString.h"

class KOBAR_ArxService;

// The point's name, changed on OK; nothing when the point does not open.
void editCoordPointName(KOBAR_ArxService& service, AcDbObjectId pointId);
// The list's title, changed on OK; nothing when the list does not open.
void editCoordListText(KOBAR_ArxService& service, AcDbObjectId listId);
// The height point's label, changed on OK; nothing when the point does not open.
void editHpointText(KOBAR_ArxService& service, AcDbObjectId pointId);
// True with the edited text on OK; Cancel leaves the text as it was.
bool editTextInDialog(KOBAR_ArxService& service, CString& text);
