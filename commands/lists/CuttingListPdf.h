#pragma once
// The cutting list of the mesh lists: one row for every single sheet, in list order, saying what it
// is cut from (a stock sheet or an earlier sheet's remnant), how it is cut and which remnants it
// leaves and for which later sheet; an explanatory sketch in the header of every page.
#include "MeshCuttingPlan.h"

#include <span>

class ListPdfPen;

// The plan of these positions; every page it adds is counted in pageCount.
void writeCuttingList(const ListPdfPen& pen, std::span<const MeshPosition> positions, const MeshCuttingPlan& plan,
                      int& pageCount);
