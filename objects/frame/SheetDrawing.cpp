#include "SheetDrawing.h"

#include "QZTRPaper.h"
#include "SheetFolds.h"

#include "NumberText.h"
#include "TextWidth.h"

#include "gi/AcGiSubEntityTraits.h"
#include "gi/AcGiTextStyle.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"

#include <cmath>

namespace {

constexpr double kCornerMarkInset = 0.15;
constexpr double kCornerMarkLength = 5.0;
// The binding mark takes three quarters of the binding-side margin.
constexpr double kBindingMarkShare = 0.75;
constexpr double kFoldDiagramScale = 70.0;
constexpr double kSizePreviewTextSize = 40.0;
constexpr double kSizePreviewDrop = 20.0;
constexpr double kAreaTextSize = 2.0;
constexpr double kAreaTextInset = 1.5;
constexpr double kSquareMillimetresPerSquareMetre = 1000000.0;

AcGeVector3d unitVector(double x, double y)
{
    return AcGeVector3d(x, y, 0.0).normal();
}

CString sizeText(int first, int second)
{
    return intToString(first) + L"x" + intToString(second);
}

} // namespace

SheetDrawing::SheetDrawing(const QZTRPaper& sheet, const SheetDrawContext& context, AcGiWorldDraw& worldDraw,
                           AcGePoint3dArray& snapPoints)
    : sheet_(sheet), context_(context), worldDraw_(worldDraw), snapPoints_(snapPoints), base_(sheet.basePoint()),
      width_(sheet.paperWidth()), height_(sheet.paperHeight()), left_(sheet.leftBorder()),
      right_(sheet.rightBorder()), top_(sheet.topBorder()), bottom_(sheet.bottomBorder()),
      bindingLeft_(sheet.bindingType() == 0), front_(frontPanelWidth(sheet.bindingSize()))
{
}

void SheetDrawing::draw()
{
    snapPoints_.setLogicalLength(0);
    if (sheet_.showCutting() != 0)
        drawPaperEdge();
    if (context_.showCutting)
        drawCuttingMarks();
    if (sheet_.showBorder() > 0)
        drawBorder();
    if (sheet_.showCross() > 0)
        drawCrossMarks();
    if (sheet_.showBinding() > 0)
        drawBindingMark();
    if (sheet_.showMarker() > 0)
        drawFoldMarks();
    if (context_.showSizePreview)
        drawSizePreview();
    if (context_.showDimension)
        drawAreaText();
}

AcGePoint3d SheetDrawing::at(double x, double y) const
{
    return base_ + AcGeVector3d(x, y, 0.0);
}

void SheetDrawing::snap(double x, double y)
{
    snapPoints_.append(at(x, y));
}

void SheetDrawing::mark(double x1, double y1, double x2, double y2)
{
    const AcGePoint3d points[2] = {at(x1, y1), at(x2, y2)};
    worldDraw_.geometry().polyline(2, points);
}

void SheetDrawing::useLayer(const AcDbObjectId& layerId, bool thinnest)
{
    AcGiSubEntityTraits& traits = worldDraw_.subEntityTraits();
    traits.setLayer(layerId);
    traits.setLineWeight(thinnest ? AcDb::kLnWt000 : sheet_.lineWeight());
}

void SheetDrawing::drawPaperEdge()
{
    useLayer(sheet_.layerCutting());
    const AcGePoint3d points[5] = {at(0, 0), at(width_, 0), at(width_, height_), at(0, height_), at(0, 0)};
    worldDraw_.geometry().polyline(5, points);
}

void SheetDrawing::drawCuttingMarks()
{
    struct Corner {
        double x, y, inwardX, inwardY;
    };
    const Corner corners[4] = {
        {0, 0, 1, 1}, {0, height_, 1, -1}, {width_, 0, -1, 1}, {width_, height_, -1, -1}};
    for (const Corner& corner : corners) {
        snap(corner.x, corner.y);
        useLayer(sheet_.layerCutting(), true);
        mark(corner.x, corner.y, corner.x, corner.y);
        useLayer(sheet_.layerCutting());
        const double startX = corner.x + corner.inwardX * kCornerMarkInset;
        const double startY = corner.y + corner.inwardY * kCornerMarkInset;
        mark(startX, startY, startX + corner.inwardX * kCornerMarkLength, startY);
        mark(startX, startY, startX, startY + corner.inwardY * kCornerMarkLength);
    }
}

void SheetDrawing::drawBorder()
{
    useLayer(sheet_.layerBorder());
    const AcGePoint3d corners[5] = {at(left_, bottom_), at(width_ - right_, bottom_),
                                    at(width_ - right_, height_ - top_), at(left_, height_ - top_),
                                    at(left_, bottom_)};
    for (int i = 0; i < 4; ++i)
        snapPoints_.append(corners[i]);
    worldDraw_.geometry().polyline(5, corners);
}

// The edge of the front panel of the folded sheet, where the folded sheet is turned over.
void SheetDrawing::drawCrossMarks()
{
    const bool foldMarksShown = sheet_.showMarker() != 0;
    if (bindingLeft_) {
        if (!(height_ >= kA4Height && width_ > kA4Width))
            return;
        useLayer(sheet_.layerMarker());
        const double x = width_ - front_;
        if (!foldMarksShown) {
            snap(x, 0);
            mark(x, 0, x, bottom_);
        }
        if (height_ > kA4Height) {
            snap(x, kA4Height);
            mark(x, kA4Height, x, kA4Height - bottom_);
            mark(x, kA4Height, x + right_, kA4Height);
            if (!foldMarksShown) {
                snap(width_, kA4Height);
                mark(width_, kA4Height, width_ - right_, kA4Height);
            }
        } else if (!foldMarksShown) {
            snap(x, height_);
            mark(x, height_, x, height_ - top_);
        }
        return;
    }
    if (!(width_ >= kA4Height && height_ > kA4Width))
        return;
    useLayer(sheet_.layerMarker());
    const double y = front_;
    if (!foldMarksShown) {
        snap(0, y);
        mark(0, y, left_, y);
    }
    if (width_ > kA4Height) {
        snap(kA4Height, y);
        mark(kA4Height, y, kA4Height - left_, y);
        mark(kA4Height, y, kA4Height, y - bottom_);
        if (!foldMarksShown) {
            snap(kA4Height, 0);
            mark(kA4Height, 0, kA4Height, bottom_);
        }
    } else if (!foldMarksShown) {
        snap(width_, y);
        mark(width_, y, width_ - right_, y);
    }
}

void SheetDrawing::drawBindingMark()
{
    useLayer(sheet_.layerMarker());
    const double middle = kA4Height / 2.0;
    if (bindingLeft_) {
        snap(0, middle);
        mark(0, middle, kBindingMarkShare * left_, middle);
    } else {
        snap(middle, height_);
        mark(middle, height_, middle, height_ - kBindingMarkShare * top_);
    }
}

void SheetDrawing::drawFoldMarks()
{
    useLayer(sheet_.layerMarker());
    // Sheets higher (or wider) than A4 fold across at every A4 height as well.
    if (bindingLeft_) {
        for (double y = kA4Height; y < height_; y += kA4Height) {
            snap(0, y);
            mark(0, y, right_, y);
            snap(width_, y);
            mark(width_, y, width_ - right_, y);
        }
    } else {
        for (double x = kA4Height; x < width_; x += kA4Height) {
            snap(x, height_);
            mark(x, height_, x, height_ - bottom_);
            snap(x, 0);
            mark(x, 0, x, bottom_);
        }
    }

    SheetFoldInput input;
    input.width = width_;
    input.height = height_;
    input.bindingSize = sheet_.bindingSize();
    input.bindingType = sheet_.bindingType();
    input.foldNorm = sheet_.foldNorm();
    input.minPlaitSize = context_.minPlaitSize;
    input.baseX = base_.x;
    input.baseY = base_.y;
    const SheetFolds folds = computeSheetFolds(input);
    for (int i = 0; i < folds.folds.length(); ++i) {
        const double fold = folds.folds[i];
        if (bindingLeft_) {
            snap(fold, 0);
            mark(fold, 0, fold, bottom_);
            snap(fold, height_);
            mark(fold, height_, fold, height_ - top_);
        } else {
            snap(0, fold);
            mark(0, fold, left_, fold);
            snap(width_, fold);
            mark(width_, fold, width_ - right_, fold);
        }
    }
    if (context_.showDimension)
        drawFoldDiagram(foldDiagramPositions(input, folds));
}

// The folded sheet seen from the side at 1:70: the first panel flat, the others in a zigzag.
void SheetDrawing::drawFoldDiagram(const AcArray<int>& v)
{
    if (v.length() < 2)
        return;
    const bool fromFarEdge = sheet_.foldNorm() >= kFoldNormFromFarEdge;
    const double first = v[1] / kFoldDiagramScale;
    AcGePoint3d start;
    AcGeVector3d offset;
    AcGeVector3d directions[2];
    if (!fromFarEdge) {
        if (bindingLeft_) {
            start = at(width_ - 4, 5);
            offset = AcGeVector3d(first, 0, 0);
            directions[0] = unitVector(-10, 4);
            directions[1] = unitVector(10, 4);
        } else {
            start = at(5, 4);
            offset = AcGeVector3d(0, first, 0);
            directions[0] = unitVector(-4, -10);
            directions[1] = unitVector(-4, 10);
        }
    } else {
        const double climb = (v.last() - v[1]) / kFoldDiagramScale * 4.0 / std::sqrt(116.0);
        if (bindingLeft_) {
            start = at(width_ - 1, climb + 5);
            offset = AcGeVector3d(-first, 0, 0);
            directions[0] = unitVector(10, -4);
            directions[1] = unitVector(-10, -4);
        } else {
            start = at(climb + 5, 1);
            offset = AcGeVector3d(0, first, 0);
            directions[0] = unitVector(-4, -10);
            directions[1] = unitVector(-4, 10);
        }
    }
    worldDraw_.subEntityTraits().setLayer(sheet_.layerDimension());
    AcGePoint3d segment[2] = {start, start + offset};
    worldDraw_.geometry().polyline(2, segment);
    for (int j = 2; j < v.length(); ++j) {
        segment[0] = segment[1];
        segment[1] = segment[0] + directions[j % 2] * ((v[j] - v[j - 1]) / kFoldDiagramScale);
        worldDraw_.geometry().polyline(2, segment);
    }
}

AcGiTextStyle SheetDrawing::sizeTextStyle(double size) const
{
    AcGiTextStyle style;
    fromAcDbTextStyle(style, sheet_.styleDimension());
    style.loadStyleRec(sheet_.database());
    style.setTextSize(size);
    return style;
}

void SheetDrawing::drawText(const CString& text, double size, const AcGePoint3d& position,
                            const AcGeVector3d& direction)
{
    worldDraw_.subEntityTraits().setLayer(sheet_.layerDimension());
    worldDraw_.geometry().text(position, AcGeVector3d::kZAxis, direction, text, -1, Adesk::kFalse,
                               sizeTextStyle(size));
}

void SheetDrawing::drawSizePreview()
{
    const CString text = sizeText(static_cast<int>(width_), static_cast<int>(height_));
    const double measured = getTextWidth(sizeTextStyle(kSizePreviewTextSize), text);
    drawText(text, kSizePreviewTextSize, at(width_ / 2 + measured / 2, height_ / 2 - kSizePreviewDrop),
             AcGeVector3d::kXAxis);
}

// The format and area in square metres, ending at the border line on the side of the binding.
void SheetDrawing::drawAreaText()
{
    const CString area = doubleToString(width_ * height_ / kSquareMillimetresPerSquareMetre, 2, 0);
    const int w = static_cast<int>(width_);
    const int h = static_cast<int>(height_);
    const CString text = (bindingLeft_ ? sizeText(w, h) : sizeText(h, w)) + L"=" + area + L"m2";
    const double measured = getTextWidth(sizeTextStyle(kAreaTextSize), text);
    if (bindingLeft_)
        drawText(text, kAreaTextSize, at(width_ - right_ + measured, kAreaTextInset), AcGeVector3d::kXAxis);
    else
        drawText(text, kAreaTextSize, at(kAreaTextInset, bottom_ - measured), -AcGeVector3d::kYAxis);
}
