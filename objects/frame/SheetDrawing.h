#pragma once
// The graphics of a sheet, worked out from its fields at every drawing: paper edge, cutting marks,
// border frame, cross, binding and fold marks, the side view of the folded sheet and the size
// texts. Every corner and mark start it draws is offered to the endpoint snap.
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGePoint3dArray.h"
#include "mfc/CString.h"

class AcGiTextStyle;
class AcGiWorldDraw;
class QZTRPaper;

// What the drawing takes from outside the sheet: the settings and the running command.
struct SheetDrawContext {
    // Smallest width of the last panel of the folded sheet.
    int minPlaitSize = 0;
    // Plotting leaves out the corner marks when their layer does not plot.
    bool showCutting = true;
    // Plotting leaves out the fold diagram and the area text when their layer does not plot.
    bool showDimension = true;
    // The size of a sheet being dragged by a grip or placed by the sheet command.
    bool showSizePreview = false;
};

class SheetDrawing {
public:
    SheetDrawing(const QZTRPaper& sheet, const SheetDrawContext& context, AcGiWorldDraw& worldDraw,
                 AcGePoint3dArray& snapPoints);

    void draw();

private:
    AcGePoint3d at(double x, double y) const;
    void snap(double x, double y);
    void mark(double x1, double y1, double x2, double y2);
    void useLayer(const AcDbObjectId& layerId, bool thinnest = false);

    void drawPaperEdge();
    void drawCuttingMarks();
    void drawBorder();
    void drawCrossMarks();
    void drawBindingMark();
    void drawFoldMarks();
    void drawFoldDiagram(const AcArray<int>& positions);
    void drawSizePreview();
    void drawAreaText();
    // Text in the style of the size texts at that size; at is where its start lands.
    void drawText(const CString& text, double size, const AcGePoint3d& at, const AcGeVector3d& direction);
    AcGiTextStyle sizeTextStyle(double size) const;

    const QZTRPaper& sheet_;
    SheetDrawContext context_;
    AcGiWorldDraw& worldDraw_;
    AcGePoint3dArray& snapPoints_;
    AcGePoint3d base_;
    double width_;
    double height_;
    double left_;
    double right_;
    double top_;
    double bottom_;
    bool bindingLeft_;
    // Width of the front panel of the folded sheet.
    int front_;
};
