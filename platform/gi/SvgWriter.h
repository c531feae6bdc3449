#pragma once
#include "ge/AcGePoint2d.h"
#include "gi/AcCmEntityColor.h"
#include "gi/RecordedPrimitive.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A picture of the drawing on screen (the SVG render), or on paper (the plot).
enum class PictureKind { kScreen, kPlot };

// What the drawing tells a picture about a layer: whether what is drawn on it shows, and what
// by-layer primitives on it show.
struct SvgLayerStyle {
    AcCmEntityColor color = AcCmEntityColor::fromColorIndex(AcCmEntityColor::kACIWhite);
    AcDb::LineWeight lineWeight = AcDb::kLnWtByLwDefault;
    // On and thawed.
    bool isVisible = true;
    bool isPlottable = true;

    // What is drawn on the layer shows on screen when the layer is on and thawed, on paper only
    // when it is plottable too.
    bool shows(PictureKind picture) const { return isVisible && (picture == PictureKind::kScreen || isPlottable); }
};
using SvgLayerStyles = std::function<SvgLayerStyle(const AcDbObjectId& layerId)>;

// Renders recorded primitives as an SVG picture seen from above: y up as in the drawing, the view
// box round everything drawn with a small margin, white paper with colour 7 drawn black, colours
// from the index table, by-layer colours and lineweights from the drawing's layers, lineweights
// as line widths on screen, texts in Liberation Sans (Arial) at their measured length. The same
// primitives give the same bytes. Each primitive becomes its element as it comes, so that a whole
// space's primitives are never kept.
class SvgWriter {
public:
    // Without layer styles every layer shows, white (drawn black) at the default lineweight.
    explicit SvgWriter(SvgLayerStyles layerStyles = nullptr);
    ~SvgWriter();
    SvgWriter(const SvgWriter&) = delete;
    SvgWriter& operator=(const SvgWriter&) = delete;

    // Starts a group of primitives on the sheet, or seen through a window of it (a viewport) when
    // a closed boundary is given: only what lies inside it shows.
    void beginGroup(std::vector<AcGePoint2d> clipBoundary = {});
    // A primitive of the group begun last (of one on the sheet when none is), drawn over the ones
    // before.
    void add(const RecordedPrimitive& primitive);
    // A group on the sheet, or seen through a window, at once.
    void add(const std::vector<RecordedPrimitive>& primitives);
    void addClipped(const std::vector<RecordedPrimitive>& primitives, std::vector<AcGePoint2d> boundary);

    std::string document() const;

private:
    struct Box;
    class Renderer;
    struct Group;

    SvgLayerStyles layerStyles_;
    std::unique_ptr<Renderer> renderer_;
    std::vector<Group> groups_;
};
