/*
 * Draws a line across the bars of a free grid distribution and works out where its label belongs.
 * The geometry is fetched from the linked distribution on each call, so nothing here has to be
 * updated when the bars move; the layer of the bar marks is the only field this class stores
 * itself. Label placement builds on the middle between the outer bars and on a normal that does
 * not depend on the order of the end points. Reading must follow the field order used in writing,
 * and the old format has its own reader.
 */
#include "QZTRMarkLinie.h"

#include "MarkLabel.h"
#include "MarkSymbols.h"
#include "MarkedObject.h"
#include "ObjectsModuleClasses.h"
#include "ObjectsService.h"
#include "QZTRAusRaster.h"
#include "QZTRAusRasterFrei.h"

#include "CommandNames.h"
#include "KOBAR_ArxService.h"

#include "db/AcDbDwgFiler.h"
#include "db/EntityFiling.h"
#include "gi/AcGiSubEntityTraits.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "rx/AcRxClass.h"

#include <numbers>

namespace {
constexpr const wchar_t* kPosBezDbAppText = L"\"KOBAR_POSBEZDBAPP\"|Company: Kobar|WEB Address: ";
constexpr Adesk::UInt16 kLinieVersion = 1;
constexpr int kLinieLayer = 31;
constexpr double kQuarterTurn = std::numbers::pi / 2.0;
} // namespace

ACRX_DXF_DEFINE_MEMBERS(QZTRMarkLinie, QZTRMark, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRMARKLINIE, kPosBezDbAppText)

QZTRMarkLinie::QZTRMarkLinie() = default;
QZTRMarkLinie::~QZTRMarkLinie() = default;

AcDbObjectId QZTRMarkLinie::layerQuer() const
{
    assertReadEnabled();
    return layerQuer_;
}

Acad::ErrorStatus QZTRMarkLinie::setLayerQuer(AcDbObjectId layerId)
{
    // Has to precede the assignment: it checks that the object is open for write and lets AutoCAD
    // record the old state for undo.
    assertWriteEnabled();
    layerQuer_ = layerId;
    return Acad::eOk;
}

void QZTRMarkLinie::getEndPoints(AcGePoint3d& first, AcGePoint3d& second) const
{
    first = AcGePoint3d::kOrigin;
    second = AcGePoint3d::kOrigin;
    useMarked<QZTRAusRaster>(*this, [&](const QZTRAusRaster& raster) {
        first = raster.getStartPoint();
        second = raster.getEndPoint();
    });
}

AcGePoint3dArray QZTRMarkLinie::sectionPoints() const
{
    AcGePoint3dArray points;
    useMarked<QZTRAusRaster>(*this, [&](const QZTRAusRaster& raster) { points = raster.getSectionPoints(); });
    return points;
}

AcGePoint3d QZTRMarkLinie::midPoint() const
{
    const AcGePoint3dArray points = sectionPoints();
    if (points.isEmpty())
        return AcGePoint3d::kOrigin;
    // The middle of the outer bars, not the average of all: bars at x = 0, 1 and 10 give 5.
    return points.first() + (points.last() - points.first()) / 2.0;
}

AcGeLineSeg3d QZTRMarkLinie::getLineSeg3d(AcGeVector3d& across) const
{
    const AcGePoint3dArray points = sectionPoints();
    // Without bars the caller still gets a segment of length 1, so a line can be built from it;
    // across then keeps the value it came with.
    if (points.isEmpty())
        return AcGeLineSeg3d(AcGePoint3d::kOrigin, AcGePoint3d(0, 1, 0));
    across = turnedAboutZ((points.first() - points.last()).normal(), kQuarterTurn);
    return AcGeLineSeg3d(points.first(), points.last());
}

AcGeLineSeg3d QZTRMarkLinie::getLineSeg3d() const
{
    AcGeVector3d across;
    return getLineSeg3d(across);
}

void QZTRMarkLinie::getLine3d(AcGeLine3d& line) const
{
    const AcGeLineSeg3d segment = getLineSeg3d();
    line = AcGeLine3d(segment.startPoint(), segment.endPoint());
}

AcGeVector3d QZTRMarkLinie::getDirection() const
{
    AcGePoint3d first;
    AcGePoint3d second;
    getEndPoints(first, second);
    const AcGeVector3d along = (second - first).normal();
    const double angle = AcGeVector3d::kXAxis.angleTo(along, AcGeVector3d::kZAxis);
    // The line's angle runs from 0 up to 360 degrees, and the turn is chosen so that the result
    // lies above 0 and up to 180. A line at 0 or at 180 degrees gives 90 both times; a vertical
    // line gives 180, whichever end comes first.
    const bool rightward = angle > 3.0 * kQuarterTurn || angle <= kQuarterTurn;
    return turnedAboutZ(along, rightward ? kQuarterTurn : -kQuarterTurn);
}

AcGeVector3d QZTRMarkLinie::getBezDir(AcGePoint3d& point) const
{
    // Stays 0 without the service, and the reference point is then the middle point itself.
    double radius = 0.0;
    if (KOBAR_ArxService* service = objectsService()) {
        service->getTblGeom(L"BezVerlegt");
        radius = service->getDblGeom(L"radiusCircle") * getPBF();
    }
    AcGeVector3d direction = getDirection();
    point = midPoint() + direction * radius;
    const double angle = AcGeVector3d::kXAxis.angleTo(direction, AcGeVector3d::kZAxis);
    const bool upper = angle > 0.0 && angle <= 2.0 * kQuarterTurn;
    // Turns the normal back along the line so that the label runs left to right. With a horizontal
    // line, its middle at (0, 0) and radius 2, the normal is (0, 1), the label direction (1, 0)
    // and the point (-3.5, 2).
    direction = turnedAboutZ(direction, upper ? -kQuarterTurn : kQuarterTurn);
    point -= direction * (radius * 1.75);
    return direction;
}

void QZTRMarkLinie::checkBezPosition(bool keepPreview)
{
    checkCombOrLineLabel(*this, keepPreview, LabelPlacement::kLine);
}

bool QZTRMarkLinie::isPreviewAllowed() const
{
    return isCommandGripStretch();
}

void QZTRMarkLinie::transformKobar(const AcGeMatrix3d& matrix, int mode)
{
    // The base point moves in every mode; the modes differ only in what happens to the label. Mode
    // 1 only transforms it, 2 and 4 transform it and then check its position, 3 only checks it,
    // and any other value leaves it alone.
    AcGePoint3d moved = basePoint();
    setBasePoint(moved.transformBy(matrix));
    if (mode == -1)
        mode = getTransformMode();
    switch (mode) {
    case 1:
        transformBez(matrix, 2);
        break;
    case 2:
    case 4:
        transformBez(matrix, 0);
        checkBezPosition(true);
        break;
    case 3:
        checkBezPosition(false);
        break;
    default:
        break;
    }
}

Adesk::Boolean QZTRMarkLinie::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    QZTRMark::subWorldDraw(worldDraw);
    // Returning kFalse makes AutoCAD ask for viewport drawing as well; kTrue ends the drawing
    // here.
    if (!drawsHere())
        return Adesk::kFalse;
    const Adesk::UInt16 color = drawColor();
    const double factor = getPBF();
    AcGePoint3dArray bars;
    bool diagonals = false;
    bool arrows = false;
    const bool found = useMarked<QZTRAusRasterFrei>(*this, [&](const QZTRAusRasterFrei& raster) {
        AcGePoint3d mid;
        AcGeVector3d normal;
        bars = raster.getMarkPoints(mid, normal, false);
        diagonals = raster.startAngle() == 0.0 && raster.endAngle() == 0.0;
        arrows = raster.countVisible() == 1;
    });
    if (!found)
        return Adesk::kFalse;
    if (bars.isEmpty())
        return Adesk::kTrue;
    const int symbolMode = markSymbolMode();
    // Symbol mode 0 lets the grid decide: diagonals if both its angles are exactly 0, otherwise
    // circles. Mode 1 forces circles, and any other mode draws no marks at the bars.
    diagonals = symbolMode == 0 && diagonals;
    const bool circles = symbolMode == 1 || (symbolMode == 0 && !diagonals);
    const double lengthDiagonal = markGeometry(L"lengthDiagonal") * factor;
    const double radiusCircle = markGeometry(L"radiusCircle") * factor;

    AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
    // Traits apply to whatever is drawn after them, so the marks get their own layer here, and the
    // line and arrow heads return to the marker's layer further down. Colour and line weight stay
    // the same for both.
    traits.setLayer(layerQuer_);
    traits.setColor(color);
    traits.setLineWeight(lineWeight());
    const AcGeVector3d along = (bars.last() - bars.first()).normal();
    const AcGeVector3d slant = turnedAboutZ(along, std::numbers::pi / 4.0);
    // Arrow heads take the place of the outer marks: of five bars only the second to fourth are
    // marked, and of one or two bars none.
    const int from = arrows ? 1 : 0;
    const int to = arrows ? bars.length() - 1 : bars.length();
    for (int i = from; i < to; ++i) {
        if (diagonals)
            drawMarkDash(worldDraw, bars[i], slant, lengthDiagonal);
        else if (circles)
            drawMarkCircle(worldDraw, bars[i], radiusCircle);
    }

    traits.setLayer(layerId());
    if (!arrows) {
        drawMarkLine(worldDraw, bars.first(), bars.last());
        return Adesk::kTrue;
    }
    const double length = markGeometry(L"lengthArrow") * factor;
    const double width = markGeometry(L"widthArrow") * factor;
    if (markGeometry(L"fillArrow") > 0.0)
        traits.setFillType(kAcGiFillAlways);
    const AcGeVector3d side = turnedAboutZ(along, kQuarterTurn) * (width / 2.0);
    // Each head has its tip on the outer bar and opens inwards. For bars from (0, 0) to (10, 0),
    // length 2 and width 1, the first has the corners (0, 0), (2, 0.5) and (2, -0.5), and the line
    // then runs only from (2, 0) to (8, 0), between the heads.
    for (const auto& [tip, inwards] : {std::pair{bars.first(), along}, {bars.last(), -along}}) {
        const AcGePoint3d head[4] = {tip, tip + inwards * length + side, tip + inwards * length - side, tip};
        worldDraw->geometry().polygon(4, head);
    }
    traits.setFillType(kAcGiFillNever);
    drawMarkLine(worldDraw, bars.first() + along * length, bars.last() - along * length);
    return Adesk::kTrue;
}

Acad::ErrorStatus QZTRMarkLinie::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    if (const Acad::ErrorStatus status = writeKindBlockVersion(filer, kLinieVersion); status != Acad::eOk)
        return status;
    filer->writeItem(layerQuer_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRMarkLinie::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Adesk::UInt16 version = 0;
    Acad::ErrorStatus status = Acad::eOk;
    if (!readKindBlockVersion(filer, kLinieVersion, version, status))
        return status;
    filer->readItem(&layerQuer_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRMarkLinie::dwgInOldVersion(AcDbDwgFiler* filer, int)
{
    AcDbHardPointerId objectId;
    AcDbSoftPointerId labelId;
    AcDbHardPointerId dropped;
    filer->readItem(&objectId);
    filer->readItem(&labelId);
    // Read only to advance the filer to the layer that follows; the value is not used.
    filer->readItem(&dropped);
    filer->readItem(&layerQuer_);
    setOldFormatLinks(AcGePoint3d::kOrigin, objectId, labelId);
    takeServiceLayerAfterRead(kLinieLayer);
    return filer->filerStatus();
}
