#pragma once
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePoint2d.h"
#include "ge/AcGeVector3d.h"
#include "gi/AcGi.h"
#include "gi/RecordedPrimitive.h"

#include <functional>
#include <memory>
#include <vector>

class AcGiDrawable;
class AcGiViewportDraw;
class AcGiWorldDraw;

// A drawing context that keeps every primitive a drawable draws, with its traits and model
// transform, in a plain list (for tests, extents and outlines), or hands each to a sink as it is
// drawn (a regeneration of a whole space, which keeps none of them).
class PrimitiveRecorder {
public:
    using Sink = std::function<void(const RecordedPrimitive&)>;

    // The view that viewport-dependent drawings are made for.
    struct View {
        AcGeVector3d viewDir = AcGeVector3d::kZAxis;
        double pixelsPerUnit = 1.0;
    };

    PrimitiveRecorder();
    explicit PrimitiveRecorder(Sink sink);
    ~PrimitiveRecorder();
    PrimitiveRecorder(const PrimitiveRecorder&) = delete;
    PrimitiveRecorder& operator=(const PrimitiveRecorder&) = delete;

    AcGiRegenType regenType() const { return regenType_; }
    void setRegenType(AcGiRegenType regenType) { regenType_ = regenType; }
    bool isDragging() const { return isDragging_; }
    void setDragging(bool isDragging) { isDragging_ = isDragging; }
    // What a pick or a crossing window measures: only this area (world x and y) of the drawable
    // drawn, not of those it draws in turn, is wanted.
    void setPickArea(const AcGePoint2d& min, const AcGePoint2d& max);
    bool pickArea(AcGePoint2d& min, AcGePoint2d& max) const;
    // Only the box of the drawable (not of those it draws in turn) is measured.
    void setMeasuringBox(bool measuring) { measuringBox_ = measuring; }
    bool measuresBox() const { return measuringBox_ && isTopLevel(); }
    // Tells the drawable being drawn that the rest of its drawing is not wanted (regenAbort): one
    // that asks stops.
    void abandon() { abandoned_ = true; }
    bool abandoned() const { return abandoned_; }
    const View& view() const { return view_; }
    void setView(const View& view) { view_ = view; }
    // The drawing's layer "0": a drawable drawn inside another on this layer takes the outer one's.
    void setLayerZeroId(const AcDbObjectId& layerZeroId) { layerZeroId_ = layerZeroId; }

    // Draws one drawable as the host regenerates it: its own traits, its world drawing, and its
    // drawing for the view when the world drawing answers false. The model transforms in force
    // apply; transforms the drawable leaves pushed are dropped when it is done.
    void draw(AcGiDrawable* drawable);

    // The contexts, for calling a drawable's drawing directly (as saving proxy graphics does).
    AcGiWorldDraw& worldDraw();
    AcGiViewportDraw& viewportDraw();

    // A transform for everything drawn next (a viewport's model to paper mapping, a block's insert).
    void pushModelTransform(const AcGeMatrix3d& transform);
    void popModelTransform();
    const AcGeMatrix3d& modelTransform() const { return transforms_.back(); }

    const std::vector<RecordedPrimitive>& primitives() const { return primitives_; }
    std::vector<RecordedPrimitive> takePrimitives();
    void clear() { primitives_.clear(); }
    // Primitives left out because a coordinate was not a number (a damaged entity), for the caller
    // to report.
    std::size_t rejectedCount() const { return rejectedCount_; }

private:
    class Contexts;

    void drawDrawable(AcGiDrawable* drawable, bool nested);
    // Drawing the drawable given, not one it draws or one under a transform.
    bool isTopLevel() const { return blockTraits_.empty() && transforms_.size() == 1; }
    PrimitiveTraits currentTraits() const;
    void record(RecordedPrimitive primitive);

    void polyline(Adesk::UInt32 nbPoints, const AcGePoint3d* points, const AcGeVector3d* normal,
                  Adesk::GsMarker marker);
    void polygon(Adesk::UInt32 nbPoints, const AcGePoint3d* points);
    void circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal);
    void circle(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);
    void circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                     const AcGeVector3d& startVector, double sweepAngle, AcGiArcType arcType);
    void circularArc(const AcGePoint3d& start, const AcGePoint3d& point, const AcGePoint3d& end,
                     AcGiArcType arcType);
    void text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
              double height, double width, double oblique, std::wstring shown, bool isBackward,
              bool isUpsideDown);

    AcGiRegenType regenType_ = kAcGiStandardDisplay;
    bool isDragging_ = false;
    bool hasPickArea_ = false;
    bool measuringBox_ = false;
    AcGePoint2d pickMin_;
    AcGePoint2d pickMax_;
    bool abandoned_ = false;
    View view_;
    AcDbObjectId layerZeroId_;
    std::unique_ptr<Contexts> contexts_;
    std::vector<AcGeMatrix3d> transforms_{AcGeMatrix3d::kIdentity};
    // The traits of the drawables that draw the ones being drawn, innermost last.
    std::vector<PrimitiveTraits> blockTraits_;
    Sink sink_;
    std::vector<RecordedPrimitive> primitives_;
    std::size_t rejectedCount_ = 0;
};
