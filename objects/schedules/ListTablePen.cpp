#include "ListTablePen.h"

#include "TextWidth.h"

#include "db/AcDbEntity.h"
#include "gi/AcGiSubEntityTraits.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"

#include <vector>

ListTablePen::ListTablePen(AcGiWorldDraw* worldDraw, const AcDbEntity& entity, const AcGePoint3d& base,
                           const AcGeVector3d& direction, double factor, int colour)
    : draw_(worldDraw), entity_(entity), base_(base), along_(direction), across_(-direction.y, direction.x, 0.0),
      size_(direction.length()), textDirection_(size_ > 0.0 ? direction / size_ : AcGeVector3d::kXAxis),
      factor_(factor), colour_(colour)
{
}

void ListTablePen::useLayer(AcDbObjectId layerId)
{
    if (draw_ == nullptr)
        return;
    AcGiSubEntityTraits& traits = draw_->subEntityTraits();
    traits.setLayer(layerId);
    traits.setColor(static_cast<Adesk::UInt16>(colour_));
    traits.setLineWeight(entity_.lineWeight());
}

void ListTablePen::useStyle(AcDbObjectId styleId, double height)
{
    if (const auto read = readStyles_.find(styleId); read != readStyles_.end()) {
        style_ = read->second.style;
        widthFactor_ = read->second.widthFactor;
    } else if (fromAcDbTextStyle(style_, styleId) == Acad::eOk) {
        style_.loadStyleRec(entity_.database());
        widthFactor_ = getStyleWidthFactor(style_);
        readStyles_.try_emplace(styleId, ReadStyle{style_, widthFactor_});
    } else {
        // A style that cannot be read leaves the one before in use, or the default.
        widthFactor_ = getStyleWidthFactor(style_);
    }
    style_.setTextSize(height * size_);
}

AcGePoint3d ListTablePen::point(double x, double y) const
{
    return base_ + along_ * (factor_ * x) + across_ * (factor_ * y);
}

void ListTablePen::line(double x1, double y1, double x2, double y2)
{
    if (draw_ == nullptr)
        return;
    const AcGePoint3d points[] = {point(x1, y1), point(x2, y2)};
    draw_->geometry().polyline(2, points);
}

void ListTablePen::polyline(std::initializer_list<AcGePoint2d> points)
{
    if (draw_ == nullptr)
        return;
    std::vector<AcGePoint3d> vertices;
    for (const AcGePoint2d& p : points)
        vertices.push_back(point(p.x, p.y));
    draw_->geometry().polyline(static_cast<Adesk::UInt32>(vertices.size()), vertices.data());
}

double ListTablePen::textWidth(const CString& content) const
{
    const double drawingUnits = factor_ * size_;
    return drawingUnits > 0.0 ? -measured(content) / drawingUnits : 0.0;
}

double ListTablePen::measured(const CString& content) const
{
    return widthFactor_ ? getTextWidthWithFactor(*widthFactor_, content, style_.textSize()) : 0.0;
}

void ListTablePen::text(const CString& content, double x, double y, TextAlign align)
{
    if (draw_ == nullptr)
        return;
    // The widths are measured in drawing units.
    double shift = 0.0;
    if (align == TextAlign::Right)
        shift = measured(content);
    else if (align == TextAlign::Centre)
        shift = 0.5 * measured(content);
    const AcGePoint3d position = point(x, y) + textDirection_ * shift;
    draw_->geometry().text(position, AcGeVector3d::kZAxis, textDirection_, content, -1, Adesk::kFalse, style_);
}
