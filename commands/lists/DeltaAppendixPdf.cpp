#include "DeltaAppendixPdf.h"

#include "ListPdfPen.h"

#include "NarrowValues.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosLaenge.h"
#include "VariableLengthTexts.h"

#include "KOBAR_ArxService.h"
#include "NumberText.h"

#include "db/AcDbObjectPointer.h"
#include "pdf/PdfDocument.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <vector>

namespace {

constexpr double kLeftColumn = 15.0;
constexpr double kRightColumn = 112.0;
constexpr double kPageRight = 204.0;
constexpr double kColumnWidth = kPageRight - kRightColumn;
constexpr double kColumnTop = 256.0;
constexpr double kPageBottom = 6.0;
constexpr double kGap = 5.0;
constexpr double kTitleRow = 8.0;
constexpr double kRow = 6.0;
constexpr double kBentRow = 11.0;
constexpr double kCellText = 3.5;
// The first baseline of a row lies this far below its top.
constexpr double kRowBaseline = 4.5;

// One table: its columns, the rows repeated at the top of each of its parts (title, and for the
// stepped layout the range line, then the column headers) and its body rows.
struct AppendixTable {
    std::vector<double> columns;
    std::vector<double> headRows;
    std::vector<double> bodyRows;
    // Below the table's top, where the column lines begin.
    double columnLinesFrom = 0.0;
    std::function<void(const AppendixTable& self, double x, double top)> drawHead;
    std::function<void(const AppendixTable& self, size_t row, double x, double rowTop)> drawRow;

    double width() const { return std::accumulate(columns.begin(), columns.end(), 0.0); }
    double headHeight() const { return std::accumulate(headRows.begin(), headRows.end(), 0.0); }
    double height() const
    {
        return headHeight() + std::accumulate(bodyRows.begin(), bodyRows.end(), 0.0);
    }
    // The left edge of column c.
    double edge(double x, size_t c) const
    {
        return x + std::accumulate(columns.begin(), columns.begin() + static_cast<std::ptrdiff_t>(c), 0.0);
    }
};

CString rounded(double value)
{
    return doubleToString(value, 0, 0);
}

CString metres(int millimetres)
{
    return doubleToString(millimetres / 1000.0, 2, 0);
}

// The title row of either layout, within the table's width: "Pos.1" and "2*11Stk.  ø12 lg.= 2.50 m i.M.",
// smaller where they would not fit.
void drawTitleRow(const ListPdfPen& pen, const VariableLengthShape& shape, double x, double top, double width)
{
    constexpr double kHeadingSize = 5.0;
    constexpr double kDescriptionSize = 4.0;
    constexpr double kInset = 2.0;
    constexpr double kGap = 2.0;
    const double baseline = top - 6.0;
    const CString position = pen.word(L"Pos.") + intToString(shape.number);
    const CString pieces = intToString(shape.multi) + L"*" + intToString(shape.pieces) + pen.word(L"Stk.") + L"  ";
    const CString length = intToString(shape.diameter) + L" " + pen.word(L"lg.") + L"= " + metres(shape.length) +
                           L" m " + pen.word(L"i.M.");
    pen.font(kHeadingSize);
    const double headingWidth = pen.width(position);
    pen.font(kDescriptionSize);
    const double descriptionWidth = pen.width(pieces) + pen.width(length) + pen.diameterSignWidth(kDescriptionSize);
    const double narrowing = titleRowNarrowing(headingWidth, kGap, descriptionWidth, width, kInset);

    pen.font(kHeadingSize * narrowing);
    pen.text(x + kInset, baseline, position);
    double at = x + kInset + pen.width(position) + kGap * narrowing;
    pen.document().paintPath(PdfDocument::kStroke);
    const double size = kDescriptionSize * narrowing;
    pen.font(size);
    pen.text(at, baseline, pieces);
    at += pen.width(pieces);
    pen.diameterSign(at, baseline, size);
    at += pen.diameterSignWidth(size);
    pen.font(size);
    pen.text(at, baseline, length);
}

// Bars stepping from their first to their last length: one row per variable segment.
AppendixTable steppedTable(const ListPdfPen& pen, const QZTRPosHeraus& shape)
{
    const VariableLengthShape values = readVariableLengthShape(shape);
    const int steps = std::max(values.pieces - 1, 1);
    std::vector<VariableSegment> segments;
    double rest = 0.0;
    for (const AcDbObjectId& id : shape.getPosLaengeIds()) {
        AcDbObjectPointer<QZTRPosLaenge> label(id, AcDb::kForRead);
        if (label.openStatus() != Acad::eOk)
            continue;
        if (label->isDelta())
            segments.push_back(readVariableSegment(*label));
        else
            rest += label->lenType() == 0 ? label->getLength() : label->startLength();
    }

    AppendixTable table;
    table.columns = {15, 20, 20, 17, 20};
    table.headRows = {kTitleRow, kRow, kRow};
    table.columnLinesFrom = kTitleRow + kRow;
    for (const VariableSegment& segment : segments)
        table.bodyRows.push_back(segment.isBent() ? kBentRow : kRow);
    table.bodyRows.push_back(kRow);
    table.bodyRows.push_back(kRow);

    table.drawHead = [&pen, values, steps](const AppendixTable& self, double x, double top) {
        drawTitleRow(pen, values, x, top, self.width());
        pen.font(kCellText);
        pen.text(x + 2.0, top - 12.5,
                 pen.word(L"je") + L" " + intToString(values.multi) + L" " + pen.word(L"Stk.") + L" " +
                     pen.word(L"von") + L" " + metres(values.startLength) + L" " + pen.word(L"bis") + L" " +
                     metres(values.endLength) + L"m; " + pen.word(L"dl") + L" " + pen.word(L"ges.") + L"= " +
                     intToString(values.totalDelta / steps) + L"mm");
        const double baseline = top - 18.5;
        pen.centred(x + 7.5, baseline, pen.word(L"Bez."));
        pen.centred(x + 25.0, baseline, pen.word(L"von") + L" [cm]");
        pen.centred(x + 45.0, baseline, pen.word(L"bis") + L" [cm]");
        pen.centred(x + 63.5, baseline, pen.word(L"dl") + L" [mm]");
        pen.centred(x + 82.0, baseline, pen.word(L"i.M.") + L" [cm]");
    };
    table.drawRow = [&pen, values, steps, segments, rest](const AppendixTable&, size_t row, double x, double top) {
        auto cells = [&](double baseline, const CString& label, const CString& from, const CString& to,
                         const CString& step, const CString& mean) {
            pen.centred(x + 7.5, baseline, label);
            pen.rightAligned(x + 31.0, baseline, from);
            pen.rightAligned(x + 51.0, baseline, to);
            pen.rightAligned(x + 69.0, baseline, step);
            pen.rightAligned(x + 88.0, baseline, mean);
        };
        pen.font(kCellText);
        const double baseline = top - kRowBaseline;
        if (row < segments.size()) {
            const VariableSegment& s = segments[row];
            cells(baseline, s.designation + L" " + pen.word(L"lg."), rounded(s.startLength / 10.0),
                  rounded(s.endLength / 10.0), rounded((s.endLength - s.startLength) / steps),
                  rounded((s.startLength + s.endLength) / 2.0 / 10.0));
            if (s.isBent()) {
                const CString first = rounded(s.startLength / 10.0 / s.angle);
                const CString last = rounded(s.endLength / 10.0 / s.angle);
                cells(baseline - 5.0, s.designation + L" " + pen.word(L"Ra."), first, last,
                      rounded((10.0 * textToDouble(last) - 10.0 * textToDouble(first)) / steps),
                      rounded((s.startLength + s.endLength) / 2.0 / s.angle / 10.0));
            }
        } else if (row == segments.size()) {
            const CString restText = rounded(rest / 10.0);
            cells(baseline, pen.word(L"Rest"), restText, restText, L"0", restText);
        } else {
            cells(baseline, pen.word(L"Summe"), intToString(values.startLength / 10), intToString(values.endLength / 10),
                  intToString(values.totalDelta / steps), intToString(values.length / 10));
        }
    };
    return table;
}

// Bars cut in bundle groups: one row per group, one column per variable segment.
AppendixTable bundleTable(const ListPdfPen& pen, const QZTRPosHeraus& shape)
{
    const VariableLengthShape values = readVariableLengthShape(shape);
    int rest = 0;
    const AcDbObjectIdArray entries = shape.getDetaLengthIds(rest);
    const AcArray<int> groups = shape.getBundleArray();
    // Per variable segment its designation and its length per group; nothing for one that does
    // not open, whose column then stays empty.
    struct Entry {
        CString designation;
        std::optional<AcGeDoubleArray> lengths;
    };
    std::vector<Entry> columns;
    for (const AcDbObjectId& id : entries) {
        AcDbObjectPointer<QZTRPosLaenge> label(id, AcDb::kForRead);
        if (label.openStatus() == Acad::eOk)
            columns.push_back({label->getDeltaString(), label->getBundleLengths(groups)});
        else
            columns.push_back({CString(), std::nullopt});
    }
    const bool single = columns.size() == 1;

    AppendixTable table;
    table.columns = {16, single ? 14.0 : 12.0};
    table.columns.insert(table.columns.end(), columns.size(), 12.0);
    table.columns.push_back(12);
    table.columns.push_back(single ? 18.0 : 16.0);
    table.headRows = {kTitleRow, 10.0};
    table.columnLinesFrom = kTitleRow;
    table.bodyRows.assign(static_cast<size_t>(groups.length()), kRow);

    table.drawHead = [&pen, values, columns](const AppendixTable& self, double x, double top) {
        drawTitleRow(pen, values, x, top, self.width());
        pen.font(kCellText);
        const double first = top - 12.5;
        const double second = top - 16.5;
        auto middle = [&](size_t c) { return self.edge(x, c) + self.columns[c] / 2.0; };
        pen.centred(middle(0), first, pen.word(L"Pos."));
        pen.centred(middle(1), first, pen.word(L"Stk."));
        for (size_t c = 0; c < columns.size(); ++c) {
            pen.centred(middle(c + 2), first, columns[c].designation + L" lg.");
            pen.centred(middle(c + 2), second, L"[cm]");
        }
        const size_t restColumn = columns.size() + 2;
        pen.centred(middle(restColumn), first, pen.word(L"Rest"));
        pen.centred(middle(restColumn), second, L"[cm]");
        pen.centred(middle(restColumn + 1), first, pen.word(L"Summe"));
        pen.centred(middle(restColumn + 1), second, L"[cm]");
    };
    table.drawRow = [&pen, values, columns, groups, rest](const AppendixTable& self, size_t row, double x,
                                                          double top) {
        const double baseline = top - kRowBaseline;
        auto right = [&](size_t c) { return self.edge(x, c + 1) - 2.0; };
        pen.font(kCellText);
        const int group = static_cast<int>(row);
        pen.centred(self.edge(x, 0) + self.columns[0] / 2.0, baseline,
                    intToString(values.number) + L"." + intToString(group + 1));
        pen.centred(self.edge(x, 1) + self.columns[1] / 2.0, baseline,
                    (values.multi > 1 ? intToString(values.multi) + L"*" : CString()) + intToString(groups[group]));
        double sum = rest;
        for (size_t c = 0; c < columns.size(); ++c) {
            if (!columns[c].lengths || group >= columns[c].lengths->length())
                continue;
            const double length = (*columns[c].lengths)[group];
            sum += length;
            pen.rightAligned(right(c + 2), baseline, intToString(clampedTo<int>(length / 10.0)));
        }
        pen.rightAligned(right(columns.size() + 2), baseline, intToString(rest / 10));
        pen.rightAligned(right(columns.size() + 3), baseline, intToString(clampedTo<int>(sum / 10.0)));
    };
    return table;
}

class AppendixFlow {
public:
    AppendixFlow(const ListPdfPen& pen, int pageCount) : pen_(pen), pageCount_(pageCount) {}

    void place(AppendixTable& table)
    {
        const bool wide = table.width() > kColumnWidth;
        // Wider than the page itself, its columns are narrowed to fit.
        const double widest = kPageRight - kLeftColumn;
        if (table.width() > widest) {
            const double factor = widest / table.width();
            for (double& column : table.columns)
                column *= factor;
        }
        if (wide && x_ != kLeftColumn)
            newPage();
        while (!fits(table.height()) && !atFreshPage())
            nextColumn(wide);
        size_t row = 0;
        do {
            // The rows that fit below the head here; at least one, so that the table goes on.
            double height = table.headHeight();
            size_t end = row;
            for (; end < table.bodyRows.size(); ++end) {
                if (end > row && !fits(height + table.bodyRows[end]))
                    break;
                height += table.bodyRows[end];
            }
            drawPart(table, row, end, height);
            row = end;
            if (row < table.bodyRows.size())
                nextColumn(wide);
        } while (row < table.bodyRows.size());
    }

    int finish()
    {
        if (pageOpen_)
            pen_.document().finishPage();
        return pageCount_;
    }

private:
    bool fits(double height) const { return height + kGap <= cursor_ - kPageBottom; }
    bool atFreshPage() const { return pageOpen_ && x_ == kLeftColumn && cursor_ == kColumnTop; }

    void nextColumn(bool wide)
    {
        if (x_ == kLeftColumn && !wide && pageOpen_ && rightTop_ - kPageBottom > kGap + kTitleRow) {
            x_ = kRightColumn;
            cursor_ = rightTop_;
            return;
        }
        newPage();
    }

    void newPage()
    {
        PdfDocument& document = pen_.document();
        if (pageOpen_)
            document.finishPage();
        addListPage(document);
        ++pageCount_;
        pageOpen_ = true;
        pen_.strokeWidth(0.5);
        pen_.path({{15, 256}, {15, 266}, {204, 266}, {204, 256}}, PdfDocument::kCloseAndStroke);
        CString title = pen_.word(L"Anhang");
        CString subject = pen_.word(L"Deltalängen");
        pen_.font(5);
        pen_.centred(109.5, 258.5, spaceOutText(title) + L"  -  " + spaceOutText(subject));
        document.paintPath(PdfDocument::kCloseAndStroke);
        x_ = kLeftColumn;
        cursor_ = kColumnTop;
        rightTop_ = kColumnTop;
    }

    // The head and body rows first..end of the table, at the cursor.
    void drawPart(const AppendixTable& table, size_t first, size_t end, double height)
    {
        const double top = cursor_ - kGap;
        const double x = x_;
        const double width = table.width();
        pen_.strokeWidth(0.5);
        pen_.path({{x, top}, {x + width, top}, {x + width, top - height}, {x, top - height}},
                  PdfDocument::kCloseAndStroke);
        pen_.strokeWidth(0.2);
        double rowBottom = top;
        std::vector<double> rows(table.headRows);
        rows.insert(rows.end(), table.bodyRows.begin() + static_cast<std::ptrdiff_t>(first),
                    table.bodyRows.begin() + static_cast<std::ptrdiff_t>(end));
        for (size_t r = 0; r + 1 < rows.size(); ++r) {
            rowBottom -= rows[r];
            pen_.line(x, rowBottom, x + width, rowBottom);
        }
        for (size_t c = 1; c < table.columns.size(); ++c)
            pen_.line(table.edge(x, c), top - table.columnLinesFrom, table.edge(x, c), top - height);
        pen_.document().paintPath(PdfDocument::kStroke);
        table.drawHead(table, x, top);
        double rowTop = top - table.headHeight();
        for (size_t r = first; r < end; ++r) {
            table.drawRow(table, r, x, rowTop);
            rowTop -= table.bodyRows[r];
        }
        cursor_ = top - height;
        // A table over both columns keeps the right column below it.
        if (width > kColumnWidth)
            rightTop_ = cursor_;
    }

    const ListPdfPen& pen_;
    int pageCount_;
    bool pageOpen_ = false;
    double x_ = kRightColumn;
    // The first table always opens a page.
    double cursor_ = kPageBottom;
    double rightTop_ = kColumnTop;
};

} // namespace

int drawDeltaAppendix(KOBAR_ArxService& service, PdfDocument& document, int pageCount,
                      const AcDbObjectIdArray& deltaPositionIds)
{
    const ListPdfPen pen(document, service);
    AppendixFlow flow(pen, pageCount);
    for (const AcDbObjectId& id : deltaPositionIds) {
        AcDbObjectPointer<QZTRPosHeraus> shape(id, AcDb::kForRead);
        if (shape.openStatus() != Acad::eOk)
            continue;
        AppendixTable table = shape->hasBundle() ? bundleTable(pen, *shape) : steppedTable(pen, *shape);
        flow.place(table);
    }
    return flow.finish();
}
