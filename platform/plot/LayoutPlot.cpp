#include "plot/LayoutPlot.h"

#include "db/AcDbLayout.h"
#include "db/AcDbLayoutManager.h"
#include "db/AcDbObjectPointer.h"
#include "db/LayoutDrawing.h"
#include "gi/FlatPrimitive.h"
#include "gi/TextMetrics.h"
#include "pdf/PdfDocument.h"
#include "win/CodePages.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPointsPerMillimetre = 72.0 / 25.4;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kHundredthsPerMillimetre = 100.0;
// What a plot draws for by-block at the top level and for the default lineweight.
constexpr AcDb::LineWeight kDefaultLineWeight = AcDb::kLnWt025;
constexpr const char* kPlotFont = "Arial";

double degrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

// Draws the primitives of a layout's picture, already in millimetres of the medium, on the page.
class PdfPlotter {
public:
    PdfPlotter(PdfDocument& document, LayerStyleCache& layers) : document_(document), layers_(layers) {}

    void beginGroup(const std::vector<AcGePoint2d>& boundary)
    {
        if (clipped_)
            document_.endClip();
        clipped_ = !boundary.empty();
        if (!clipped_)
            return;
        std::vector<std::pair<double, double>> outline;
        outline.reserve(boundary.size());
        for (const AcGePoint2d& point : boundary)
            outline.emplace_back(point.x, point.y);
        document_.beginClip(outline);
    }

    void add(const RecordedPrimitive& primitive)
    {
        // An entity may draw parts of itself on other layers than its own.
        if (!layers_.shows(primitive.traits.layerId))
            return;
        const std::optional<FlatPrimitive> shape = flatten(primitive);
        if (!shape)
            return;
        if (shape->kind == FlatPrimitive::Kind::kText)
            return placeText(*shape);
        document_.setStrokeWidth(strokeWidth(primitive.traits));
        switch (shape->kind) {
        case FlatPrimitive::Kind::kPath:
            document_.pathMoveTo(shape->points.front().x, shape->points.front().y);
            for (size_t i = 1; i < shape->points.size(); ++i)
                document_.pathLineTo(shape->points[i].x, shape->points[i].y);
            document_.paintPath(shape->isClosed ? PdfDocument::kCloseAndStroke : PdfDocument::kStroke);
            break;
        case FlatPrimitive::Kind::kDot:
            document_.pathMoveTo(shape->center.x, shape->center.y);
            document_.pathLineTo(shape->center.x, shape->center.y);
            document_.paintPath(PdfDocument::kStroke);
            break;
        case FlatPrimitive::Kind::kCircle:
            document_.strokeArc(shape->center.x, shape->center.y, shape->radius, 0.0, 360.0);
            document_.paintPath(PdfDocument::kStroke);
            break;
        case FlatPrimitive::Kind::kArc: {
            const double startAngle = degrees(std::atan2(shape->start.y - shape->center.y, shape->start.x - shape->center.x));
            const double sweep = degrees(shape->sweep);
            // strokeArc runs counter-clockwise: a clockwise arc is drawn from its end.
            const double from = sweep >= 0.0 ? startAngle : startAngle + sweep;
            document_.strokeArc(shape->center.x, shape->center.y, shape->radius, from, from + std::fabs(sweep));
            document_.paintPath(PdfDocument::kStroke);
            break;
        }
        case FlatPrimitive::Kind::kText:
            break;
        }
    }

    void finish()
    {
        if (clipped_)
            document_.endClip();
        clipped_ = false;
    }

private:
    double strokeWidth(const PrimitiveTraits& traits)
    {
        AcDb::LineWeight weight =
            traits.lineWeight == AcDb::kLnWtByLayer ? layers_.style(traits.layerId).lineWeight : traits.lineWeight;
        if (weight < 0)
            weight = kDefaultLineWeight;
        return static_cast<int>(weight) / kHundredthsPerMillimetre;
    }

    void placeText(const FlatPrimitive& shape)
    {
        // The medium's millimetres per unit of the text's height, measured square to its
        // baseline, so that a slant does not make the letters taller.
        const double alongLength = shape.alongText.length();
        if (alongLength <= 0.0)
            return;
        const AcGeVector2d baseline = shape.alongText / alongLength;
        const AcGeVector2d normal(-baseline.y, baseline.x);
        const double up = shape.upText.dotProduct(normal);
        const double scale = std::fabs(up);
        const double height = shape.source->height * scale;
        // A text that code page 1250 cannot hold but 1252 can (the diameter sign) is set in the
        // font's 1252 form, so that none of its characters turns into "?".
        const UINT codePage = codePageHolding(shape.source->text);
        const std::string bytes = toCodePage(codePage, shape.source->text);
        if (height <= 0.0 || bytes.empty())
            return;
        document_.selectFont(kPlotFont, PdfDocument::kStyleRegular, height * TextMetrics::emPerCapHeight(), false,
                             codePage == kCodePageWestern ? PdfDocument::kFontCodePageWestern
                                                          : PdfDocument::kFontCodePageCentralEurope);
        const PdfTextShape letters{alongLength / scale, shape.upText.dotProduct(baseline) / scale, up / scale};
        document_.placeShapedText(bytes, degrees(std::atan2(baseline.y, baseline.x)), shape.origin.x, shape.origin.y,
                                  letters);
    }

    PdfDocument& document_;
    LayerStyleCache& layers_;
    bool clipped_ = false;
};

} // namespace

bool paperToMedium(const AcDbPlotSettings& settings, AcGeMatrix3d& transform)
{
    double paperWidth = 0.0;
    double paperHeight = 0.0;
    settings.getPlotPaperSize(paperWidth, paperHeight);
    double numerator = 1.0;
    double denominator = 1.0;
    settings.getCustomPrintScale(numerator, denominator);
    if (paperWidth <= 0.0 || paperHeight <= 0.0 || !(numerator > 0.0) || !(denominator > 0.0))
        return false;
    double scale = numerator / denominator;
    if (settings.plotPaperUnits() == AcDbPlotSettings::kInches)
        scale *= kMillimetresPerInch;

    double xMin = 0.0;
    double yMin = 0.0;
    double xMax = paperWidth / scale;
    double yMax = paperHeight / scale;
    if (settings.plotType() == AcDbPlotSettings::kWindow)
        settings.getPlotWindowArea(xMin, yMin, xMax, yMax);
    const double width = std::fabs(xMax - xMin) * scale;
    const double height = std::fabs(yMax - yMin) * scale;
    if (width <= 0.0 || height <= 0.0)
        return false;

    // The window's picture turned counter-clockwise by the rotation, its lower left corner at the
    // plot origin.
    const int quarterTurns = static_cast<int>(settings.plotRotation());
    const AcGeVector3d shift[] = {AcGeVector3d(0.0, 0.0, 0.0), AcGeVector3d(height, 0.0, 0.0),
                                  AcGeVector3d(width, height, 0.0), AcGeVector3d(0.0, width, 0.0)};
    double originX = 0.0;
    double originY = 0.0;
    settings.getPlotOrigin(originX, originY);
    transform = AcGeMatrix3d::translation(AcGeVector3d(originX, originY, 0.0) + shift[quarterTurns]) *
                AcGeMatrix3d::rotation(quarterTurns * std::numbers::pi / 2.0, AcGeVector3d::kZAxis) *
                AcGeMatrix3d::scaling(scale) *
                AcGeMatrix3d::translation(AcGeVector3d(-std::min(xMin, xMax), -std::min(yMin, yMax), 0.0));
    return true;
}

Acad::ErrorStatus plotLayoutToPdf(AcDbDatabase* database, const ACHAR* layoutName, const std::wstring& path)
{
    if (database == nullptr)
        return Acad::eNoDatabase;
    bool isModel = false;
    const AcDbObjectId blockId = layoutBlockNamed(database, layoutName, isModel);
    if (blockId.isNull() || isModel)
        return Acad::eKeyNotFound;
    AcGeMatrix3d toMedium;
    double paperWidth = 0.0;
    double paperHeight = 0.0;
    int quarterTurns = 0;
    {
        AcDbObjectPointer<AcDbLayout> layout(acdbLayoutManager()->findLayoutNamed(layoutName, database), AcDb::kForRead);
        if (layout.openStatus() != Acad::eOk)
            return Acad::eKeyNotFound;
        if (!paperToMedium(*layout, toMedium))
            return Acad::eInvalidInput;
        layout->getPlotPaperSize(paperWidth, paperHeight);
        quarterTurns = static_cast<int>(layout->plotRotation());
    }

    PdfDocument document;
    if (document.startDocumentFile(path) != 0)
        return Acad::eFileAccessErr;
    document.addPage();
    document.setPageSize(paperWidth * kPointsPerMillimetre, paperHeight * kPointsPerMillimetre);
    // The medium stays as the device feeds it; a reader turns the page back so that the sheet,
    // drawn turned counter-clockwise, reads upright.
    document.setPageQuarterTurns(quarterTurns);
    document.scaleUnits(kPointsPerMillimetre, kPointsPerMillimetre);
    // As a host plots a line of any lineweight: round at its ends and corners, never a mitre
    // reaching past a sharp corner, and a line of no length a dot as wide as the line.
    document.setLineEnds(PdfLineEnds::Round);
    LayerStyleCache layers(PictureKind::kPlot);
    PdfPlotter plotter(document, layers);
    drawLayoutPicture(database, blockId, false, toMedium, layers,
                      {[&plotter](std::vector<AcGePoint2d> boundary) { plotter.beginGroup(boundary); },
                       [&plotter](const RecordedPrimitive& primitive) { plotter.add(primitive); }});
    plotter.finish();
    document.finishPage();
    return document.finishDocument() ? Acad::eOk : Acad::eFileAccessErr;
}
