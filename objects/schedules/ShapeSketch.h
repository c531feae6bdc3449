#pragma once
// The sketch of a position's bar in its row of a bending schedule, the same in the drawing's
// schedule and in the PDF schedule: what is drawn is decided here, the medium's canvas puts it down
// in its own sizes and pens. A bar shape shows its outline turned and scaled into the row's box, the
// segments' texts beside their segments and a mark at each bend that is no multiple of 45 degrees,
// every text where it touches no line and no other text; a special shape shows the template of its
// type, whose figures are worked out here.
#include "BarSketchGeometry.h"
#include "SketchTextLayout.h"

#include "db/AcDbObjectId.h"
#include "mfc/CString.h"

#include <vector>

class QZTRDivHeraus;
class QZTRPosHeraus;

// A text of the sketch, its capitals centred on the point, running along the direction (a unit
// vector that reads from the left or from below), in the frame of the outline the canvas answered.
struct SketchText {
    CString text;
    AcGePoint2d centre;
    AcGeVector2d direction;
};

// A bend's mark: a line from 1 to 3 along the shorter leg beyond the bend and an arc of this radius
// about it.
constexpr double kBendArcRadius = 2.0;

// What sizes a medium draws a bar shape's sketch in.
struct BarSketchStyle {
    // The box the outline is fitted into.
    double boxWidth = 0.0;
    double boxHeight = 0.0;
    // Between a segment and its text.
    double segmentTextGap = 0.0;
    // Bends are marked only on a sketch that shows a segment text.
    bool bendMarksNeedTexts = false;
};

// What a sketch's text keeps from the middle of a line, from the other texts and from the cell's
// edge (mm on paper): a little more than the widest line's half width.
constexpr double kSketchTextClearance = 0.4;

enum class SketchTextKind { kSegment, kBendAngle };

class SketchCanvas {
public:
    virtual ~SketchCanvas() = default;

    virtual const BarSketchStyle& style() const = 0;
    // Before anything of the bar shape is drawn.
    virtual void beginBarShape(const QZTRPosHeraus& shape);
    // Puts the fitted outline (its lower left at the origin) into the middle of the row's box and
    // draws it; the texts and marks are placed on the outline answered.
    virtual const AcDbPolyline& drawOutline(FittedOutline fitted) = 0;
    // The row's cell in the frame of the outline answered: the texts stay inside it.
    virtual void cell(AcGePoint2d& lowerLeft, AcGePoint2d& upperRight) const = 0;
    // A text's size as the canvas writes it.
    virtual SketchTextSize textSize(const CString& text, SketchTextKind kind) const = 0;
    virtual void drawSegmentTexts(const std::vector<SketchText>& texts) = 0;
    // Each mark with the text of its angle.
    virtual void drawBendMarks(const std::vector<BendMark>& marks, const std::vector<SketchText>& texts) = 0;
    // Once the texts and marks of a bar shape are drawn.
    virtual void finishBarShape();

    // The template of each special shape type.
    virtual void drawHelix(const QZTRDivHeraus& shape) = 0;
    virtual void drawChair(const QZTRDivHeraus& shape) = 0;
    virtual void drawSlantedChair(const QZTRDivHeraus& shape) = 0;
    virtual void drawAngleLoop(const QZTRDivHeraus& shape) = 0;
};

// Nothing is drawn for an id that opens as neither a bar shape nor a special shape, nor for an
// outline of one point.
void drawShapeSketch(AcDbObjectId shapeId, SketchCanvas& canvas);

// The figures the special shapes' templates write.
// Millimetres as whole centimetres, the fraction cut off.
CString wholeCentimetres(long long millimetres);
// A parameter's letter: its dashed term's translation without the dashes.
CString sketchLetter(CString translation);
// The helix's height: pitch times turns, in whole centimetres.
CString helixHeight(const QZTRDivHeraus& shape);
// Whether the helix shows its base bar length and lap: when it is longer than one base bar.
bool helixShowsJoints(const QZTRDivHeraus& shape);
// The base bar length in metres with one decimal.
CString helixBaseLength(const QZTRDivHeraus& shape);
// The inclined chair's slope, a leg 30 degrees off the vertical: height / cos 30, whole centimetres.
CString chairSlope(const QZTRDivHeraus& shape);
// Whether the angle loop's end is a semicircle.
bool angleLoopIsRounded(const QZTRDivHeraus& shape);
// The angle loop's straight length: a rounded end takes half its diameter off. Signed, so that a
// bend wider than the leg gives a negative length rather than a wrapped one.
CString angleLoopLength(const QZTRDivHeraus& shape);
// The length of the rounded end's arc in whole centimetres.
CString angleLoopArc(const QZTRDivHeraus& shape);
