#pragma once
// The pages of the cutting list: which row of which page each sheet takes, the thin line under
// each position and how far down each page's grid reaches; and the texts of a sheet's cells.
#include "MeshCuttingPlan.h"

#include "mfc/CString.h"

#include <span>
#include <vector>

inline constexpr int kCuttingRowsPerPage = 48;

// The top of the body, under the header box (mm from the page's foot).
inline constexpr double kCuttingBodyTop = 203.0;
// The baseline of row 1 to 48.
double cuttingRowBaseline(int row);

struct CuttingListPage {
    struct Row {
        // Index into the plan's sheets.
        size_t sheet = 0;
        int row = 0;
    };
    std::vector<Row> rows;
    // The heights of the thin lines that close a position; an empty row follows each.
    std::vector<double> separators;
    // The body grid reaches down to here, where a thick line closes it.
    double gridBottom = 0.0;
};

// The pages for positions of these numbers of sheets, in order; a position without sheets takes
// no row. No page is left open: the list ends on the page of its last row.
std::vector<CuttingListPage> layoutCuttingList(std::span<const int> sheetsPerPosition);

// A cut size: the size that needs no cut stands in parentheses, in the smaller font.
struct CutSizeCell {
    CString text;
    bool uncut = false;
};
CutSizeCell cutLengthCell(const SheetCut& cut);
CutSizeCell cutWidthCell(const SheetCut& cut);
// Where the sheet comes from: "M1 / L", "M4 / B", or the word for stock.
CString sourceCell(const SheetCut& cut, const CString& stockWord);
// "600 / 245"
CString sizeText(int length, int width);
// A remnant the sheet left: its size, and " > " with the sheet cut from it once one was; "-" for none.
CString remnantCell(const MeshRemnant* remnant);
