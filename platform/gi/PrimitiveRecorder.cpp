#include "gi/PrimitiveRecorder.h"

#include "ge/AcGeCircArc3d.h"
#include "ge/AcGePoint2d.h"
#include "gi/AcGiDrawable.h"
#include "gi/AcGiDrawableTraits.h"
#include "gi/AcGiTextStyle.h"
#include "gi/AcGiViewport.h"
#include "gi/AcGiViewportDraw.h"
#include "gi/AcGiViewportGeometry.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "gi/TextControlCodes.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kFullTurn = 2.0 * std::numbers::pi;

bool isFinite(const AcGePoint3d& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}
bool isFinite(const AcGeVector3d& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A primitive with a coordinate that is not a number would poison extents and renders: dropped.
bool isFinite(const RecordedPrimitive& p) {
    for (const AcGePoint3d& v : p.points)
        if (!isFinite(v))
            return false;
    return isFinite(p.normal) && isFinite(p.center) && std::isfinite(p.radius) && isFinite(p.startVector) &&
           std::isfinite(p.sweepAngle) && isFinite(p.position) && isFinite(p.direction) &&
           std::isfinite(p.height) && std::isfinite(p.widthFactor) && std::isfinite(p.oblique);
}

} // namespace

// The host's interfaces over the recorder: the world and viewport geometry differ in type only,
// so one template serves both.
class PrimitiveRecorder::Contexts {
public:
    explicit Contexts(PrimitiveRecorder& recorder)
        : worldDraw(recorder, traits), viewportDraw(recorder, traits) {}

    class Traits : public AcGiDrawableTraits {
    public:
        void setColor(Adesk::UInt16 color) override { values.color.setColorIndex(color); }
        void setTrueColor(const AcCmEntityColor& color) override { values.color = color; }
        void setLayer(const AcDbObjectId& layerId) override { values.layerId = layerId; }
        void setLineType(const AcDbObjectId& lineTypeId) override { values.lineTypeId = lineTypeId; }
        void setLineWeight(AcDb::LineWeight lineWeight) override { values.lineWeight = lineWeight; }
        void setFillType(AcGiFillType fillType) override { values.fillType = fillType; }
        void setSelectionMarker(Adesk::GsMarker marker) override { values.selectionMarker = marker; }

        Adesk::UInt16 color() const override { return values.color.colorIndex(); }
        AcCmEntityColor trueColor() const override { return values.color; }
        AcDbObjectId layerId() const override { return values.layerId; }
        AcDbObjectId lineTypeId() const override { return values.lineTypeId; }
        AcDb::LineWeight lineWeight() const override { return values.lineWeight; }
        AcGiFillType fillType() const override { return values.fillType; }

        PrimitiveTraits values;
    };

    template <class Base> class Geometry final : public Base {
    public:
        explicit Geometry(PrimitiveRecorder& recorder) : recorder_(recorder) {}

        Adesk::Boolean polyline(Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList,
                                const AcGeVector3d* pNormal, Adesk::GsMarker lBaseSubEntMarker) override {
            recorder_.polyline(nbPoints, pVertexList, pNormal, lBaseSubEntMarker);
            return Adesk::kFalse;
        }
        Adesk::Boolean polygon(Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList) override {
            recorder_.polygon(nbPoints, pVertexList);
            return Adesk::kFalse;
        }
        Adesk::Boolean circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) override {
            recorder_.circle(center, radius, normal);
            return Adesk::kFalse;
        }
        Adesk::Boolean circle(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) override {
            recorder_.circle(p1, p2, p3);
            return Adesk::kFalse;
        }
        Adesk::Boolean circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                                   const AcGeVector3d& startVector, double sweepAngle,
                                   AcGiArcType arcType) override {
            recorder_.circularArc(center, radius, normal, startVector, sweepAngle, arcType);
            return Adesk::kFalse;
        }
        Adesk::Boolean circularArc(const AcGePoint3d& start, const AcGePoint3d& point, const AcGePoint3d& end,
                                   AcGiArcType arcType) override {
            recorder_.circularArc(start, point, end, arcType);
            return Adesk::kFalse;
        }
        Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal,
                            const AcGeVector3d& direction, double height, double width, double oblique,
                            const ACHAR* pMsg) override {
            recorder_.text(position, normal, direction, height, width, oblique, shownText(pMsg, -1, false),
                           false, false);
            return Adesk::kFalse;
        }
        Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal,
                            const AcGeVector3d& direction, const ACHAR* pMsg, Adesk::Int32 length,
                            Adesk::Boolean raw, const AcGiTextStyle& style) override {
            recorder_.text(position, normal, direction, style.textSize(), style.xScale(),
                           style.obliquingAngle(), shownText(pMsg, length, raw), style.isBackward(),
                           style.isUpsideDown());
            return Adesk::kFalse;
        }
        Adesk::Boolean pushModelTransform(const AcGeMatrix3d& xMat) override {
            recorder_.pushModelTransform(xMat);
            return Adesk::kFalse;
        }
        Adesk::Boolean popModelTransform() override {
            recorder_.popModelTransform();
            return Adesk::kFalse;
        }
        Adesk::Boolean draw(AcGiDrawable* pDrawable) override {
            recorder_.drawDrawable(pDrawable, true);
            return Adesk::kFalse;
        }

    private:
        PrimitiveRecorder& recorder_;
    };

    template <class Base, class GeometryBase> class Draw : public Base {
    public:
        Draw(PrimitiveRecorder& recorder, Traits& traits)
            : recorder_(recorder), traits_(traits), geometry_(recorder) {}

        AcGiRegenType regenType() const override { return recorder_.regenType(); }
        Adesk::Boolean regenAbort() const override { return recorder_.abandoned(); }
        AcGiSubEntityTraits& subEntityTraits() const override { return traits_; }
        Adesk::Boolean isDragging() const override { return recorder_.isDragging(); }
        bool pickArea(AcGePoint2d& min, AcGePoint2d& max) const override { return recorder_.pickArea(min, max); }
        bool measuresBox() const override { return recorder_.measuresBox(); }
        GeometryBase& geometry() const override { return geometry_; }

    protected:
        PrimitiveRecorder& recorder_;

    private:
        Traits& traits_;
        mutable Geometry<GeometryBase> geometry_;
    };

    class Viewport : public AcGiViewport {
    public:
        explicit Viewport(const PrimitiveRecorder& recorder) : recorder_(recorder) {}

        AcGeVector3d viewDir() const override { return recorder_.view().viewDir; }
        void getNumPixelsInUnitSquare(const AcGePoint3d&, AcGePoint2d& pixelArea, bool) const override {
            pixelArea.set(recorder_.view().pixelsPerUnit, recorder_.view().pixelsPerUnit);
        }

    private:
        const PrimitiveRecorder& recorder_;
    };

    class ViewportDraw : public Draw<AcGiViewportDraw, AcGiViewportGeometry> {
    public:
        ViewportDraw(PrimitiveRecorder& recorder, Traits& traits)
            : Draw(recorder, traits), viewport_(recorder) {}

        AcGiViewport& viewport() const override { return viewport_; }

    private:
        mutable Viewport viewport_;
    };

    Traits traits;
    Draw<AcGiWorldDraw, AcGiWorldGeometry> worldDraw;
    ViewportDraw viewportDraw;
};

PrimitiveRecorder::PrimitiveRecorder() : contexts_(std::make_unique<Contexts>(*this)) {}

PrimitiveRecorder::PrimitiveRecorder(Sink sink) : contexts_(std::make_unique<Contexts>(*this)), sink_(std::move(sink)) {}

PrimitiveRecorder::~PrimitiveRecorder() = default;

AcGiWorldDraw& PrimitiveRecorder::worldDraw() {
    return contexts_->worldDraw;
}

AcGiViewportDraw& PrimitiveRecorder::viewportDraw() {
    return contexts_->viewportDraw;
}

void PrimitiveRecorder::draw(AcGiDrawable* drawable) {
    drawDrawable(drawable, false);
}

void PrimitiveRecorder::drawDrawable(AcGiDrawable* drawable, bool nested) {
    if (drawable == nullptr)
        return;
    PrimitiveTraits& traits = contexts_->traits.values;
    const PrimitiveTraits outer = traits;
    if (nested)
        blockTraits_.push_back(currentTraits());
    const std::size_t transformDepth = transforms_.size();

    traits = PrimitiveTraits();
    drawable->setAttributes(&contexts_->traits);
    if (!drawable->worldDraw(&contexts_->worldDraw))
        drawable->viewportDraw(&contexts_->viewportDraw);

    transforms_.resize(transformDepth);
    if (nested)
        blockTraits_.pop_back();
    traits = outer;
}

PrimitiveTraits PrimitiveRecorder::currentTraits() const {
    const PrimitiveTraits& own = contexts_->traits.values;
    return blockTraits_.empty() ? own : inheritFromBlock(own, blockTraits_.back(), layerZeroId_);
}

void PrimitiveRecorder::setPickArea(const AcGePoint2d& min, const AcGePoint2d& max) {
    hasPickArea_ = true;
    pickMin_ = min;
    pickMax_ = max;
}

bool PrimitiveRecorder::pickArea(AcGePoint2d& min, AcGePoint2d& max) const {
    // A drawable drawn inside another sees the area in coordinates not its own.
    if (!hasPickArea_ || !isTopLevel())
        return false;
    min = pickMin_;
    max = pickMax_;
    return true;
}

void PrimitiveRecorder::pushModelTransform(const AcGeMatrix3d& transform) {
    transforms_.push_back(transforms_.back() * transform);
}

void PrimitiveRecorder::popModelTransform() {
    // The identity at the bottom is the world itself; an unbalanced pop leaves it.
    if (transforms_.size() > 1)
        transforms_.pop_back();
}

std::vector<RecordedPrimitive> PrimitiveRecorder::takePrimitives() {
    std::vector<RecordedPrimitive> taken;
    taken.swap(primitives_);
    return taken;
}

void PrimitiveRecorder::record(RecordedPrimitive primitive) {
    if (!isFinite(primitive)) {
        ++rejectedCount_;
        return;
    }
    primitive.traits = currentTraits();
    primitive.modelTransform = transforms_.back();
    if (sink_)
        sink_(primitive);
    else
        primitives_.push_back(std::move(primitive));
}

void PrimitiveRecorder::polyline(Adesk::UInt32 nbPoints, const AcGePoint3d* points,
                                 const AcGeVector3d* normal, Adesk::GsMarker marker) {
    if (nbPoints == 0 || points == nullptr)
        return;
    RecordedPrimitive p;
    p.kind = RecordedPrimitive::Kind::kPolyline;
    p.points.assign(points, points + nbPoints);
    if (normal != nullptr)
        p.normal = *normal;
    p.subEntMarker = marker;
    record(std::move(p));
}

void PrimitiveRecorder::polygon(Adesk::UInt32 nbPoints, const AcGePoint3d* points) {
    if (nbPoints == 0 || points == nullptr)
        return;
    RecordedPrimitive p;
    p.kind = RecordedPrimitive::Kind::kPolygon;
    p.points.assign(points, points + nbPoints);
    record(std::move(p));
}

void PrimitiveRecorder::circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) {
    RecordedPrimitive p;
    p.kind = RecordedPrimitive::Kind::kCircle;
    p.center = center;
    p.radius = std::fabs(radius);
    p.normal = normal;
    p.startVector = normal.perpVector();
    p.sweepAngle = kFullTurn;
    record(std::move(p));
}

void PrimitiveRecorder::circle(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) {
    AcGeCircArc3d arc;
    AcGe::ErrorCondition error = AcGe::kOk;
    arc.set(p1, p2, p3, error);
    if (error == AcGe::kOk)
        circle(arc.center(), arc.radius(), arc.normal());
}

void PrimitiveRecorder::circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                                    const AcGeVector3d& startVector, double sweepAngle, AcGiArcType arcType) {
    RecordedPrimitive p;
    p.kind = RecordedPrimitive::Kind::kArc;
    p.center = center;
    p.radius = std::fabs(radius);
    p.normal = normal;
    p.startVector = startVector;
    p.sweepAngle = sweepAngle;
    p.arcType = arcType;
    record(std::move(p));
}

void PrimitiveRecorder::circularArc(const AcGePoint3d& start, const AcGePoint3d& point,
                                    const AcGePoint3d& end, AcGiArcType arcType) {
    AcGeCircArc3d arc;
    AcGe::ErrorCondition error = AcGe::kOk;
    arc.set(start, point, end, error);
    if (error != AcGe::kOk) {
        // Three points on a line bound no arc: the host draws the straight path through them.
        const AcGePoint3d path[] = {start, point, end};
        polyline(3, path, nullptr, -1);
        return;
    }
    circularArc(arc.center(), arc.radius(), arc.normal(), start - arc.center(), arc.endAng() - arc.startAng(),
                arcType);
}

void PrimitiveRecorder::text(const AcGePoint3d& position, const AcGeVector3d& normal,
                             const AcGeVector3d& direction, double height, double width, double oblique,
                             std::wstring shown, bool isBackward, bool isUpsideDown) {
    RecordedPrimitive p;
    p.kind = RecordedPrimitive::Kind::kText;
    p.text = std::move(shown);
    p.position = position;
    p.normal = normal;
    p.direction = direction;
    p.height = height;
    p.widthFactor = width;
    p.oblique = oblique;
    p.isBackward = isBackward;
    p.isUpsideDown = isUpsideDown;
    record(std::move(p));
}
