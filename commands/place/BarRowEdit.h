#pragma once
// The live edit of an edge or free grid distribution: the distribution is highlighted with its
// side hints while its dialog is open; the dialog's requests (another position, the direction of
// the bars) are carried out and the dialog shown again. OK keeps the changes, refreshes the
// marker and label and gives the distribution its colour back; Cancel undoes the whole command.
#include "db/AcDbObjectId.h"

class KOBAR_ArxService;

// True on OK, false on Cancel.
bool editBorder(KOBAR_ArxService& service, AcDbObjectId edgeId);
bool editRaster(KOBAR_ArxService& service, AcDbObjectId gridId);
