#include "ShapeSketch.h"

#include "QZTRDivHeraus.h"
#include "QZTRPosHeraus.h"

#include "GeometryHelpers.h"
#include "NumberText.h"
#include "RealComparisons.h"

#include "db/AcDbObjectPointer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr int kCircleBar = 2;
// Only a sketch of more vertices than two hooks and a bar of two segments has inner bends.
constexpr int kMarkedVertexCount = 6;
constexpr int kFirstInnerBend = 3;

// A bend's text lies beside its mark, two along the shorter leg's extension and one and a half to
// the side.
constexpr double kBendTextAlong = 2.0;
constexpr double kBendTextAside = 1.5;

struct SegmentText {
    int segment = 0;
    CString text;
};

std::vector<SegmentText> segmentTextsOf(const QZTRPosHeraus& shape, int vertexCount)
{
    std::vector<SegmentText> texts;
    for (int j = 0; j + 1 < vertexCount; ++j) {
        const CString text = shape.getBiegeTextAt(j);
        if (!text.IsEmpty())
            texts.push_back({j, text});
    }
    return texts;
}

std::vector<BendMark> bendMarksOf(const AcDbPolyline& outline)
{
    std::vector<BendMark> marks;
    const int n = static_cast<int>(outline.numVerts());
    for (int k = kFirstInnerBend; n > kMarkedVertexCount && k <= n - 4; ++k)
        if (const std::optional<BendMark> mark = bendMarkAt(outline, k))
            marks.push_back(*mark);
    return marks;
}

// The shorter a segment on the sketch, the fewer places beside it: its text is placed first.
std::vector<size_t> placingOrder(const std::vector<SegmentText>& texts, const AcDbPolyline& outline)
{
    auto length = [&outline](const SegmentText& text) {
        AcGePoint2d from, to;
        outline.getPointAt(static_cast<unsigned int>(text.segment), from);
        outline.getPointAt(static_cast<unsigned int>(text.segment + 1), to);
        return from.distanceTo(to);
    };
    std::vector<size_t> order(texts.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return length(texts[a]) < length(texts[b]); });
    return order;
}

SketchText placed(SketchTextLayout& layout, const SketchCanvas& canvas, const CString& text, SketchTextKind kind,
                  const AcGePoint2d& at, const AcGeVector2d& direction)
{
    const SketchTextBox box = layout.place({at, readableDirection(direction), canvas.textSize(text, kind)});
    return {text, box.centre, box.direction};
}

void drawBarShape(const QZTRPosHeraus& shape, SketchCanvas& canvas)
{
    canvas.beginBarShape(shape);
    const BarSketchStyle& style = canvas.style();
    FittedOutline fitted = fitBarOutline(shape, style.boxWidth, style.boxHeight);
    // An outline of one point has nothing to show; it would only divide by its size.
    if (fitted.polyline == nullptr || (isEqualDouble(fitted.width, 0.0) && isEqualDouble(fitted.height, 0.0)))
        return;
    const AcDbPolyline& outline = canvas.drawOutline(std::move(fitted));
    const std::vector<SegmentText> written = segmentTextsOf(shape, static_cast<int>(outline.numVerts()));
    std::vector<BendMark> marks;
    if (!style.bendMarksNeedTexts || !written.empty())
        marks = bendMarksOf(outline);

    AcGePoint2d lowerLeft, upperRight;
    canvas.cell(lowerLeft, upperRight);
    SketchTextLayout layout(lowerLeft, upperRight, kSketchTextClearance);
    layout.addOutline(outline);
    for (const BendMark& mark : marks) {
        layout.addLine(mark.vertex + mark.along, mark.vertex + mark.along * 3.0);
        layout.addArc(mark.vertex, kBendArcRadius, mark.incoming.angle(), mark.outgoing.angle());
    }
    std::vector<SketchText> texts(written.size());
    for (const size_t i : placingOrder(written, outline)) {
        const SegmentLabelPlace place = segmentLabelPlace(outline, written[i].segment, shape.posType() == kCircleBar,
                                                          shape.getSideAtIndex(written[i].segment) != 0,
                                                          style.segmentTextGap);
        texts[i] = placed(layout, canvas, written[i].text, SketchTextKind::kSegment, place.point, place.direction);
    }
    canvas.drawSegmentTexts(texts);
    if (!marks.empty()) {
        std::vector<SketchText> angles;
        for (const BendMark& mark : marks)
            angles.push_back(placed(layout, canvas, doubleToString(mark.angle * 180.0 / kKobarPi, 1, 0) + L"°",
                                    SketchTextKind::kBendAngle,
                                    mark.vertex + mark.along * kBendTextAlong + mark.side * kBendTextAside,
                                    mark.along));
        canvas.drawBendMarks(marks, angles);
    }
    canvas.finishBarShape();
}

} // namespace

void SketchCanvas::beginBarShape(const QZTRPosHeraus&) {}

void SketchCanvas::finishBarShape() {}

void drawShapeSketch(AcDbObjectId shapeId, SketchCanvas& canvas)
{
    AcDbEntityPointer entity(shapeId, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk)
        return;
    if (const QZTRPosHeraus* shape = QZTRPosHeraus::cast(entity.object())) {
        drawBarShape(*shape, canvas);
        return;
    }
    const QZTRDivHeraus* special = QZTRDivHeraus::cast(entity.object());
    if (special == nullptr)
        return;
    switch (special->type()) {
    case kSpecialHelix:
        canvas.drawHelix(*special);
        break;
    case kSpecialChairVertical:
        canvas.drawChair(*special);
        break;
    case kSpecialChairInclined:
        canvas.drawSlantedChair(*special);
        break;
    case kSpecialAngleLoop:
        canvas.drawAngleLoop(*special);
        break;
    default:
        break;
    }
}

CString wholeCentimetres(long long millimetres)
{
    return intToString(millimetres / 10);
}

CString sketchLetter(CString translation)
{
    translation.Remove(L'-');
    return translation;
}

CString helixHeight(const QZTRDivHeraus& shape)
{
    return wholeCentimetres(static_cast<long long>(shape.item_b()) * shape.item_c());
}

bool helixShowsJoints(const QZTRDivHeraus& shape)
{
    return static_cast<long long>(shape.item_d()) < shape.getLength() && shape.item_e() != 0;
}

CString helixBaseLength(const QZTRDivHeraus& shape)
{
    return doubleToString(shape.item_d() / 1000.0, 1, 0);
}

CString chairSlope(const QZTRDivHeraus& shape)
{
    return doubleToString(shape.item_a() / std::cos(kKobarPi / 6.0) / 10.0, 0, 0);
}

bool angleLoopIsRounded(const QZTRDivHeraus& shape)
{
    return shape.item_d() != 0;
}

CString angleLoopLength(const QZTRDivHeraus& shape)
{
    const long long leg = shape.item_c();
    return wholeCentimetres(angleLoopIsRounded(shape) ? leg - shape.item_b() / 2 : leg);
}

CString angleLoopArc(const QZTRDivHeraus& shape)
{
    return intToString(static_cast<int>(static_cast<double>(shape.item_b()) * kKobarPi / 20.0));
}
