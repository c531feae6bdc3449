#include "CuttingListPdf.h"

#include "CuttingListLayout.h"
#include "ListPdfPen.h"

#include "NumberText.h"

#include "pdf/PdfDocument.h"

#include <vector>

namespace {

constexpr double kLeft = 15.0;
constexpr double kRight = 204.0;

void paint(const ListPdfPen& pen)
{
    pen.document().paintPath(PdfDocument::kStroke);
}

void startCuttingListPage(const ListPdfPen& pen)
{
    PdfDocument& document = pen.document();
    addListPage(document);
    pen.strokeWidth(0.5);
    document.paintRectangle(kLeft, 256, kRight - kLeft, 10, PdfDocument::kStroke);
    document.paintRectangle(kLeft, kCuttingBodyTop, kRight - kLeft, 53, PdfDocument::kStroke);
    pen.line(kLeft, 221, kRight, 221);
    pen.line(130, kCuttingBodyTop, 130, 256);
    pen.line(93, kCuttingBodyTop, 93, 221);
    paint(pen);

    // The sketch: a sheet with the piece cut from its corner.
    pen.strokeWidth(0.25);
    document.paintRectangle(50, 225, 55, 22, PdfDocument::kStroke);
    pen.line(50, 232, 85, 232);
    pen.line(85, 225, 85, 247);
    pen.line(kLeft, 212, 93, 212);
    pen.line(130, 212, kRight, 212);
    for (double x : {27.0, 49.0, 71.0, 167.0})
        pen.line(x, kCuttingBodyTop, x, 212);
    paint(pen);

    CString list = pen.word(L"Schnittliste");
    CString meshes = pen.word(L"Matten");
    pen.font(5, true);
    pen.centred(109.5, 258.5, spaceOutText(list) + L"  -  " + spaceOutText(meshes));

    const CString rest = pen.word(L"Rest");
    pen.font(3);
    pen.centred(77.5, 248.5, pen.word(L"Länge") + L" L");
    const CString width = pen.word(L"Breite") + L" B";
    document.placeRotatedText(toCodePage1250(width), 90, 48.5, 236 - pen.width(width) / 2.0, 0, 0);
    pen.centred(67.5, 238, pen.word(L"Position"));
    pen.centred(67.5, 227, L"B - " + rest);
    pen.centred(95, 234.5, L"L - " + rest);
    pen.centred(167, 241, L"L / B > x");
    pen.centred(167, 237, pen.word(L"bedeutet"));
    pen.centred(167, 233, pen.word(L"Rest geht an") + L"  M x");

    pen.font(4);
    pen.centred(54, 214.5, pen.word(L"Matte"));
    pen.centred(167, 214.5, pen.word(L"Reste"));

    pen.font(3.5);
    pen.centred(21, 206, pen.word(L"Nr."));
    pen.centred(38, 206, pen.word(L"Type"));
    pen.centred(60, 206, L"L / B");
    pen.centred(82, 206, pen.word(L"von"));
    pen.centred(148.5, 206, L"L - " + rest);
    pen.centred(185.5, 206, L"B - " + rest);
    pen.centred(104, 210, pen.word(L"Schneiden"));
    pen.centred(122.5, 210, pen.word(L"Pos."));
}

void drawCuttingGrid(const ListPdfPen& pen, double bottom)
{
    pen.strokeWidth(0.5);
    for (double x : {kLeft, 93.0, 130.0, kRight})
        pen.line(x, kCuttingBodyTop, x, bottom);
    pen.line(kLeft, bottom, kRight, bottom);
    paint(pen);
    pen.strokeWidth(0.25);
    for (double x : {27.0, 49.0, 71.0, 167.0})
        pen.line(x, kCuttingBodyTop, x, bottom);
    paint(pen);
}

// A cut size in the row's font, or in the smaller one when it needs no cut.
void placeCutSize(const ListPdfPen& pen, const CutSizeCell& cell, double x, double y, bool rightAligned)
{
    pen.font(cell.uncut ? 2.5 : 3.5);
    rightAligned ? pen.rightAligned(x, y, cell.text) : pen.text(x, y, cell.text);
}

void drawSheetRow(const ListPdfPen& pen, const PlannedSheet& sheet, int positionNumber, double y,
                  const CString& stockWord)
{
    const SheetCut& cut = sheet.cut;
    pen.font(3.5);
    pen.centred(21, y, L"M" + intToString(sheet.sheet));
    pen.centred(38, y, sheet.type->name());
    pen.centred(122.5, y, intToString(positionNumber));
    pen.centred(82, y, sourceCell(cut, stockWord));
    pen.centred(60, y, sizeText(cut.sourceLength, cut.sourceWidth));
    pen.centred(104, y, L"/");
    pen.centred(148.5, y, remnantCell(sheet.type->remnantOf(sheet.sheet, MeshRemnant::Kind::Length)));
    pen.centred(185.5, y, remnantCell(sheet.type->remnantOf(sheet.sheet, MeshRemnant::Kind::Width)));
    placeCutSize(pen, cutLengthCell(cut), 103, y, true);
    placeCutSize(pen, cutWidthCell(cut), 105, y, false);
}

} // namespace

void writeCuttingList(const ListPdfPen& pen, std::span<const MeshPosition> positions, const MeshCuttingPlan& plan,
                      int& pageCount)
{
    std::vector<int> sheetsPerPosition;
    sheetsPerPosition.reserve(positions.size());
    for (const MeshPosition& position : positions)
        sheetsPerPosition.push_back(position.pieces);
    const CString stockWord = pen.word(L"Lager");
    // The plan is complete before the first page: each row shows at once which later sheet used
    // the remnants it left.
    for (const CuttingListPage& page : layoutCuttingList(sheetsPerPosition)) {
        startCuttingListPage(pen);
        ++pageCount;
        for (const CuttingListPage::Row& row : page.rows) {
            const PlannedSheet& sheet = plan.sheets[row.sheet];
            drawSheetRow(pen, sheet, positions[sheet.position].number, cuttingRowBaseline(row.row), stockWord);
        }
        pen.strokeWidth(0.25);
        for (double y : page.separators)
            pen.line(kLeft, y, kRight, y);
        paint(pen);
        drawCuttingGrid(pen, page.gridBottom);
        pen.document().finishPage();
    }
}
