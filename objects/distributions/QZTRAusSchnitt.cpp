/*
 * Turns the length of a section row's path into a bar count or a spacing, and draws, explodes and
 * files the cut bars as dots. The derived classes supply the path's length and the dot centres.
 * The length first passes through endCorrected, which applies the end types, and then through the
 * counting helpers. Drawing and exploding take their centres from getSectionPoints and their size
 * from getDrawDiameter, so both follow the same layout. The end types also decide which hand-made
 * bar moves survive, so edits must go through their setters.
 */
#include "QZTRAusSchnitt.h"

#include "BarCounting.h"
#include "DistributionDrawing.h"
#include "DrawingScale.h"
#include "ObjectsModuleClasses.h"
#include "ObjectsService.h"

#include "GeometryHelpers.h"
#include "KOBAR_ArxService.h"

#include "db/AcDbDwgFiler.h"
#include "db/AcDbPolyline.h"
#include "rx/AcRxClass.h"

#include <algorithm>

ACRX_DXF_DEFINE_MEMBERS(QZTRAusSchnitt, QZTRAusMulti, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRAUSSCHNITT, kObjectsDbAppText)

namespace {

// Written at the head of this class's own block and checked again on reading, ahead of the fields.
constexpr Adesk::UInt16 kAusSchnittVersion = 4;
// The move vector kept when an end type changes.
constexpr int kKeepLast = 1;
constexpr int kKeepFirst = 2;

} // namespace

QZTRAusSchnitt::QZTRAusSchnitt() = default;
QZTRAusSchnitt::~QZTRAusSchnitt() = default;

double QZTRAusSchnitt::diameter() const
{
    assertReadEnabled();
    return diameter_;
}

Acad::ErrorStatus QZTRAusSchnitt::setDiameter(double diameter)
{
    assertWriteEnabled();
    diameter_ = diameter;
    return Acad::eOk;
}

Adesk::UInt8 QZTRAusSchnitt::side() const
{
    assertReadEnabled();
    return side_;
}

Acad::ErrorStatus QZTRAusSchnitt::setSide(Adesk::UInt8 side)
{
    assertWriteEnabled();
    side_ = side;
    return Acad::eOk;
}

Adesk::UInt8 QZTRAusSchnitt::typeStart() const
{
    assertReadEnabled();
    return typeStart_;
}

// An unchanged type returns early, so setting the same value again leaves the hand-moved bars
// alone. A real change shifts the row's first position, which is why the move vectors are checked
// afterwards.
Acad::ErrorStatus QZTRAusSchnitt::setTypeStart(Adesk::UInt8 type)
{
    assertWriteEnabled();
    if (type == typeStart_)
        return Acad::eOk;
    typeStart_ = type;
    checkMoveVecs(kKeepLast);
    return Acad::eOk;
}

Adesk::UInt8 QZTRAusSchnitt::typeEnd() const
{
    assertReadEnabled();
    return typeEnd_;
}

Acad::ErrorStatus QZTRAusSchnitt::setTypeEnd(Adesk::UInt8 type)
{
    assertWriteEnabled();
    if (type == typeEnd_)
        return Acad::eOk;
    typeEnd_ = type;
    // The last bar's own move is cleared before the check, because its place at the path's end has
    // just changed. The guard matters: an empty list would give index -1.
    if (!moveVecs().isEmpty())
        setMoveVecAt(moveVecs().length() - 1, AcGeVector3d::kIdentity);
    checkMoveVecs(kKeepFirst);
    return Acad::eOk;
}

// Both arguments must be in one unit: counting passes real sizes, the straight row's layout passes
// drawing units and the drawn dot size. With length 1000 and diameter 20, two inside ends give
// 980, two outside ends 1020, and one of each 1000. A centred end changes nothing.
double QZTRAusSchnitt::endCorrected(double length, double diameter) const
{
    for (const Adesk::UInt8 type : {typeStart(), typeEnd()}) {
        if (type == kInside)
            length -= diameter / 2.0;
        else if (type == kOutside)
            length += diameter / 2.0;
    }
    return length;
}

// Derived classes answer from their own geometry; a false answer makes calcPieces return 0 before
// any length is measured.
bool QZTRAusSchnitt::hasPath() const
{
    return true;
}

// --- Counting

int QZTRAusSchnitt::getPieces() const
{
    return countByMode();
}

double QZTRAusSchnitt::getMinGrid() const
{
    return serviceMinGrid();
}

int QZTRAusSchnitt::getMaxPieces() const
{
    return calcPieces(true);
}

int QZTRAusSchnitt::calcPieces(bool smallest) const
{
    if (!hasPath())
        return 0;
    const double length = getAusLength();
    // On an arc the bar radius can fall below zero when the bar is thicker than the inner side
    // allows: edge radius 5 and diameter 20 give -5, and with it a negative length. Such a row
    // counts two bars.
    if (length < 0.0)
        return 2;
    const double minimum = getMinGrid();
    const double r = getRadius();
    BarCountRule rule;
    rule.length = endCorrected(length, getDiameter());
    // This must ask for the stored grid. getGrid(true) counts through getPieces(), which can count
    // from the path's length and so lead back here.
    rule.spacing = smallest ? minimum : getGrid(false);
    // The stored or smallest grid is converted with the bar radius before it is compared with a
    // length measured along the arc; rule.minimum keeps the unconverted value.
    if (isArc()) {
        rule.spacing = getArcLength(r, rule.spacing);
        rule.chordRadius = r;
    }
    rule.minimum = minimum;
    rule.closed = isCircle();
    rule.emptySlots = emptySlots();
    return countBars(rule);
}

int QZTRAusSchnitt::getGrid(bool computed) const
{
    if (!computed)
        return grid();
    // Spacing depends on positions, not on bars. A hidden first or last bar still takes up its
    // place, and a circle or a half-step offset adds one more, though not two when both apply.
    // Nine bars with a hidden first one make 10 positions.
    const int positions =
        getPieces() + (showStart() == 0 ? 1 : 0) + (showEnd() == 0 ? 1 : 0) + (isCircle() || offset() == 1 ? 1 : 0);
    return wholeMillimetres(
        spacingOfPositions(endCorrected(getAusLength(), getDiameter()), positions, false, isArc() ? getRadius() : 0.0));
}

// Works back from the count to the shortest path. Five bars of diameter 20 at a smallest spacing
// of 50, both ends inside and no empty slots, need 4 * 50 + 10 + 10 = 220; endCorrected takes that
// back to 200, exactly four gaps.
double QZTRAusSchnitt::getMinLength() const
{
    double minimum = getMinGrid();
    if (isArc())
        minimum = getArcLength(getRadius(), minimum);
    const double d = getDiameter();
    // The end types turned round: an inside bar needs half a diameter more of the path.
    double length = (getPieces() - 1) * minimum;
    for (const Adesk::UInt8 type : {typeStart(), typeEnd()}) {
        if (type == kInside)
            length += d / 2.0;
        else if (type == kOutside)
            length -= d / 2.0;
    }
    return length + emptySlots() * minimum;
}

// diameter() is the dot size set for paper, getDiameter() the size of the bar itself. If no dot
// size is set, a 20 bar at scale 50 gives 0.4 on paper, and a "minDiameter" of 0.5 would raise
// that to 0.5. Without the service there is no lower limit.
double QZTRAusSchnitt::getDrawDiameter() const
{
    const double factor = drawingFactor();
    if (diameter() != 0.0)
        return diameter() * factor;
    KOBAR_ArxService* service = objectsService();
    const double smallest = service != nullptr ? service->getDblData(L"minDiameter") : 0.0;
    return std::max(smallest, getDiameter() / static_cast<double>(validDrawingScale(scale()))) * factor;
}

// --- The others of the label

void QZTRAusSchnitt::upDateOther()
{
    relinkLabelledOthers(QZTRAusSchnitt::desc());
}

// --- Drawing and exploding

Adesk::Boolean QZTRAusSchnitt::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    QZTRAus::subWorldDraw(worldDraw);
    if (!drawsItself())
        return Adesk::kFalse;
    drawSectionDots(worldDraw, *this, getSectionPoints(), getDrawDiameter());
    drawDefinitionPoints(worldDraw, *this, true, true);
    drawPathEnds(worldDraw);
    // A false result tells AutoCAD to go on to the per-viewport drawing.
    return Adesk::kFalse;
}

Acad::ErrorStatus QZTRAusSchnitt::subExplode(AcDbVoidPtrArray& entitySet) const
{
    assertReadEnabled();
    const double d = getDrawDiameter();
    // Each dot is two half circles (bulge 1) of radius d/4 drawn with width d/2, so the stroke
    // reaches from the centre out to d/2. For d = 4 the centre line has radius 1 and the stroke
    // covers radius 0 to 2. The appended polylines belong to the caller.
    const AcGeVector3d quarter(d / 4.0, 0.0, 0.0);
    for (const AcGePoint3d& centre : getSectionPoints()) {
        auto* dot = new AcDbPolyline(3);
        dot->addVertexAt(0, convertTo2d(centre - quarter), 1.0);
        dot->addVertexAt(1, convertTo2d(centre + quarter), 1.0);
        dot->addVertexAt(2, convertTo2d(centre - quarter), 0.0);
        dot->setConstantWidth(d / 2.0);
        entitySet.append(dot);
    }
    return Acad::eOk;
}

// --- Filing

Acad::ErrorStatus QZTRAusSchnitt::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = QZTRAusMulti::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    // dwgInFields reads in this same order; a new field needs a place in both methods and a
    // version that tells the records apart.
    filer->writeItem(kAusSchnittVersion);
    filer->writeItem(diameter_);
    filer->writeItem(side_);
    filer->writeItem(typeStart_);
    filer->writeItem(typeEnd_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRAusSchnitt::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = QZTRAusMulti::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    if (!readOwnBlockVersion(filer, OldLayoutRecord::kBlockFollows, kAusSchnittVersion, version, status))
        return status;
    filer->readItem(&diameter_);
    filer->readItem(&side_);
    filer->readItem(&typeStart_);
    filer->readItem(&typeEnd_);
    return filer->filerStatus();
}

// The old layout is one flat sequence that mixes this class's values with those of its base, so
// the reading order is fixed by the records.
Acad::ErrorStatus QZTRAusSchnitt::dwgInOldVersion(AcDbDwgFiler* filer, Adesk::UInt16)
{
    assertWriteEnabled();
    OldLayoutBase base;
    Adesk::UInt8 showStart = 1, showEnd = 1, mode = 0, offset = 0;
    Adesk::UInt32 pieces = 0;
    Adesk::UInt16 grid = 0;
    filer->readItem(&base.multi);
    filer->readItem(&pieces);
    filer->readItem(&grid);
    filer->readItem(base.memo);
    // The end types go straight into the members, since the setters would run the move vector
    // check in the middle of a read.
    filer->readItem(&typeStart_);
    filer->readItem(&typeEnd_);
    filer->readItem(&showStart);
    filer->readItem(&showEnd);
    filer->readItem(&mode);
    filer->readItem(&side_);
    filer->readItem(&offset);
    filer->readItem(&diameter_);
    filer->readItem(&base.unit);
    filer->readItem(&base.scale);
    filer->readItem(&base.shape);
    filer->readItem(&base.mark);
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    // Base values and counts are handed on only after the filer has reported success for the whole
    // sequence.
    setOldLayoutBase(base);
    setOldLayoutCounts(pieces, grid, mode, showStart, showEnd, offset);
    return Acad::eOk;
}
