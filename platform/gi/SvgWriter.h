#pragma once
#include "ge/AcGePoint2d.h"
#include "gi/AcCmEntityColor.h"
#include "gi/RecordedPrimitive.h"

#include <functional>
#include <string>
#include <vector>

// What the drawing tells the writer about a layer: what by-layer primitives on it show.
struct SvgLayerStyle {
    AcCmEntityColor color = AcCmEntityColor::fromColorIndex(AcCmEntityColor::kACIWhite);
    AcDb::LineWeight lineWeight = AcDb::kLnWtByLwDefault;
    bool isVisible = true;
};
using SvgLayerStyles = std::function<SvgLayerStyle(const AcDbObjectId& layerId)>;

// Renders recorded primitives as an SVG picture seen from above: y up as in the drawing, the view
// box round everything drawn with a small margin, white paper with colour 7 drawn black, colours
// from the index table, by-layer colours and lineweights from the drawing's layers, lineweights
// as line widths on screen, texts in Liberation Sans (Arial) at their measured length. The same
// primitives give the same bytes.
class SvgWriter {
public:
    // Without layer styles every layer shows, white (drawn black) at the default lineweight.
    explicit SvgWriter(SvgLayerStyles layerStyles = nullptr);

    // Primitives on the sheet, drawn in order, each over the ones before.
    void add(std::vector<RecordedPrimitive> primitives);
    // Primitives seen through a window of the sheet (a viewport): only what lies inside the
    // closed boundary shows.
    void addClipped(std::vector<RecordedPrimitive> primitives, std::vector<AcGePoint2d> boundary);

    std::string document() const;

private:
    struct Group {
        std::vector<RecordedPrimitive> primitives;
        std::vector<AcGePoint2d> clipBoundary;
    };

    SvgLayerStyles layerStyles_;
    std::vector<Group> groups_;
};
