#pragma once
// Whether the edge bars of the selected edge or grid distributions stand in by half a bar
// diameter: the first keyword sets it, the second or Enter clears it.
#include "BarRow.h"

#include <initializer_list>
#include <memory>

class KOBAR_ArxService;

// Asks, lets the user select distributions of the DXF names, and sets or clears the indent of
// each that opens as its kind; their markers and labels follow.
void setIndentedEdgeBars(KOBAR_ArxService& service, std::initializer_list<const wchar_t*> dxfNames,
                         std::unique_ptr<BarRow> (*open)(AcDbObjectId, AcDb::OpenMode));
