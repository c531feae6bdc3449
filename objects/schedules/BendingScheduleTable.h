#pragma once
// The table of a bending schedule as calculateBlockRecord computes it (ScheduleContent): column blocks of rows, then
// the total weight, the diameter and group tables, the production line, the footer and the appendix of variable
// lengths, each section where the room left in the current block allows. Lengths are plotted millimetres; y grows up,
// the table down from 0. Each entity belongs to a part (a row, a block's frame and headings, the sections after the
// rows), so that a recount can draw again the parts that changed alone.
#include "KOBAR_Diameters.h"
#include "QZTRBiegeListe.h"
#include "ScheduleContent.h"
#include "ScheduleRows.h"
#include "ScheduleSettings.h"

#include "db/AcDb.h"
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"
#include "mfc/CString.h"
#include "rx/AcArray.h"

#include <optional>
#include <vector>

class AcDbText;
class KOBAR_ArxService;

// A position the table lists, and what its row adds to the totals (filled in when the row is drawn).
struct ScheduleRow {
    AcDbObjectId shapeId;
    int number = 0;
    int diameter = 0;
    double printedMetres = 0.0;
    double printedWeight = 0.0;
    // A bar shape of variable lengths, which the appendix details.
    bool variable = false;
    // What the row was drawn from: a row drawn again at another place of the table (a row before it
    // went) shows what it showed, without reading its position again.
    std::optional<SchedulePosition> position;
};

class BendingScheduleTable {
public:
    // The schedule open for read at least.
    BendingScheduleTable(const QZTRBiegeListe& schedule, ScheduleContent& content);

    // The positions of the schedule's number range in table order; false when the drawing's
    // positions cannot be read (the table then stands empty).
    bool listPositions(std::vector<ScheduleRow>& rows) const;
    // Adds the whole table's entities to the content, each column block's frame and headings with
    // its rows, then the sections after them, and fills in the rows' values.
    void build(std::vector<ScheduleRow>& rows);
    // The parts of the table alone, each as build draws it: the frame and headings of a column
    // block holding that many rows; the row at that place of the table; the sections after the rows
    // from the values of every row. finish() adds the lines of what was drawn.
    int blockCount(int rows) const;
    int rowsInBlock(int block, int rows) const;
    void buildBlock(int block, int rows);
    void buildRow(int index, ScheduleRow& row);
    void buildTail(const std::vector<ScheduleRow>& rows);
    void finish();

private:
    enum class LineLayer { Horizontal, Vertical, Frame };
    struct Line {
        AcGePoint3d from;
        AcGePoint3d to;
        SchedulePart part;
    };

    CString tr(const wchar_t* term) const;
    // "B I E G E L I S T E  -  S T A B S T A H L" of two terms.
    CString spacedTitle(const wchar_t* first, const wchar_t* second) const;
    void line(LineLayer layer, double x1, double y1, double x2, double y2);
    void rectangle(double x, double top, double width, double height);
    // The text made, which the table holds; narrowed by a width factor below 1.
    const AcDbText& text(const CString& content, double x, double y, AcDbObjectId layer, AcDbObjectId style,
                         double height, AcDb::TextHorzMode mode, double widthFactor = 1.0);

    int rowsPerBlock() const;
    // Where a section of that height goes: under the last one when the test lets it, else at the
    // top of the next block. The top (y) of the section.
    double placeSection(bool startsNewBlock);
    void endSection(double top, double height);
    void drawTotalWeight(bool tableAbove);
    void drawDiameterTable(const KOBAR_Diameters& diameters);
    void drawGroupTable();
    void drawProductionLine();
    void drawFooter();
    void drawAppendix();

    const QZTRBiegeListe& schedule_;
    ScheduleContent& content_;
    KOBAR_ArxService* service_;
    ScheduleSettings settings_;
    double maxHeight_;
    // The weights per metre of the diameters, which the rows print.
    KOBAR_Diameters weights_;
    // Left edge of the current block, and the room left in it (whole mm).
    double blockX_ = 0.0;
    double blockWidth_ = 0.0;
    int freeRoom_ = 0;
    double totalWeight_ = 0.0;
    double groupWeights_[kWeightGroups] = {};
    AcDbObjectIdArray variableShapes_;
    std::vector<Line> horizontal_;
    std::vector<Line> vertical_;
    std::vector<Line> frame_;
};
