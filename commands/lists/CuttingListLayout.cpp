#include "CuttingListLayout.h"

#include "NumberText.h"

namespace {

constexpr double kRowHeight = 4.0;
// The baseline lies above the row's lower line.
constexpr double kBaselineAboveLine = 1.5;

// The line under row q - 1, above the next free row q.
double lineAbove(int row)
{
    return kCuttingBodyTop - kRowHeight * row;
}

} // namespace

double cuttingRowBaseline(int row)
{
    return lineAbove(row) - kBaselineAboveLine;
}

std::vector<CuttingListPage> layoutCuttingList(std::span<const int> sheetsPerPosition)
{
    constexpr int kFullPage = kCuttingRowsPerPage + 1;
    std::vector<CuttingListPage> pages;
    // The next free row of the page; 1 while no page is open.
    int row = 1;
    size_t sheet = 0;
    for (const int sheets : sheetsPerPosition) {
        for (int piece = 0; piece < sheets; ++piece) {
            if (row == 1)
                pages.emplace_back();
            pages.back().rows.push_back({sheet++, row++});
            if (row == kFullPage) {
                pages.back().gridBottom = lineAbove(kFullPage);
                row = 1;
            }
        }
        if (sheets > 0 && row > 1) {
            pages.back().separators.push_back(lineAbove(row++));
            if (row == kFullPage) {
                pages.back().gridBottom = lineAbove(kCuttingRowsPerPage);
                row = 1;
            }
        }
    }
    if (row > 1)
        pages.back().gridBottom = lineAbove(row - 1);
    return pages;
}

CutSizeCell cutLengthCell(const SheetCut& cut)
{
    const bool uncut = cut.sourceLength == cut.length;
    return {uncut ? L"(" + intToString(cut.length) + L")" : intToString(cut.length), uncut};
}

CutSizeCell cutWidthCell(const SheetCut& cut)
{
    const bool uncut = cut.sourceWidth == cut.width;
    return {uncut ? L"(" + intToString(cut.width) + L")" : intToString(cut.width), uncut};
}

CString sourceCell(const SheetCut& cut, const CString& stockWord)
{
    if (cut.remnant == nullptr)
        return stockWord;
    return L"M" + intToString(cut.remnant->sourceSheet) +
           (cut.remnant->kind == MeshRemnant::Kind::Length ? L" / L" : L" / B");
}

CString sizeText(int length, int width)
{
    return intToString(length) + L" / " + intToString(width);
}

CString remnantCell(const MeshRemnant* remnant)
{
    if (remnant == nullptr)
        return L"-";
    CString text = sizeText(remnant->length, remnant->width);
    if (remnant->userSheet != 0)
        text += L" > " + intToString(remnant->userSheet);
    return text;
}
