#pragma once
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"
#include "gi/PrimitiveTraits.h"

#include <functional>
#include <string>
#include <vector>

// One primitive as a drawable drew it, in model coordinates, with the traits and the model
// transform (model to world) in force. Circles and three-point shapes are kept in centre form.
struct RecordedPrimitive {
    enum class Kind { kPolyline, kPolygon, kCircle, kArc, kText };

    Kind kind = Kind::kPolyline;
    PrimitiveTraits traits;
    AcGeMatrix3d modelTransform;

    // Polyline and polygon.
    std::vector<AcGePoint3d> points;
    Adesk::GsMarker subEntMarker = -1;

    // Normal of circle, arc and text; of a polyline when it was given one (else the zero vector).
    AcGeVector3d normal;

    // Circle and arc. A circle runs once round from startVector, counter-clockwise about normal.
    AcGePoint3d center;
    double radius = 0.0;
    AcGeVector3d startVector;
    double sweepAngle = 0.0;
    AcGiArcType arcType = kAcGiArcSimple;

    // Text: the shown string (codes replaced), at position along direction; height of the
    // capitals, width factor, oblique angle and the mirror flags of its style.
    std::wstring text;
    AcGePoint3d position;
    AcGeVector3d direction;
    double height = 0.0;
    double widthFactor = 1.0;
    double oblique = 0.0;
    bool isBackward = false;
    bool isUpsideDown = false;
};

// Names an id in a dump: the drawing's layer or linetype name, or a handle.
using IdNamer = std::function<std::string(const AcDbObjectId&)>;

// One line per primitive: kind, geometry, traits, and the model transform when it is not the
// identity. Numbers have `decimals` places (half away from zero); without a namer, ids are
// numbered #1, #2, ... in the order they first appear and the null id is "null".
std::string dumpPrimitives(const std::vector<RecordedPrimitive>& primitives, int decimals = 3,
                           const IdNamer& idNamer = nullptr);
