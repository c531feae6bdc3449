#pragma once
// Where the texts of a bar shape's sketch go. Each text has a place of its own beside its segment
// or bend; where it would touch a line of the sketch, a text placed before it or the cell's edge,
// it moves to the nearest place around that one where it touches nothing (which may be across its
// line). A text that finds none takes the place where it touches least.
#include "ge/AcGePoint2d.h"
#include "ge/AcGeVector2d.h"
#include "gi/TextMetrics.h"

#include <utility>
#include <vector>

class AcDbPolyline;

// A text's size as its medium writes it: its capitals' box (its advance by the capitals' height), by
// which it is centred, and the box of what a reader may show of it (its glyphs in any font of its
// widths) from the start of its baseline, which keeps the clearance.
struct SketchTextSize {
    double width = 0.0;
    double height = 0.0;
    TextMetrics::TextBox shown;
};

// A text's capitals centred on a point, running along a unit direction.
struct SketchTextBox {
    AcGePoint2d centre;
    AcGeVector2d direction;
    SketchTextSize size;
};

// The direction a text runs in so that it reads from the left or from below: turned half round when
// it would point left or straight down.
AcGeVector2d readableDirection(const AcGeVector2d& direction);

class SketchTextLayout {
public:
    // The cell's corners in the outline's frame; what a text keeps from a line, another text and
    // the cell's edge.
    SketchTextLayout(const AcGePoint2d& cellMin, const AcGePoint2d& cellMax, double clearance);

    // The lines that texts keep clear of.
    void addOutline(const AcDbPolyline& outline);
    void addLine(const AcGePoint2d& from, const AcGePoint2d& to);
    // Counter-clockwise from the start to the end angle.
    void addArc(const AcGePoint2d& centre, double radius, double startAngle, double endAngle);

    // The text at its own place or the nearest free one around it; later texts keep clear of it.
    SketchTextBox place(const SketchTextBox& own);
    // A pictogram's letter set from an anchor (its insertion point), its capitals' box centred at
    // anchor + toCentre and running along the direction: placed as above, the anchor answered moved
    // with the box.
    AcGePoint2d placeLetter(const AcGePoint2d& anchor, const AcGeVector2d& toCentre, const AcGeVector2d& direction,
                            const SketchTextSize& size);

private:
    // What the box touches: 0 when it is free.
    int touches(const SketchTextBox& box) const;

    AcGePoint2d cellMin_;
    AcGePoint2d cellMax_;
    double clearance_;
    std::vector<std::pair<AcGePoint2d, AcGePoint2d>> lines_;
    std::vector<SketchTextBox> placed_;
};
