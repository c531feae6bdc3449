#pragma once
// What a layout shows, handed on primitive by primitive, for every picture of it (the SVG render,
// the plot): its paper entities over the model space seen through each viewport that is on,
// clipped to the viewport or its clip polyline. Only entities that are visible, on a layer that
// shows in the picture (neither off nor frozen, and plottable on paper), are drawn; what they leave
// by layer stays by layer. A viewport on a layer that is not plottable still plots what it shows,
// as a host does: only its own border is left out.
#include "db/AcDbObjectId.h"
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePoint2d.h"
#include "gi/PrimitiveRecorder.h"
#include "gi/SvgWriter.h"

#include <functional>
#include <map>
#include <vector>

class AcDbDatabase;

// What the layers of a drawing show in a picture, each looked up once.
class LayerStyleCache {
public:
    explicit LayerStyleCache(PictureKind picture) : picture_(picture) {}

    const SvgLayerStyle& style(const AcDbObjectId& layerId);
    // Whether what is drawn on the layer shows in the picture.
    bool shows(const AcDbObjectId& layerId) { return style(layerId).shows(picture_); }

private:
    PictureKind picture_;
    std::map<AcDbObjectId, SvgLayerStyle> styles_;
};

struct LayoutPictureSink {
    // A group of primitives on the sheet (no boundary), or seen through a closed boundary in
    // output coordinates: only what lies inside it shows.
    std::function<void(std::vector<AcGePoint2d> clipBoundary)> beginGroup;
    PrimitiveRecorder::Sink add;
};

// The block of a layout: model space for a null or empty name or "Model"; null for a layout the
// drawing does not have.
AcDbObjectId layoutBlockNamed(AcDbDatabase* database, const ACHAR* layoutName, bool& isModel);

// Draws the block of a layout (or model space) into the sink, with paper (or model) coordinates
// taken into output coordinates by the transform: the viewports' groups first, then the sheet's.
void drawLayoutPicture(AcDbDatabase* database, AcDbObjectId blockId, bool isModel, const AcGeMatrix3d& toOutput,
                       LayerStyleCache& layers, const LayoutPictureSink& sink);

// Draws the block's shown entities, handing each primitive on as it is drawn.
void drawShownEntities(AcDbDatabase* database, AcDbObjectId blockId, const AcGeMatrix3d& transform,
                       LayerStyleCache& layers, const PrimitiveRecorder::Sink& sink);
