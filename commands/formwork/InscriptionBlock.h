#pragma once
// An inscription: the rows of the last inscription text as host texts tagged "QZTR_Itext", put
// together in the scratch block so that the user drags them as one, then exploded into the drawing.
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"
#include "mfc/CString.h"

#include <vector>

class KOBAR_ArxService;

// The rows of a text split at its line feeds; a carriage return before a line feed goes with it,
// every other character stays. Empty rows are kept: they leave a gap.
std::vector<CString> inscriptionRows(const CString& text);

// Fills the block with the rows of the settings' last text, one text a row downwards from its
// origin, sized for the drawing's scale and unit. False when the block cannot be written.
bool buildItextBlock(KOBAR_ArxService& service, AcDbObjectId blockId);

// Places the block's texts at the point, turned by the angle, in the space the user works in and
// in the active drawing space; the block goes.
void insertItextBlock(KOBAR_ArxService& service, AcDbObjectId blockId, const AcGePoint3d& point, double angle);
