#pragma once
// The PDF mesh lists of the drawing's welded meshes: the quantity list of the positions, and, when
// some sheet is cut from a larger stock sheet, the order list of the stock sheets to buy, the
// cutting list and the rest meshes left over; the header block and page number on every page. The
// drawing is only read.
#include "MeshCuttingPlan.h"

#include "mfc/CString.h"

#include <optional>
#include <vector>

class KOBAR_ArxService;

// Into the drawing's folder, named after the drawing (ExportFileName.h). True only when the file
// was written completely; a file of the same name is replaced only then. Sets lastExportPath once
// the file is started.
bool exportMeshListsPdf(KOBAR_ArxService& service);
// The same into the file given (a Windows or Linux path).
bool writeMeshListsPdf(KOBAR_ArxService& service, const CString& path);

// The positions of the drawing's mesh container in list order, each with the pieces of all its
// sheets and the sizes of its first; meshes that cannot be opened are left out. Nothing when the
// container cannot be read.
std::optional<std::vector<MeshPosition>> collectMeshPositions(KOBAR_ArxService& service);
