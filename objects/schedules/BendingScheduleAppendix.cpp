// The appendix of the bending schedule: for every listed shape of variable lengths a sub-table of
// the lengths production needs, by segment or by bundle group, in the halves of the column blocks.
#include "BendingScheduleTable.h"
#include "CentimetreLengths.h"

#include "QZTRPosHeraus.h"
#include "QZTRPosLaenge.h"
#include "ScheduleBlocks.h"
#include "SegmentLengthTypes.h"
#include "VariableLengthTexts.h"

#include "NumberText.h"

#include "db/AcDbExtents.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbText.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

namespace {

// Two halves of 81 with a gap of 5: the right one starts at 86 and ends at 167, the block width
// written out in drawAppendix. These have to change together.
constexpr double kHalfOffset = 86.0;
constexpr double kHalfWidth = 81.0;
constexpr double kTitleRow = 7.0;
// The framed title of 7 and a gap of 5 before the first sub-table.
constexpr double kTitleAndGap = 12.0;
constexpr double kHeadingRow = 7.0;
constexpr double kRow = 5.5;
// High enough for two lines of text with baselines 4 and 8 below the row's top: length and radius
// here, designation and unit in the bundle headings.
constexpr double kBentRow = 9.5;
constexpr double kBundleHeadings = 9.5;
// These add up to 81, exactly kHalfWidth, so a sub-table by segment fits a half.
constexpr double kPlainColumns[] = {14.0, 17.0, 17.0, 15.0, 18.0};
constexpr double kBundleNumberColumn = 10.0;
constexpr double kBundlePiecesColumn = 9.5;
// A bundle sub-table is 45 + 12 per segment wide: three segments give 81 and still fit a half,
// four give 93 and count as wide.
constexpr double kBundleSegmentColumn = 12.0;
constexpr double kBundleRestColumn = 12.0;
constexpr double kBundleSumColumn = 13.5;

// The heading row's texts stand this far in from the sub-table's frame, the description this far
// after the heading.
constexpr double kTitleInset = 1.5;
constexpr double kTitleGap = 2.0;

// Room is kept in whole units. Dropping the fraction errs towards too little room: 57.5 left
// counts as 57.
int truncated(double value)
{
    return static_cast<int>(std::trunc(value));
}

// The width of a text of the table at its natural width factor.
double naturalWidth(const CString& content, AcDbObjectId layer, AcDbObjectId style, double height)
{
    // The text is only measured and is freed on return; a text without extents counts as width 0.
    const std::unique_ptr<AcDbText> probe =
        makeText(AcGePoint3d::kOrigin, content, layer, style, height, AcDb::kTextLeft, AcDb::kTextBase);
    AcDbExtents extents;
    return probe->getGeomExtents(extents) == Acad::eOk ? extents.maxPoint().x - extents.minPoint().x : 0.0;
}

// One shape's sub-table, read before it is placed.
struct SubTable {
    VariableLengthShape values;
    bool bundle = false;
    // Bundle: the segments' designations and lengths per group; plain: the segments in order.
    std::vector<CString> designations;
    std::vector<AcGeDoubleArray> groupLengths;
    AcArray<int> groups;
    std::vector<VariableSegment> segments;
    // The length of the segments that do not vary, for the Rest column or row.
    int fixedLength = 0;

    std::vector<double> columns() const
    {
        if (!bundle)
            return std::vector<double>(std::begin(kPlainColumns), std::end(kPlainColumns));
        std::vector<double> widths{kBundleNumberColumn, kBundlePiecesColumn};
        widths.insert(widths.end(), designations.size(), kBundleSegmentColumn);
        widths.push_back(kBundleRestColumn);
        widths.push_back(kBundleSumColumn);
        return widths;
    }
    // The heights from the top down. The plain form has heading, range description and column
    // headings, one row per segment, then rest and sum; one straight and one bent segment give 7 +
    // 11 + 15 + 11 = 44. drawAppendix places its texts by fixed offsets that assume this order, so
    // both have to change together.
    std::vector<double> rows() const
    {
        std::vector<double> heights{kHeadingRow};
        if (bundle) {
            heights.push_back(kBundleHeadings);
            heights.insert(heights.end(), static_cast<std::size_t>(groups.length()), kRow);
        } else {
            heights.insert(heights.end(), {kRow, kRow});
            for (const VariableSegment& segment : segments)
                heights.push_back(segment.isBent() ? kBentRow : kRow);
            heights.insert(heights.end(), {kRow, kRow});
        }
        return heights;
    }
    double width() const
    {
        const std::vector<double> widths = columns();
        return std::accumulate(widths.begin(), widths.end(), 0.0);
    }
    double height() const
    {
        const std::vector<double> heights = rows();
        return std::accumulate(heights.begin(), heights.end(), 0.0);
    }
};

// False when the shape cannot be opened; segments that cannot be opened are left out.
bool readSubTable(AcDbObjectId shapeId, SubTable& table)
{
    AcDbObjectIdArray labelIds;
    {
        // The inner scope closes the shape before its labels are opened; after it only the copied
        // values and the label ids are used.
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
        if (shape.openStatus() != Acad::eOk)
            return false;
        table.values = readVariableLengthShape(*shape);
        table.bundle = shape->hasBundle();
        if (table.bundle) {
            labelIds = shape->getDetaLengthIds(table.fixedLength);
            table.groups = shape->getBundleArray();
        } else {
            labelIds = shape->getPosLaengeIds();
        }
    }
    for (const AcDbObjectId& labelId : labelIds) {
        AcDbObjectPointer<QZTRPosLaenge> label(labelId, AcDb::kForRead);
        if (label.openStatus() != Acad::eOk)
            continue;
        // A bundle gets a column for each label, its fixed length having come with the ids.
        // Otherwise the label's type decides: a varying segment gets a row, a fixed one is added
        // to the rest.
        if (table.bundle) {
            table.designations.push_back(label->getDeltaString());
            table.groupLengths.push_back(label->getBundleLengths(table.groups));
        } else if (isVariableLenType(label->lenType())) {
            table.segments.push_back(readVariableSegment(*label));
        } else {
            table.fixedLength = addLengths(table.fixedLength, label->getLength());
        }
    }
    return true;
}

} // namespace

// Works through variableShapes_ in order: down the left half of a block, then down its right half,
// then on to a new block. blockX_, blockWidth_ and freeRoom_ are members: placing starts from
// their current values and leaves them where the last sub-table ended. Each sub-table is read,
// given its place, drawn and only then booked against the free room; the title comes last, when
// its width is known.
void BendingScheduleTable::drawAppendix()
{
    enum class Half { Left, Right };
    Half half = Half::Left;
    double x = blockX_;
    double depth = maxHeight_ - freeRoom_;
    // The room the right half will start with, remembered because freeRoom_ shrinks as the left
    // half fills.
    int rightRoom = freeRoom_;
    bool rightBlocked = false;
    bool anyRight = false;
    bool titled = false;
    int block = 0;
    int titleBlock = 0;
    double titleX = 0.0;
    double titleTop = 0.0;
    double titleWidth = kHalfWidth;

    const AcDbObjectId titleLayer = schedule_.layerTitle();
    const AcDbObjectId textLayer = schedule_.layerText();
    constexpr double kTitleTextHeight = 3.0;
    constexpr double kTextHeight = 2.5;

    for (const AcDbObjectId& shapeId : variableShapes_) {
        SubTable table;
        if (!readSubTable(shapeId, table))
            continue;
        const double width = table.width();
        const double height = table.height();
        // The first sub-table has to bring the title's room along, so that the two stay together
        // when they move to a new block.
        const double need = height + (titled ? 0.0 : kTitleAndGap);
        // A sub-table wider than a half takes the block's width: it never shares its rows with the
        // right half, nor goes there.
        const bool wide = width > kHalfWidth;
        if (freeRoom_ < need || (half == Half::Right && wide)) {
            // rightRoom is measured from where the left half began, so a sub-table too high for
            // what is left below may still fit here.
            const bool toRight = titled && half == Half::Left && !wide && !rightBlocked && rightRoom >= need;
            if (toRight) {
                x = blockX_ + kHalfOffset;
                depth = maxHeight_ - rightRoom;
                freeRoom_ = rightRoom;
                half = Half::Right;
                anyRight = true;
            } else {
                ++block;
                // The next block starts 5 beyond the current block's width, which grew with the
                // sub-tables drawn in it.
                blockX_ += blockWidth_ + 5.0;
                blockWidth_ = 167.0;
                x = blockX_;
                depth = 0.0;
                freeRoom_ = truncated(maxHeight_);
                rightRoom = freeRoom_;
                rightBlocked = false;
                half = Half::Left;
            }
        }
        // The title takes the place found for the first sub-table, which moves down by 12; the
        // right half then starts below the title as well.
        if (!titled) {
            titled = true;
            titleBlock = block;
            titleX = x;
            titleTop = -depth;
            depth += kTitleAndGap;
            freeRoom_ = truncated(freeRoom_ - kTitleAndGap);
            rightRoom = freeRoom_;
        }
        const double top = -depth;
        VariableLengthTexts texts(service_, table.values);

        // Outline, row and column lines.
        rectangle(x, top, width, height);
        const std::vector<double> rows = table.rows();
        double rowBottom = top;
        for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
            rowBottom -= rows[r];
            line(LineLayer::Horizontal, x, rowBottom, x + width, rowBottom);
        }
        const std::vector<double> columns = table.columns();
        std::vector<double> rightEdges;
        double edge = x;
        for (double column : columns)
            rightEdges.push_back(edge += column);
        // The column lines start below the rows whose text runs across all columns: the heading,
        // and in the plain form the range description too.
        const double columnTop = table.bundle ? top - kHeadingRow : top - kHeadingRow - kRow;
        for (std::size_t c = 0; c + 1 < rightEdges.size(); ++c)
            line(LineLayer::Vertical, rightEdges[c], columnTop, rightEdges[c], top - height);

        // Heading row: the number, then what the position is, the real count also of a shape of one
        // piece (only the steps divide by at least 1); narrowed where they would leave the frame.
        const CString headingText = texts.translate(L"Pos.") + L" " + intToString(table.values.number);
        const CString description = texts.pieceDescription();
        // The widths are measured with the same styles and heights as drawn below, otherwise the
        // factor would not fit. It narrows both texts and the gap between them.
        const double narrowing = titleRowNarrowing(
            naturalWidth(headingText, titleLayer, schedule_.styleTitle(), kTitleTextHeight), kTitleGap,
            naturalWidth(description, textLayer, schedule_.styleTitle(), kTextHeight), width, kTitleInset);
        const AcDbText& heading = text(headingText, x + kTitleInset, top - 5.5, titleLayer, schedule_.styleTitle(),
                                       kTitleTextHeight, AcDb::kTextLeft, narrowing);
        double headingEnd = x + kTitleInset;
        // The description follows the heading's drawn width; if that cannot be measured, it starts
        // right after the inset and the gap.
        if (AcDbExtents extents; heading.getGeomExtents(extents) == Acad::eOk)
            headingEnd = extents.maxPoint().x;
        text(description, headingEnd + kTitleGap * narrowing, top - 5.5, textLayer, schedule_.styleTitle(), kTextHeight,
             AcDb::kTextLeft, narrowing);

        const CString unit = L"[" + texts.cellUnit() + L"]";
        auto centred = [&](const CString& content, double at, double baseline, AcDbObjectId style) {
            text(content, at, baseline, textLayer, style, kTextHeight, AcDb::kTextCenter);
        };
        auto right = [&](const CString& content, double at, double baseline) {
            text(content, at, baseline, textLayer, schedule_.styleText(), kTextHeight, AcDb::kTextRight);
        };
        if (table.bundle) {
            const std::size_t segments = table.designations.size();
            // Columns 0 and 1 are number and pieces, the segments start at 2, and Rest and Summe
            // follow them, as in columns().
            auto centre = [&](std::size_t c) { return rightEdges[c] - columns[c] / 2.0; };
            centred(texts.translate(L"Pos."), centre(0), top - 11.0, schedule_.styleTitle());
            centred(texts.translate(L"Stk."), centre(1), top - 11.0, schedule_.styleTitle());
            for (std::size_t k = 0; k < segments; ++k) {
                centred(table.designations[k] + L" " + texts.translate(L"lg."), centre(2 + k), top - 11.0,
                        schedule_.styleTitle());
                centred(unit, centre(2 + k), top - 15.0, schedule_.styleTitle());
            }
            centred(texts.translate(L"Rest"), centre(2 + segments), top - 11.0, schedule_.styleTitle());
            centred(unit, centre(2 + segments), top - 15.0, schedule_.styleTitle());
            centred(texts.translate(L"Summe"), centre(3 + segments), top - 11.0, schedule_.styleTitle());
            centred(unit, centre(3 + segments), top - 15.0, schedule_.styleTitle());
            for (int g = 0; g < table.groups.length(); ++g) {
                // The headings end at 7 + 9.5 = 16.5, so the first group's baseline at 20.5 is 4
                // below its row's top.
                const double baseline = top - 15.0 - kRow * (g + 1);
                const std::vector<CString> cells =
                    texts.bundleRow(g, table.groups[g], table.groupLengths, table.fixedLength);
                centred(cells[0], centre(0), baseline, schedule_.styleText());
                centred(cells[1], centre(1), baseline, schedule_.styleText());
                // Each cell is placed by its column's right edge, so bundleRow must not return
                // more cells than there are columns.
                for (std::size_t c = 2; c < cells.size(); ++c)
                    right(cells[c], rightEdges[c] - 2.0, baseline);
            }
        } else {
            text(texts.rangeDescription(), x + 1.5, top - 11.0, textLayer, schedule_.styleTitle(), kTextHeight,
                 AcDb::kTextLeft);
            const double headings = top - 16.5;
            const CString headingTexts[] = {
                texts.translate(L"Bez."), texts.translate(L"von") + L" " + unit, texts.translate(L"bis") + L" " + unit,
                texts.translate(L"dl") + L" [mm]", texts.translate(L"i.M.") + L" " + unit,
            };
            for (std::size_t c = 0; c < columns.size(); ++c)
                centred(headingTexts[c], rightEdges[c] - columns[c] / 2.0, headings, schedule_.styleTitle());
            auto drawRow = [&](const VariableLengthRow& row, double baseline, AcDbObjectId labelStyle) {
                centred(row.label, x + kPlainColumns[0] / 2.0, baseline, labelStyle);
                const CString* values[] = {&row.from, &row.to, &row.step, &row.mean};
                for (std::size_t c = 0; c < 4; ++c)
                    right(*values[c], rightEdges[c + 1] - 2.5, baseline);
            };
            // Heading, range description and column headings take 7 + 11 = 18; from here the top
            // moves down by the same heights that rows() gave the lines.
            double rowTop = top - kHeadingRow - 2.0 * kRow;
            for (const VariableSegment& segment : table.segments) {
                drawRow(texts.lengthRow(segment), rowTop - 4.0, schedule_.styleTitle());
                if (segment.isBent())
                    drawRow(texts.radiusRow(segment), rowTop - 8.0, schedule_.styleTitle());
                rowTop -= segment.isBent() ? kBentRow : kRow;
            }
            drawRow(texts.restRow(table.fixedLength), rowTop - 4.0, schedule_.styleText());
            drawRow(texts.sumRow(), rowTop - kRow - 4.0, schedule_.styleTitle());
        }

        // Here only sub-tables in the left half of the title's own block widen the title; for the
        // right half it is stretched to 167 at the end.
        if (block == titleBlock && half == Half::Left)
            titleWidth = std::max(titleWidth, width);
        if (wide)
            rightBlocked = true;
        // A right half counts from the block's left edge: 86 + 81 = 167.
        blockWidth_ = std::max(blockWidth_, x - blockX_ + width);
        depth += height + 5.0;
        // The gap is charged after placing, so a sub-table fits even where only its own height is
        // left.
        freeRoom_ = truncated(freeRoom_ - (height + 5.0));
    }
    // No shape is listed or none could be read: nothing has been drawn and the members are
    // unchanged.
    if (!titled)
        return;
    if (anyRight)
        titleWidth = std::max(titleWidth, 167.0);
    rectangle(titleX, titleTop, titleWidth, kTitleRow);
    text(spacedTitle(L"Anhang", L"Deltalängen"),
         titleX + titleWidth / 2.0, titleTop - 5.0, titleLayer, schedule_.styleTitle(), kTitleTextHeight,
         AcDb::kTextCenter);
}
