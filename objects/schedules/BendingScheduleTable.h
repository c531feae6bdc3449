#pragma once
// The table of a bending schedule as calculateBlockRecord computes it (ScheduleContent): column blocks of rows, then
// the total weight, the diameter and group tables, the production line, the footer and the appendix of variable
// lengths, each section where the room left in the current block allows. Lengths are plotted millimetres; y grows up,
// the table down from 0.
#include "QZTRBiegeListe.h"
#include "ScheduleRows.h"
#include "ScheduleSettings.h"

#include "db/AcDb.h"
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"
#include "mfc/CString.h"
#include "rx/AcArray.h"

#include <vector>

class AcDbText;
class KOBAR_ArxService;
class ScheduleContent;
class KOBAR_Diameters;
class KOBAR_SteelBars;

class BendingScheduleTable {
public:
    // The schedule open for read at least.
    BendingScheduleTable(const QZTRBiegeListe& schedule, ScheduleContent& content);

    // Adds the table's entities to the content.
    void build();

private:
    enum class LineLayer { Horizontal, Vertical, Frame };
    struct Line {
        AcGePoint3d from;
        AcGePoint3d to;
    };

    CString tr(const wchar_t* term) const;
    // "B I E G E L I S T E  -  S T A B S T A H L" of two terms.
    CString spacedTitle(const wchar_t* first, const wchar_t* second) const;
    void line(LineLayer layer, double x1, double y1, double x2, double y2);
    void rectangle(double x, double top, double width, double height);
    // The text made, which the table holds.
    const AcDbText& text(const CString& content, double x, double y, AcDbObjectId layer, AcDbObjectId style,
                         double height, AcDb::TextHorzMode mode);
    void appendLines();

    // The rows in column blocks; the room left under the last one.
    void drawMainTable(const KOBAR_SteelBars& bars, KOBAR_Diameters& diameters);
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
