/*
 * Draws one table of the mesh lists over as many pages as it needs. row() opens a page when none
 * is open and moves y_ down, sumRow() passes the weight of a group from sum_ to total_, and
 * totalRow() finishes the last page. Column lines wait until a block of rows ends, when
 * drawColumns() runs them up to blockTop_. A table needs a row before its first sum row, and
 * totalRow() comes last.
 */
#include "MeshListPages.h"

#include "ListPdfPen.h"

#include "ScheduleRows.h"

#include "NumberText.h"

#include "pdf/PdfDocument.h"

namespace {

constexpr double kLeft = 15.0;
constexpr double kRight = 204.0;
constexpr double kTableWidth = kRight - kLeft;
constexpr double kBodyTop = 237.0;
constexpr double kBodyBottom = 6.0;
constexpr double kRowHeight = 7.0;
// Below these the next row, a sum row or the total row no longer fits above the body's foot.
constexpr double kLastRowLine = 17.5;
// Positions are whole numbers, so the lowest that passes is 20, and its sum row ends at 20 - 14 =
// 6, the body's foot.
constexpr double kLastSumLine = 19.5;
constexpr double kLastTotalLine = 18.0;
constexpr double kTotalHeight = 12.0;
// The thin line at x 171 divides the weight of a sum row from its text.
constexpr double kWeightColumn = 171.0;

double weightOfOne(const MeshListPages::Row& row)
{
    // Centimetres become metres first: 600 x 230 cm at 3 kg/m² is 6 x 2.3 x 3 = 41.4 kg.
    return row.length / 100.0 * (row.width / 100.0) * row.weightPerArea;
}

} // namespace

MeshListPages::MeshListPages(const ListPdfPen& pen, Kind kind, int& pageCount)
    : pen_(pen), kind_(kind), pageCount_(pageCount), y_(kBodyTop), blockTop_(kBodyTop)
{
}

void MeshListPages::row(const Row& row)
{
    // Checked before moving down: from y_ 20 a row still goes to 13, while at 13 the page is
    // closed and the row starts the next one.
    if (pageOpen_ && y_ < kLastRowLine)
        closeFullPage();
    if (!pageOpen_)
        startPage();
    y_ -= kRowHeight;
    const double one = weightOfOne(row);
    const CString weight = twoDecimals(one * row.count);
    pen_.font(4);
    if (kind_ == Kind::Quantity) {
        pen_.centred(28, y_, intToString(row.number));
        pen_.centred(54, y_, intToString(row.count));
    } else {
        // Without a number column the count is centred over both widths: (15 + 67) / 2 = 41.
        pen_.centred(41, y_, intToString(row.count));
    }
    pen_.centred(80, y_, row.name);
    pen_.rightAligned(109.5, y_, intToString(row.length));
    pen_.rightAligned(135.5, y_, intToString(row.width));
    if (kind_ == Kind::StockOrder)
        pen_.rightAligned(163, y_, twoDecimals(row.weightPerArea));
    else
        pen_.rightAligned(165, y_, twoDecimals(one));
    pen_.rightAligned(196, y_, weight);
    // The sums add what the rows print.
    sum_ += printedValue(weight);
}

void MeshListPages::sumRow(const CString& name, double weightPerArea)
{
    if (y_ < kLastSumLine) {
        closeFullPage();
        startPage();
        // Right under the header.
        y_ = kBodyTop + 4.0;
    }
    const CString sum = twoDecimals(sum_);
    pen_.font(4, true);
    pen_.rightAligned(165, y_ - 10.5,
                      pen_.word(L"Summe") + L"    " + name + L"    ( " + twoDecimals(weightPerArea) + L" kg/m² )");
    pen_.rightAligned(196, y_ - 10.5, sum);
    // The total adds the sum as printed, so it agrees with the sum rows above it.
    total_ += printedValue(sum);
    sum_ = 0.0;

    pen_.strokeWidth(0.25);
    // The sum row takes the 10 mm from 4 below the last baseline to 14 below it; after a row at
    // 230 that is 226 to 216.
    const double top = y_ - 4.0;
    // On a fresh page y_ is 241, so top equals 237 exactly; the header box already has that line
    // and there are no rows above it.
    const bool lineAbove = top != kBodyTop;
    if (lineAbove)
        pen_.line(kLeft, top, kRight, top);
    double reach = 10.0;
    if (y_ - 14.0 - kRowHeight >= kBodyBottom)
        pen_.line(kLeft, y_ - 14.0, kRight, y_ - 14.0);
    else
        reach = static_cast<int>(y_ - 20.0);
    // The gathered lines are painted before drawColumns() sets the stroke width for its own.
    paint();
    if (lineAbove)
        drawColumns(top, blockTop_, reach);
    y_ = static_cast<int>(y_ - 14.0);
    blockTop_ = y_;
}

void MeshListPages::totalRow()
{
    // An empty table still gets a page, with the total box right under the header.
    if (!pageOpen_) {
        startPage();
    } else {
        // The stock order list has no sum row to keep its last row off the total box.
        if (kind_ == Kind::StockOrder)
            y_ -= 4.0;
        if (y_ < kLastTotalLine) {
            closeFullPage();
            startPage();
        }
    }
    pen_.strokeWidth(0.5);
    pen_.document().paintRectangle(kLeft, y_, kTableWidth, kBodyTop - y_, PdfDocument::kStroke);
    pen_.document().paintRectangle(kLeft, y_ - kTotalHeight, kTableWidth, kTotalHeight, PdfDocument::kStroke);
    drawColumns(y_, blockTop_, kTotalHeight);
    pen_.font(5, true);
    pen_.text(20, y_ - 8.5, pen_.word(L"Gesamtgewicht") + L" [kg]");
    // Sum rows empty sum_ into total_; in a table without them total_ is still 0 and sum_ holds
    // everything, so adding both serves either.
    pen_.rightAligned(196, y_ - 8.5, twoDecimals(total_ + sum_));
    pen_.document().finishPage();
    pageOpen_ = false;
}

void MeshListPages::startPage()
{
    addListPage(pen_.document());
    ++pageCount_;
    pageOpen_ = true;
    y_ = kBodyTop;
    blockTop_ = kBodyTop;

    pen_.strokeWidth(0.5);
    pen_.document().paintRectangle(kLeft, 256, kTableWidth, 10, PdfDocument::kStroke);
    pen_.document().paintRectangle(kLeft, kBodyTop, kTableWidth, 19, PdfDocument::kStroke);
    pen_.strokeWidth(0.25);
    const bool quantity = kind_ == Kind::Quantity;
    if (quantity)
        pen_.line(41, kBodyTop, 41, 256);
    for (double x : {67.0, 93.0, 119.0, 145.0, kWeightColumn})
        pen_.line(x, kBodyTop, x, 256);
    paint();

    CString first = pen_.word(kind_ == Kind::StockOrder ? L"Bestellliste" : L"Mengenliste");
    CString second = pen_.word(kind_ == Kind::Quantity     ? L"Matten"
                               : kind_ == Kind::StockOrder ? L"Lagermatten"
                                                           : L"Restmatten");
    pen_.font(5, true);
    pen_.centred(109.5, 258.5, spaceOutText(first) + L"  -  " + spaceOutText(second));

    pen_.font(4);
    if (quantity)
        pen_.centred(28, 245, pen_.word(L"Pos."));
    pen_.centred(quantity ? 54 : 41, 245, pen_.word(L"Stück"));
    pen_.centred(80, 245, pen_.word(L"Type"));
    pen_.centred(106, 247, pen_.word(L"Länge"));
    pen_.centred(106, 242, L"[cm]");
    pen_.centred(132, 247, pen_.word(L"Breite"));
    pen_.centred(132, 242, L"[cm]");
    pen_.centred(158, 250, pen_.word(L"Einzel"));
    pen_.centred(158, 245, pen_.word(L"Gewicht"));
    if (kind_ == Kind::StockOrder)
        pen_.centred(158, 240, L"[kg/m²]");
    else
        pen_.centred(158, 240, (quantity ? L"[kg / " : L"[kg/") + pen_.word(L"Stk.") + L"]");
    pen_.centred(187.5, 250, pen_.word(L"Gesamt"));
    pen_.centred(187.5, 245, pen_.word(L"Gewicht"));
    pen_.centred(187.5, 240, L"[kg]");
}

void MeshListPages::closeFullPage()
{
    pen_.strokeWidth(0.5);
    pen_.document().paintRectangle(kLeft, kBodyBottom, kTableWidth, kBodyTop - kBodyBottom, PdfDocument::kStroke);
    drawColumns(kBodyBottom, blockTop_, 0.0);
    pen_.document().finishPage();
    pageOpen_ = false;
    y_ = kBodyTop;
    blockTop_ = kBodyTop;
}

void MeshListPages::drawColumns(double lower, double upper, double reach) const
{
    pen_.strokeWidth(0.25);
    if (lower < upper) {
        if (kind_ == Kind::Quantity)
            pen_.line(41, lower, 41, upper);
        for (double x : {67.0, 93.0, 119.0, 145.0})
            pen_.line(x, lower, x, upper);
    }
    // The weight line runs on by reach through the sum or total row: with lower 226 and reach 10
    // it ends at 216, while the other columns stop at 226. On a page without rows it is the only
    // line drawn.
    if (lower - reach < upper)
        pen_.line(kWeightColumn, lower - reach, kWeightColumn, upper);
    paint();
}

void MeshListPages::paint() const
{
    pen_.document().paintPath(PdfDocument::kStroke);
}
