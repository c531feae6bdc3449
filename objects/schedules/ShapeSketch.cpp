#include "ShapeSketch.h"

#include "QZTRDivHeraus.h"
#include "QZTRPosHeraus.h"

#include "GeometryHelpers.h"
#include "NumberText.h"
#include "RealComparisons.h"

#include "db/AcDbObjectPointer.h"

#include <cmath>

namespace {

constexpr int kCircleBar = 2;
// Only a sketch of more vertices than two hooks and a bar of two segments has inner bends.
constexpr int kMarkedVertexCount = 6;
constexpr int kFirstInnerBend = 3;

std::vector<SketchText> segmentTexts(const QZTRPosHeraus& shape, const AcDbPolyline& outline, double gap)
{
    std::vector<SketchText> texts;
    const int n = static_cast<int>(outline.numVerts());
    for (int j = 0; j + 1 < n; ++j) {
        const CString text = shape.getBiegeTextAt(j);
        if (!text.IsEmpty())
            texts.push_back({text, segmentLabelPlace(outline, j, shape.posType() == kCircleBar,
                                                     shape.getSideAtIndex(j) != 0, gap)});
    }
    return texts;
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
    const std::vector<SketchText> texts = segmentTexts(shape, outline, style.segmentTextGap);
    canvas.drawSegmentTexts(texts);
    const int n = static_cast<int>(outline.numVerts());
    if (n > kMarkedVertexCount && (!style.bendMarksNeedTexts || !texts.empty())) {
        std::vector<BendMark> marks;
        std::vector<CString> angles;
        for (int k = kFirstInnerBend; k <= n - 4; ++k)
            if (const std::optional<BendMark> mark = bendMarkAt(outline, k)) {
                marks.push_back(*mark);
                angles.push_back(doubleToString(mark->angle * 180.0 / kKobarPi, 1, 0) + L"°");
            }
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
    return intToString(static_cast<int>(millimetres / 10));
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
