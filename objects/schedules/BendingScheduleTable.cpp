/*
 * Lays out the bending schedule as blocks of rows placed side by side, followed by a tail of
 * sections with totals, weights and notes. build draws each block's frame and headings, then its
 * rows, and each row writes its printed figures back for the tail to add up. The tail's sections
 * flow downwards through a shared column position and remaining height, and move to a new block
 * when the room runs out. Texts go to the content at once, while lines are collected with the part
 * they belong to until finish adds them by layer. Coordinates start at the upper left, with y
 * negative downwards.
 */
#include "BendingScheduleTable.h"

#include "KOBAR_Diameters.h"
#include "KOBAR_SteelBars.h"
#include "ObjectsService.h"
#include "ScheduleBlocks.h"
#include "ScheduleContent.h"

#include "KOBAR_ArxService.h"
#include "NumberText.h"

#include "db/AcDbLine.h"
#include "db/AcDbText.h"

#include <algorithm>
#include <cmath>

namespace {

// Column blocks: 167 wide, side by side at a pitch of 172.
constexpr double kBlockWidth = 167.0;
constexpr double kBlockGap = 5.0;
// The space left under each section of the tail before the next one starts.
constexpr double kSectionGap = 5.0;
// Title 7, headings 12, rows 21 high.
constexpr double kTitleHeight = 7.0;
// Title and headings together, 7 + 12, so the first row starts here.
constexpr double kHeadingBottom = 19.0;
constexpr double kRowHeight = 21.0;
constexpr double kTitleTextHeight = 3.0;
constexpr double kTextHeight = 2.5;
// Offsets from the block's left edge. The sketch column lies between 49 and 127, and buildRow
// passes its left edge to drawBarBending, so moving these lines means moving the sketch and the
// texts too.
constexpr double kColumnLines[] = {10.0, 22.0, 32.0, 49.0, 127.0, 147.0};
constexpr double kWeightTableColumns[] = {41.0, 82.0, 123.0};

// Cuts towards zero. Applied to the free room it rounds down, so a section is not promised a
// fraction of a unit that isn't there.
int truncated(double value)
{
    return static_cast<int>(std::trunc(value));
}

CString upper(CString text)
{
    text.MakeUpper();
    return text;
}

} // namespace

// The settings are read through service_, which therefore has to be initialised first. The height
// is raised to the minimum because the block layout divides by the rows that fit: one row takes 19
// + 21 = 40.
BendingScheduleTable::BendingScheduleTable(const QZTRBiegeListe& schedule, ScheduleContent& content)
    : schedule_(schedule), content_(content), service_(objectsService()), settings_(readScheduleSettings(service_)),
      maxHeight_(std::max(schedule.maxHeight(), QZTRBiegeListe::kMinimumMaxHeight)), blockWidth_(kBlockWidth)
{
}

// Fills in the shape and number of each position and leaves the rest empty until buildRow. The
// result is that of collectPositions, and the rows hold whatever was collected even when it is
// false.
bool BendingScheduleTable::listPositions(std::vector<ScheduleRow>& rows) const
{
    rows.clear();
    KOBAR_SteelBars bars;
    const bool listed = bars.collectPositions(schedule_.startNumber(), schedule_.endNumber());
    for (int i = 0; i < bars.getCount(); ++i)
        rows.push_back({bars.getIdAt(i), bars.getNumberAt(i), 0, 0.0, 0.0, false, std::nullopt});
    return listed;
}

CString BendingScheduleTable::tr(const wchar_t* term) const
{
    return service_ != nullptr ? service_->getTranslation(term, true) : CString(term);
}

// Each word is translated before it is spaced out, since the spaced form would not be found as a
// term.
CString BendingScheduleTable::spacedTitle(const wchar_t* first, const wchar_t* second) const
{
    CString left = tr(first);
    CString right = tr(second);
    return spaceOutText(left) + L"  -  " + spaceOutText(right);
}

// Keeps the line together with the part open at this moment. By the time finish runs, the tail is
// the current part, so without this note the lines of blocks and rows would end up there.
void BendingScheduleTable::line(LineLayer layer, double x1, double y1, double x2, double y2)
{
    const Line entry{AcGePoint3d(x1, y1, 0.0), AcGePoint3d(x2, y2, 0.0), content_.currentPart()};
    if (layer == LineLayer::Horizontal)
        horizontal_.push_back(entry);
    else if (layer == LineLayer::Vertical)
        vertical_.push_back(entry);
    else
        frame_.push_back(entry);
}

// Extends downwards from top; the height is given as a positive number.
void BendingScheduleTable::rectangle(double x, double top, double width, double height)
{
    line(LineLayer::Frame, x, top, x + width, top);
    line(LineLayer::Frame, x, top - height, x + width, top - height);
    line(LineLayer::Frame, x, top, x, top - height);
    line(LineLayer::Frame, x + width, top, x + width, top - height);
}

const AcDbText& BendingScheduleTable::text(const CString& content, double x, double y, AcDbObjectId layer,
                                           AcDbObjectId style, double height, AcDb::TextHorzMode mode,
                                           double widthFactor)
{
    std::unique_ptr<AcDbText> made =
        makeText(AcGePoint3d(x, y, 0.0), content, layer, style, height, mode, AcDb::kTextBase);
    // A changed width moves the start of centred and right-aligned text, so the alignment has to
    // be worked out again before the text is handed over.
    if (widthFactor != 1.0) {
        made->setWidthFactor(widthFactor);
        made->adjustAlignment();
    }
    // Refers to the text itself and not to the pointer, so it still holds after ownership has
    // moved to the content.
    const AcDbText& held = *made;
    content_.add(std::move(made));
    return held;
}

// Adds the horizontal lines first and the frame last, each to the part it was drawn for. The lists
// are emptied, so a second call adds nothing twice.
void BendingScheduleTable::finish()
{
    const std::pair<std::vector<Line>*, AcDbObjectId> groups[] = {
        {&horizontal_, schedule_.layerHorizontal()},
        {&vertical_, schedule_.layerVertical()},
        {&frame_, schedule_.layerFrame()},
    };
    for (const auto& [lines, layer] : groups) {
        for (const Line& entry : *lines)
            content_.add(makeLine(entry.from, entry.to, layer), entry.part);
        lines->clear();
    }
}

// entry counts on through all blocks while row starts again in each. The tail has to come after
// the last row, because it sums the figures buildRow stores, and finish after everything that
// draws lines.
void BendingScheduleTable::build(std::vector<ScheduleRow>& rows)
{
    const int count = static_cast<int>(rows.size());
    int entry = 0;
    for (int block = 0; block < blockCount(count); ++block) {
        const int inBlock = rowsInBlock(block, count);
        buildBlock(block, inBlock);
        for (int row = 0; row < inBlock; ++row, ++entry)
            buildRow(entry, rows[static_cast<std::size_t>(entry)]);
    }
    buildTail(rows);
    finish();
}

// With a maximum height of 280, 261 remain under the headings and 261 / 21 = 12.4 gives 12 rows.
int BendingScheduleTable::rowsPerBlock() const
{
    return truncated(truncated(maxHeight_ - kHeadingBottom) / kRowHeight);
}

// Rounds up: 25 rows at 12 to a block make (25 + 11) / 12 = 3 blocks. No rows make none.
int BendingScheduleTable::blockCount(int rows) const
{
    return (rows + rowsPerBlock() - 1) / rowsPerBlock();
}

// Blocks are full except perhaps the last: with 25 rows at 12 to a block, block 2 gets 25 - 24 =
// 1.
int BendingScheduleTable::rowsInBlock(int block, int rows) const
{
    return std::min(rowsPerBlock(), rows - block * rowsPerBlock());
}

void BendingScheduleTable::buildBlock(int block, int rows)
{
    content_.beginPart({SchedulePart::Kind::kBlock, block});
    const CString title = spacedTitle(L"Biegeliste", L"Stabstahl");
    const CString sketchHeading = tr(L"Bemaßte") + L" " + tr(L"Biegeform");
    const CString sketchUnit = tr(L"unmaßstäblich") + L" [cm]";
    const AcDbObjectId titleLayer = schedule_.layerTitle();
    const AcDbObjectId textLayer = schedule_.layerText();
    std::vector<ColumnHeading> headings = quantityHeadings(
        [this](const wchar_t* term) { return tr(term); }, settings_.plainDiameterSign, 137.0, 157.0);
    // The sketch column stands between the length and the running metres.
    headings.insert(headings.begin() + 4, {88.0, sketchHeading, sketchUnit});

    const double x = (kBlockWidth + kBlockGap) * block;
    // The block ends under its last row, not at the maximum height. Twelve rows give -(19 + 252) =
    // -271.
    const double bottom = -(kHeadingBottom + kRowHeight * rows);
    rectangle(x, 0.0, kBlockWidth, -bottom);
    line(LineLayer::Frame, x, -kTitleHeight, x + kBlockWidth, -kTitleHeight);
    line(LineLayer::Frame, x, -kHeadingBottom, x + kBlockWidth, -kHeadingBottom);
    for (double column : kColumnLines)
        line(LineLayer::Vertical, x + column, -kTitleHeight, x + column, bottom);
    text(title, x + kBlockWidth / 2.0, -5.0, titleLayer, schedule_.styleTitle(), kTitleTextHeight, AcDb::kTextCenter);
    // heading.x is the middle of its column: 88 lies halfway between 49 and 127, 137 between 127
    // and 147, and 157 between 147 and the edge at 167.
    for (const ColumnHeading& heading : headings) {
        text(heading.first, x + heading.x, -13.0, textLayer, schedule_.styleText(), kTextHeight, AcDb::kTextCenter);
        if (!heading.second.IsEmpty())
            text(heading.second, x + heading.x, -17.0, textLayer, schedule_.styleText(), kTextHeight,
                 AcDb::kTextCenter);
    }
}

void BendingScheduleTable::buildRow(int index, ScheduleRow& row)
{
    content_.beginPart({SchedulePart::Kind::kRow, index});
    // Whole-number division gives the block and the remainder gives the row within it. At 12 rows
    // to a block, index 13 is row 1 of block 1, with x = 172 and top = -40.
    const double x = (kBlockWidth + kBlockGap) * (index / rowsPerBlock());
    const double top = -(kHeadingBottom + kRowHeight * (index % rowsPerBlock()));
    const double baseline = top - 11.5;
    // A position already present in the row is used as it is; otherwise it is read once and kept
    // there for the caller.
    if (!row.position)
        row.position = readSchedulePosition(row.shapeId);
    const SchedulePosition& position = *row.position;
    schedule_.drawBarBending(AcGePoint3d(x + 49.0, top, 0.0), kRowHeight, row.shapeId, content_);
    const ScheduleRowTexts cells = scheduleRowTexts(position, weights_.getWeightPerMetre(position.diameter));
    text(intToString(row.number), x + 8.5, baseline, schedule_.layerTitle(), schedule_.styleNumber(), kTextHeight,
         AcDb::kTextRight);
    // Right edges of the values, two or three units before the column line that follows: the
    // pieces end at 20, before the line at 22.
    const std::pair<double, CString> values[] = {
        {20.0, cells.pieces}, {29.0, cells.diameter}, {47.0, cells.length},
        {145.0, cells.metres}, {165.0, cells.weight},
    };
    for (const auto& [at, value] : values)
        text(value, x + at, baseline, schedule_.layerText(), schedule_.styleText(), kTextHeight, AcDb::kTextRight);
    // Handed to buildTail, which adds up the printed figures and not the exact ones, so the totals
    // agree with a sum of the rows made by hand.
    row.diameter = position.diameter;
    row.printedMetres = cells.printedMetres;
    row.printedWeight = cells.printedWeight;
    row.variable = position.variable;
}

void BendingScheduleTable::buildTail(const std::vector<ScheduleRow>& rows)
{
    content_.beginPart({SchedulePart::Kind::kTail, 0});
    const int count = static_cast<int>(rows.size());
    const int blocks = blockCount(count);
    // A remainder of zero means that the last block is full. At 12 rows to a block, 24 rows leave
    // 12 in it and 25 leave 1.
    const int lastRows = count % rowsPerBlock() > 0 ? count % rowsPerBlock() : rowsPerBlock();
    freeRoom_ = truncated(maxHeight_ - kHeadingBottom - kRowHeight * lastRows);
    // The tail starts in the last block. The check keeps an empty table at x = 0, where the
    // formula would give -172.
    blockX_ = blocks > 0 ? (kBlockWidth + kBlockGap) * (blocks - 1) : 0.0;
    blockWidth_ = kBlockWidth;
    // The sums and the variable shapes start afresh, so building again does not add to an earlier
    // result.
    totalWeight_ = 0.0;
    std::fill(std::begin(groupWeights_), std::end(groupWeights_), 0.0);
    variableShapes_.removeAll();
    KOBAR_Diameters diameters;
    // Added up in table order, as the rows print them.
    for (const ScheduleRow& row : rows) {
        diameters.addLength(row.diameter, row.printedMetres);
        totalWeight_ += row.printedWeight;
        if (row.variable)
            variableShapes_.append(row.shapeId);
    }
    // The order of these calls is the order on the sheet, as each section starts where the one
    // before left freeRoom_ and blockX_. The group table also needs the sums that the diameter
    // table gathers.
    drawTotalWeight(count > 0);
    drawDiameterTable(diameters);
    drawGroupTable();
    drawProductionLine();
    drawFooter();
    if (!variableShapes_.isEmpty())
        drawAppendix();
}

// Returns the section's top as a negative y. With a maximum height of 280 and 240 free it is -40,
// right under a block of one row. A new block starts with the full height free.
double BendingScheduleTable::placeSection(bool startsNewBlock)
{
    if (startsNewBlock) {
        // Steps over the block being left by its own width, so blockWidth_ may be reset only
        // afterwards.
        blockX_ += blockWidth_ + kBlockGap;
        blockWidth_ = kBlockWidth;
        freeRoom_ = truncated(maxHeight_);
    }
    return -(maxHeight_ - freeRoom_);
}

// A section of 7 with its top at -40 leaves 280 - 40 - 7 - 5 = 228, so the next one starts at -52.
// The result may drop below zero, which sends the next section to a new block.
void BendingScheduleTable::endSection(double top, double height)
{
    freeRoom_ = truncated(maxHeight_ + top - height - kSectionGap);
}

void BendingScheduleTable::drawTotalWeight(bool tableAbove)
{
    constexpr double kHeight = 7.0;
    // The gap below is not part of the test, so a section may end right at the maximum height.
    const bool newBlock = freeRoom_ < kHeight;
    const double top = placeSection(newBlock);
    const double x = blockX_;
    // Under the table its bottom edge closes the row.
    if (newBlock || !tableAbove)
        line(LineLayer::Frame, x, top, x + kBlockWidth, top);
    line(LineLayer::Frame, x, top - kHeight, x + kBlockWidth, top - kHeight);
    line(LineLayer::Frame, x, top, x, top - kHeight);
    line(LineLayer::Frame, x + kBlockWidth, top, x + kBlockWidth, top - kHeight);
    text(tr(L"Gesamtgewicht") + L" [kg]   " + twoDecimals(totalWeight_), x + 165.0, top - 5.0, schedule_.layerTitle(),
         schedule_.styleText(), kTitleTextHeight, AcDb::kTextRight);
    endSection(top, kHeight);
}

void BendingScheduleTable::drawDiameterTable(const KOBAR_Diameters& diameters)
{
    std::vector<int> used;
    // Walks the diameters from the end of the list to its start and keeps those in use; the table
    // shows them in that order.
    for (int i = diameters.getCount() - 1; i >= 0; --i)
        if (diameters.isUsed(diameters.getDiameterAt(i)))
            used.push_back(diameters.getDiameterAt(i));
    // Seven for each diameter and seven for the headings. With no diameter in use the headings
    // remain alone.
    const double rowsHeight = 7.0 * static_cast<double>(used.size());
    const double height = rowsHeight + 7.0;
    const double top = placeSection(height > freeRoom_);
    const double x = blockX_;
    rectangle(x, top, kBlockWidth, height);
    line(LineLayer::Frame, x, top - 7.0, x + kBlockWidth, top - 7.0);
    for (double column : kWeightTableColumns)
        line(LineLayer::Vertical, x + column, top, x + column, top - height);
    // Starts at 1 because the line under the headings already closes the first row's top. For i =
    // 1 it lies at top - 14, between the first two diameters.
    for (std::size_t i = 1; i < used.size(); ++i)
        line(LineLayer::Horizontal, x, top - 7.0 - 7.0 * i, x + kBlockWidth, top - 7.0 - 7.0 * i);

    const AcDbObjectId titleLayer = schedule_.layerTitle();
    const AcDbObjectId textLayer = schedule_.layerText();
    const CString metres = upper(tr(L"Lfm"));
    text(upper(tr(L"Dim")), x + 20.5, top - 5.0, titleLayer, schedule_.styleTitle(), kTitleTextHeight, AcDb::kTextCenter);
    text(metres, x + 61.5, top - 5.0, titleLayer, schedule_.styleTitle(), kTitleTextHeight, AcDb::kTextCenter);
    text(L"KG/" + metres, x + 102.5, top - 5.0, titleLayer, schedule_.styleTitle(), kTitleTextHeight,
         AcDb::kTextCenter);
    text(L"KG", x + 143.5, top - 5.0, titleLayer, schedule_.styleTitle(), kTitleTextHeight, AcDb::kTextCenter);
    for (std::size_t i = 0; i < used.size(); ++i) {
        const int diameter = used[i];
        const double total = diameters.getTotal(diameter);
        const double perMetre = diameters.getWeightPerMetre(diameter);
        // Worked out from the summed metres of the diameter, whereas the total weight adds the
        // rows' printed weights. Rounding can therefore make the two differ slightly.
        const CString weight = twoDecimals(perMetre * total);
        // The first diameter's baseline is top - 12.5, which is 5.5 below the upper edge of its
        // row.
        const double baseline = top - 5.5 - 7.0 * static_cast<double>(i + 1);
        const std::pair<double, CString> values[] = {
            {22.5, intToString(diameter)}, {70.0, twoDecimals(total)}, {108.0, doubleToString(perMetre, 3, 0)},
            {153.0, weight},
        };
        for (const auto& [at, value] : values)
            text(value, x + at, baseline, textLayer, schedule_.styleText(), kTextHeight, AcDb::kTextRight);
        // weightGroup counts from 1 and the array from 0. The printed weight is added, so the
        // group table agrees with the lines above it.
        groupWeights_[weightGroup(diameter) - 1] += printedValue(weight);
    }
    endSection(top, height);
}

// Prints the sums left in groupWeights_ by drawDiameterTable and has to follow it; before that
// they are zero.
void BendingScheduleTable::drawGroupTable()
{
    constexpr double kHeight = 21.0;
    const double top = placeSection(freeRoom_ < kHeight);
    const double x = blockX_;
    rectangle(x, top, kBlockWidth, kHeight);
    line(LineLayer::Frame, x, top - 7.0, x + kBlockWidth, top - 7.0);
    line(LineLayer::Horizontal, x, top - 14.0, x + kBlockWidth, top - 14.0);
    for (double column : kWeightTableColumns)
        line(LineLayer::Vertical, x + column, top, x + column, top - kHeight);
    const AcDbObjectId titleLayer = schedule_.layerTitle();
    const CString diameter = upper(tr(L"Dim"));
    for (const auto& [at, heading] : {std::pair<double, CString>{20.5, diameter}, {61.5, L"KG"}, {102.5, diameter},
                                      {143.5, L"KG"}})
        text(heading, x + at, top - 5.0, titleLayer, schedule_.styleTitle(), kTitleTextHeight, AcDb::kTextCenter);
    struct Cells {
        double baseline;
        const wchar_t* leftLabel;
        int leftGroup;
        const wchar_t* rightLabel;
        int rightGroup;
    };
    // Each line pairs two groups, 0 with 2 and 1 with 3. The labels are fixed texts and have to
    // match the limits by which weightGroup sorts the diameters.
    for (const Cells& row : {Cells{top - 12.5, L"6-10", 0, L"20-30", 2}, Cells{top - 19.5, L"12-16", 1, L"36-40", 3}}) {
        const std::pair<double, CString> values[] = {
            {26.0, row.leftLabel}, {70.0, twoDecimals(groupWeights_[row.leftGroup])},
            {108.0, row.rightLabel}, {152.0, twoDecimals(groupWeights_[row.rightGroup])},
        };
        for (const auto& [at, value] : values)
            text(value, x + at, row.baseline, schedule_.layerText(), schedule_.styleText(), kTextHeight,
                 AcDb::kTextRight);
    }
    endSection(top, kHeight);
}

void BendingScheduleTable::drawProductionLine()
{
    constexpr double kHeight = 3.0;
    // Asks for two units more than the text height that endSection subtracts, so the line is not
    // set right at the lower limit.
    const double top = placeSection(freeRoom_ < kHeight + 2.0);
    const double x = blockX_;
    const int productions = settings_.productions;
    text(tr(L"Anzahl") + L" " + tr(L"Ausführungen") + L":  " + intToString(productions), x, top - 3.0,
         schedule_.layerTitle(), schedule_.styleTitle(), kTitleTextHeight, AcDb::kTextLeft);
    // For a single production the product would repeat the total weight, so it is left out. Three
    // productions of 120.50 print as (3 * 120.50) = 361.50 kg.
    if (productions > 1)
        text(tr(L"Gesamtgewicht") + L" (" + intToString(productions) + L" * " + twoDecimals(totalWeight_) + L") = " +
                 twoDecimals(productions * totalWeight_) + L" kg",
             x + kBlockWidth, top - 3.0, schedule_.layerTitle(), schedule_.styleTitle(), kTitleTextHeight,
             AcDb::kTextRight);
    endSection(top, kHeight);
}

void BendingScheduleTable::drawFooter()
{
    struct FooterLine {
        CString label;
        CString value;
    };
    std::vector<FooterLine> lines;
    // Empty values are skipped and the label goes to the first value that has text, be it the
    // first or the second. A further value of the group gets an empty label and stands below it.
    auto addGroup = [&](const wchar_t* term, const CString& first, const CString& second) {
        bool labelled = false;
        for (const CString* value : {&first, &second}) {
            if (value->IsEmpty())
                continue;
            lines.push_back({labelled ? CString() : tr(term) + L":", *value});
            labelled = true;
        }
    };
    addGroup(L"Stahlgruppe", settings_.steel, CString());
    addGroup(L"Betonsorte", settings_.concrete1, settings_.concrete2);
    addGroup(L"Betondeckung", settings_.cover1, settings_.cover2);
    // Without notes no section is opened, so the free room stays as the production line left it.
    if (lines.empty())
        return;
    // Lines are 6 apart and 3 high, with no space after the last: five lines take (10 - 1) * 3 =
    // 27.
    const double height = (2.0 * static_cast<double>(lines.size()) - 1.0) * 3.0;
    const double top = placeSection(freeRoom_ < height + 2.0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The first baseline lies one text height below the top, the following ones 6 further down
        // each.
        const double baseline = top - 3.0 - 6.0 * static_cast<double>(i);
        if (!lines[i].label.IsEmpty())
            text(lines[i].label, blockX_, baseline, schedule_.layerTitle(), schedule_.styleTitle(), kTitleTextHeight,
                 AcDb::kTextLeft);
        // Values start 35 to the right of the labels, also where the label is empty, so they stand
        // in one column.
        text(lines[i].value, blockX_ + 35.0, baseline, schedule_.layerTitle(), schedule_.styleTitle(),
             kTitleTextHeight, AcDb::kTextLeft);
    }
    endSection(top, height);
}
