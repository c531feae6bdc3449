/*
 * Lays out the schedule in page millimetres and writes it as one PDF. writeBendingSchedulePdf
 * collects the positions, then draws the row pages, the diameter table, the group table and the
 * data block in that order. ScheduleState runs through these steps: the rows fill the total weight
 * and the table's bottom, the diameter table fills the group weights. Each block finishes its
 * page, and the next one reopens that page or adds another. The page frames come last, when the
 * number of pages is final.
 */
#include "BendingSchedulePdf.h"

#include "BarShapeSketch.h"
#include "DeltaAppendixPdf.h"
#include "ExportFileName.h"
#include "ListModuleState.h"
#include "ListPdfPen.h"
#include "PdfPageFrame.h"

#include "KOBAR_Diameters.h"
#include "KOBAR_SteelBars.h"
#include "QZTRStabListe.h"
#include "ScheduleRows.h"

#include "KOBAR_ArxService.h"
#include "NumberText.h"

#include "db/AcDbObjectPointer.h"
#include "pdf/PdfDocument.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

// Fifteen rows of 15 mm below kTableTop end at 241 - 225 = 16, which leaves 10 mm down to y = 6
// for the band with the carry-over or total. A change to one of these values also affects that
// band and the baseline in drawRow.
constexpr int kRowsPerPage = 15;
constexpr double kRowHeight = 15.0;
constexpr double kTableTop = 241.0;
constexpr double kSketchLeft = 80.0;
constexpr double kNewPageTop = 261.0;
constexpr double kDataBlockNewPageTop = 266.0;
constexpr const wchar_t* kScheduleWord = L"Biegeliste";

// What one block leaves for the next. pageCount is also the number of the last page, the one that
// continueOn reopens.
struct ScheduleState {
    int pageCount = 0;
    double totalWeight = 0.0;
    // Rows on the last schedule page, and the bottom of its table.
    int lastRows = 0;
    double tableBottom = kTableTop;
    std::array<double, kWeightGroups> groupWeights{};
};

CString weightText(double kilograms)
{
    return twoDecimals(kilograms);
}

// The title band of the first page, or the weight carried over on every later one.
void drawBands(const ListPdfPen& pen, bool firstPage, double carried)
{
    pen.strokeWidth(0.5);
    // The path passes (15, 256) twice, so one stroke draws both the title band (y 256 to 266) and
    // the frame of the column headers (241 to 256).
    pen.path({{15, 256}, {15, 266}, {204, 266}, {204, 256}, {15, 256}, {15, 241}, {204, 241}, {204, 256}},
             PdfDocument::kStroke);
    if (firstPage) {
        CString schedule = pen.word(kScheduleWord);
        CString bars = pen.word(L"Stabstahl");
        pen.font(5, true);
        pen.centred(109.5, 258.5, spaceOutText(schedule) + L"  -  " + spaceOutText(bars));
    } else {
        pen.strokeWidth(0.2);
        pen.line(182, 256, 182, 266);
        pen.font(4);
        pen.rightAligned(180, 259, pen.word(L"Übertrag"));
        pen.rightAligned(201, 259, weightText(carried));
    }
    pen.closeOpenPath();
}

void drawColumnHeaders(const ListPdfPen& pen)
{
    constexpr double kFirstLine = 249.5;
    constexpr double kSecondLine = 244.5;
    pen.font(4);
    pen.centred(22.5, 247, pen.word(L"Pos."));
    pen.centred(37.5, 247, pen.word(L"Stk."));
    pen.diameterSign(52.5 - pen.diameterSignWidth(4) / 2.0, kFirstLine, 4);
    pen.font(4);
    pen.centred(52.5, kSecondLine, L"[mm]");
    pen.centred(70, kFirstLine, pen.word(L"Länge"));
    pen.centred(70, kSecondLine, L"[m]");
    pen.centred(120, kFirstLine, pen.word(L"Bemaßte") + L" " + pen.word(L"Biegeform"));
    pen.centred(120, kSecondLine, pen.word(L"unmaßstäblich") + L" [cm]");
    CString metre = pen.word(L"Lfm");
    metre.MakeLower();
    pen.centred(171, kFirstLine, pen.word(L"Summe"));
    pen.centred(171, kSecondLine, L"[" + metre + L"]");
    pen.centred(193, kFirstLine, pen.word(L"Gewicht"));
    pen.centred(193, kSecondLine, L"[kg]");
}

// Draws one row of the page and adds its length to diameters and its weight to state, on which the
// later tables rely. Row 0 has its cell from 241 down to 226 and its baseline at 232; row 14 ends
// at 16 with its baseline at 22.
void drawRow(const ListPdfPen& pen, int row, int number, AcDbObjectId id, KOBAR_Diameters& diameters,
             ScheduleState& state)
{
    const double baseline = 232.0 - kRowHeight * row;
    pen.font(4);
    pen.rightAligned(25, baseline, intToString(number));
    const SchedulePosition position = readSchedulePosition(id);
    pen.closeOpenPath();
    pen.strokeWidth(0.25);
    // The sketch wants the cell's lower edge, hence row + 1. It also adds shapes with variable
    // lengths to the shared list from which the appendix is drawn.
    drawBarShapeSketch(pen.service(), kSketchLeft, kTableTop - kRowHeight * (row + 1), id, pen.document(),
                       deltaPositionIds());
    pen.closeOpenPath();
    // The sketch leaves its own font behind, so the row's remaining texts need theirs set again.
    pen.font(4);
    const ScheduleRowTexts texts = scheduleRowTexts(position, diameters.getWeightPerMetre(position.diameter));
    pen.rightAligned(42, baseline, texts.pieces);
    pen.rightAligned(55, baseline, texts.diameter);
    pen.rightAligned(77, baseline, texts.length);
    pen.rightAligned(179, baseline, texts.metres);
    diameters.addLength(position.diameter, texts.printedMetres);
    pen.rightAligned(201, baseline, texts.weight);
    state.totalWeight += texts.printedWeight;
}

void drawGrid(const ListPdfPen& pen, double bottom)
{
    pen.strokeWidth(0.5);
    pen.line(15, kTableTop, 15, bottom);
    pen.line(204, kTableTop, 204, bottom);
    pen.strokeWidth(0.2);
    for (double x : {30.0, 45.0, 60.0, 80.0, 160.0, 182.0})
        pen.line(x, 256, x, bottom);
    pen.strokeWidth(0.5);
    pen.line(15, bottom, 204, bottom);
    pen.document().paintPath(PdfDocument::kStroke);
}

void drawSchedulePages(const ListPdfPen& pen, const KOBAR_SteelBars& bars, KOBAR_Diameters& diameters,
                       ScheduleState& state)
{
    PdfDocument& document = pen.document();
    const int count = bars.count();
    // The test first == 0 gives an empty list one page too, with no rows and a total of 0. With 40
    // positions first takes 0, 15 and 30; the last page has 10 rows and its table ends at 241 -
    // 150 = 91.
    for (int first = 0; first == 0 || first < count; first += kRowsPerPage) {
        addListPage(document);
        // Passed before this page's rows are added, so it equals the carry-over at the foot of the
        // page before.
        drawBands(pen, first == 0, state.totalWeight);
        drawColumnHeaders(pen);
        const int rows = std::min(kRowsPerPage, count - first);
        for (int row = 0; row < rows; ++row)
            drawRow(pen, row, bars.getNumberAt(first + row), bars.getIdAt(first + row), diameters, state);
        const double bottom = kTableTop - kRowHeight * rows;
        drawGrid(pen, bottom);
        // Thirty positions end on the second page, since 15 + 15 < 30 is false. The last page
        // shows the total directly below its last row instead of a carry-over at the foot.
        if (first + kRowsPerPage < count) {
            pen.strokeWidth(0.5);
            pen.path({{15, 16}, {15, 6}, {204, 6}, {204, 16}}, PdfDocument::kStroke);
            pen.strokeWidth(0.2);
            pen.line(182, 16, 182, 6);
            pen.font(4);
            pen.rightAligned(180, 9, pen.word(L"Übertrag"));
            pen.rightAligned(201, 9, weightText(state.totalWeight));
        } else {
            pen.strokeWidth(0.5);
            pen.path({{15, bottom}, {15, bottom - 10}, {204, bottom - 10}, {204, bottom}}, PdfDocument::kStroke);
            pen.font(5);
            pen.rightAligned(200, bottom - 7.5,
                             pen.word(L"Gesamtgewicht") + L":  " + weightText(state.totalWeight) + L" kg");
            state.lastRows = rows;
            state.tableBottom = bottom;
        }
        document.finishPage();
        ++state.pageCount;
    }
}

// A new page (counted) when needed, else the last page reopened.
void continueOn(const ListPdfPen& pen, bool newPage, ScheduleState& state)
{
    // The previous block has finished its page, so drawing in the free space below it takes a
    // reopenPage.
    if (newPage) {
        addListPage(pen.document());
        ++state.pageCount;
    } else {
        pen.document().reopenPage(state.pageCount);
        setListPageFormat(pen.document());
    }
}

// The totals per diameter; the top of the next block.
double drawDiameterTable(const ListPdfPen& pen, const KOBAR_Diameters& diameters, ScheduleState& state)
{
    std::vector<int> used;
    for (int i = 0; i < diameters.getCount(); ++i)
        if (diameters.getTotal(diameters.getDiameterAt(i)) > 0.0)
            used.push_back(diameters.getDiameterAt(i));
    const int n = static_cast<int>(used.size());
    // Below the rows come 10 mm of total box, a gap of 5, 8 mm of heading and 6 mm per diameter,
    // 6n + 23 in all. The test allows 10 mm below y = 16, so the table ends at 6 or higher. With
    // 10 rows and 10 diameters, 73 > 75 is false: t is 91 - 15 = 76 and the bottom 8. An eleventh
    // diameter makes it 79 and starts a new page.
    const bool newPage = 6 * n + 13 > (kRowsPerPage - state.lastRows) * kRowHeight;
    continueOn(pen, newPage, state);
    const double t = newPage ? kNewPageTop : state.tableBottom - 15.0;
    const double bottom = t - 8 - 6 * n;

    pen.strokeWidth(0.5);
    pen.path({{15, t}, {204, t}, {204, bottom}, {15, bottom}}, PdfDocument::kCloseAndStroke);
    pen.strokeWidth(0.2);
    pen.line(15, t - 8, 204, t - 8);
    for (double x : {62.25, 109.5, 156.75})
        pen.line(x, t, x, bottom);
    pen.document().paintPath(PdfDocument::kStroke);

    CString dim = pen.word(L"Dim");
    CString metre = pen.word(L"Lfm");
    dim.MakeUpper();
    metre.MakeUpper();
    pen.font(5);
    pen.centred(38.625, t - 6, dim);
    pen.centred(85.875, t - 6, metre);
    pen.centred(133.125, t - 6, L"KG/" + metre);
    pen.centred(180.375, t - 6, L"KG");
    pen.font(4);
    for (int k = 0; k < n; ++k) {
        const int diameter = used[static_cast<size_t>(k)];
        const double baseline = t - 8 - 6 * (k + 1) + 1.5;
        const double metres = diameters.getTotal(diameter);
        const double perMetre = diameters.getWeightPerMetre(diameter);
        // Calculated from the summed metres and rounded once per diameter, whereas the schedule's
        // total adds up row weights, so the two can differ slightly.
        const CString weight = twoDecimals(metres * perMetre);
        pen.rightAligned(40.625, baseline, intToString(diameter));
        pen.rightAligned(90.875, baseline, twoDecimals(metres));
        pen.rightAligned(138.125, baseline, doubleToString(perMetre, 3, 0));
        pen.rightAligned(185.375, baseline, weight);
        // weightGroup counts from 1, the array from 0. The groups add the weight as printed, so
        // they agree with this table's KG column.
        state.groupWeights[static_cast<size_t>(weightGroup(diameter) - 1)] += printedValue(weight);
    }
    pen.document().finishPage();
    return bottom - 5;
}

// The weights per diameter group; the top of the next block.
double drawGroupTable(const ListPdfPen& pen, double c, ScheduleState& state)
{
    // The table is 20 mm high and may reach down to y = 6, so c must be at least 26. After a
    // diameter table that ends at 8, c is 3 and a page is added.
    const bool newPage = c - 6 < 20;
    continueOn(pen, newPage, state);
    if (newPage)
        c = kNewPageTop;
    pen.strokeWidth(0.5);
    pen.path({{15, c}, {204, c}, {204, c - 20}, {15, c - 20}}, PdfDocument::kCloseAndStroke);
    pen.line(109.5, c, 109.5, c - 20);
    pen.strokeWidth(0.2);
    pen.line(15, c - 8, 204, c - 8);
    pen.line(62.25, c, 62.25, c - 20);
    pen.line(156.75, c, 156.75, c - 20);
    pen.document().paintPath(PdfDocument::kStroke);

    CString dim = pen.word(L"Dim");
    dim.MakeUpper();
    pen.font(5);
    pen.centred(38.625, c - 6, dim);
    pen.centred(133.125, c - 6, dim);
    pen.centred(85.875, c - 6, L"KG");
    pen.centred(180.375, c - 6, L"KG");
    pen.font(4);
    const auto& groups = state.groupWeights;
    // Groups 1 and 2 stand in the left half, 3 and 4 in the right, so the indices run 0, 2, 1, 3.
    // The ranges are fixed texts and have to match the grouping of weightGroup.
    pen.rightAligned(43.625, c - 12.5, L"8 - 10");
    pen.rightAligned(90.875, c - 12.5, twoDecimals(groups[0]));
    pen.rightAligned(138.125, c - 12.5, L"20 - 30");
    pen.rightAligned(185.375, c - 12.5, twoDecimals(groups[2]));
    pen.rightAligned(43.625, c - 18.5, L"12 - 16");
    pen.rightAligned(90.875, c - 18.5, twoDecimals(groups[1]));
    pen.rightAligned(138.125, c - 18.5, L"36 - 40");
    pen.rightAligned(185.375, c - 18.5, twoDecimals(groups[3]));
    pen.document().finishPage();
    return c - 20;
}

// A text setting with its "<>" replaced.
CString withValue(KOBAR_ArxService& service, const wchar_t* key, const CString& value)
{
    // Replace changes every "<>" in the setting; a text without one is printed as it stands,
    // without the value.
    CString text = service.getStrData(key, -1);
    text.Replace(L"<>", value);
    return text;
}

// The steel, concrete and cover data with the number of productions.
void drawDataBlock(const ListPdfPen& pen, double a, ScheduleState& state)
{
    KOBAR_ArxService& service = pen.service();
    const bool secondConcrete = !service.getStrData(L"listConcreteText2", -1).IsEmpty();
    const bool secondCover = !service.getStrData(L"listCoverText2", -1).IsEmpty();
    // Three lines of 7 mm are counted for steel, concrete and cover, one more for each second
    // text, and 5 mm extra. With both second texts that makes 40, so a must be at least 46 and the
    // lowest baseline, a - 38, stays at 8 or above.
    const double needed = 7 * (3 + (secondConcrete ? 1 : 0) + (secondCover ? 1 : 0)) + 5;
    const bool newPage = a - 6 < needed;
    continueOn(pen, newPage, state);
    if (newPage)
        a = kDataBlockNewPageTop;

    const double y0 = a - 10;
    const double coverLine = y0 - (secondConcrete ? 21 : 14);
    const bool concrete = service.getIntData(L"exportConcreteData") != 0;
    const CString steel = pen.word(L"Stahlgruppe") + L" :";
    const CString concreteLabel = pen.word(L"Betonsorte") + L" :";
    const CString coverLabel = pen.word(L"Betondeckung") + L" :";
    pen.font(5);
    // The widths depend on the font, so it is set before the labels are measured. The labels start
    // at 15, so 19 leaves 4 mm between the widest one and the values.
    const double values = 19 + std::max({pen.width(steel), pen.width(concreteLabel), pen.width(coverLabel)});
    pen.text(15, y0, steel);
    pen.text(values, y0,
             withValue(service, L"listSteelText",
                       service.getStrData(L"symbolSteel", -1) + L" " + service.getStrData(L"dwgSteel", -1)));
    if (concrete) {
        const CString concreteValue =
            service.getStrData(L"symbolConcrete", -1) + L" " + service.getStrData(L"dwgConcrete", -1);
        const CString cover = doubleToString(service.getIntData(L"dwgCover") / 10.0, 1, 0) + L" cm";
        pen.text(15, y0 - 7, concreteLabel);
        pen.text(values, y0 - 7, withValue(service, L"listConcreteText1", concreteValue));
        if (secondConcrete)
            pen.text(values, y0 - 14, withValue(service, L"listConcreteText2", concreteValue));
        pen.text(15, coverLine, coverLabel);
        pen.text(values, coverLine, withValue(service, L"listCoverText1", cover));
        if (secondCover)
            pen.text(values, coverLine - 7, withValue(service, L"listCoverText2", cover));
    }

    const int productions = service.getIntData(L"numberProduction");
    pen.rightAligned(204, y0,
                     pen.word(L"Anzahl") + L" " + pen.word(L"Ausführungen") + L":  " + intToString(productions));
    // With 3 productions and 120.50 kg the line reads (3 * 120.50) = 361.50 kg; for a single one
    // the schedule's own total is enough.
    if (productions > 1)
        pen.rightAligned(204, y0 - 7,
                         pen.word(L"Gesamtgewicht") + L" (" + intToString(productions) + L" * " +
                             twoDecimals(state.totalWeight) + L") = " + twoDecimals(productions * state.totalWeight) +
                             L" kg");
    pen.closeOpenPath();
    pen.document().finishPage();
}

// The number range of the bar list; 0 and 0 (every position) for anything that is no bar list.
void barListRange(AcDbObjectId barListId, int& first, int& last)
{
    // The bounds are written only when the object opens as a bar list, so callers must set both to
    // 0 first.
    AcDbObjectPointer<QZTRStabListe> list(barListId, AcDb::kForRead);
    if (list.openStatus() != Acad::eOk)
        return;
    first = list->startNumber();
    last = list->endNumber();
}

} // namespace

// The range read here serves the file name; writeBendingSchedulePdf reads it again for the
// positions. Without a path nothing is started and lastExportPath keeps its value.
bool exportBendingSchedulePdf(KOBAR_ArxService& service, AcDbObjectId barListId)
{
    int first = 0;
    int last = 0;
    barListRange(barListId, first, last);
    const std::optional<CString> path = exportFilePath(service, kScheduleWord, first, last, L".pdf");
    return path && writeBendingSchedulePdf(service, barListId, *path);
}

bool writeBendingSchedulePdf(KOBAR_ArxService& service, AcDbObjectId barListId, const CString& path)
{
    // The messages name the file, the failure's too.
    lastExportPath() = path;
    int first = 0;
    int last = 0;
    barListRange(barListId, first, last);
    std::unique_ptr<PdfDocument> document = newPdfDocument();
    if (document == nullptr)
        return false;
    document->setDocumentEntry(PdfDocument::kEntryCreator, toCodePage1250(service.getMessageTitle()));
    document->setDocumentEntry(PdfDocument::kEntryTitle, toCodePage1250(kScheduleWord));
    document->setViewerFlags(PdfDocument::kViewerShowsDocumentTitle, 0);
    if (document->startDocumentFile(path.str()) != 0)
        return false;
    document->setPictureResolution(600);

    AcArray<int> diameterList;
    AcArray<double> weights;
    service.getDiameterPropertys(diameterList, weights);
    KOBAR_Diameters diameters(diameterList, weights);
    KOBAR_SteelBars bars;
    if (!bars.collectPositions(first, last))
        return false;
    // This list is module state that outlives an export; without the reset, shapes of an earlier
    // run would appear in this appendix.
    deltaPositionIds().setLogicalLength(0);

    const ListPdfPen pen(*document, service);
    ScheduleState state;
    drawSchedulePages(pen, bars, diameters, state);
    // Each block returns the top for the next one. The inner call below runs first, so the group
    // table is drawn before the data block, and it needs the group weights that the diameter table
    // has just filled.
    const double groupTop = drawDiameterTable(pen, diameters, state);
    drawDataBlock(pen, drawGroupTable(pen, groupTop, state), state);
    if (!deltaPositionIds().isEmpty())
        state.pageCount = drawDeltaAppendix(service, *document, state.pageCount, deltaPositionIds());
    drawPageFrames(service, *document, state.pageCount);
    return document->finishDocument();
}
