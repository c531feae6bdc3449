/*
 * Keeps a special bar as a type with five parameters and derives its length, outlines and bending
 * data from them on demand. These computations take their input through shapeValues, so they see
 * the same type, parameters and checked unit. Pieces are not stored either: they are gathered
 * through the link reactor from the placements and labels listed there. Changing a field does not
 * refresh dependants; updateBezVerlegt and updateListe do that as separate steps. The filing
 * methods at the end must read and write the same fields in the same order.
 */
#include "QZTRDivHeraus.h"

#include "BezVerlegtTotals.h"
#include "DrawSpaceData.h"
#include "DrawingScale.h"
#include "HerausContainer.h"
#include "ModuleHelpers.h"
#include "ObjectsModuleClasses.h"
#include "ObjectsService.h"
#include "PieceCounts.h"
#include "QZTRDivHerausReact.h"
#include "QZTRDivVerlegt.h"
#include "SpecialShapeDrawing.h"

#include "CommandNames.h"
#include "GeometryHelpers.h"
#include "KOBAR_ArxService.h"

#include "db/AcDbDwgFiler.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbObjectPointer.h"
#include "db/EntityFiling.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "rx/AcRxClass.h"

// The class is stored in drawings under these names, so changing them would cut existing drawings
// off from this code. The proxy flags govern what can be done with the entity while the module is
// not loaded.
ACRX_DXF_DEFINE_MEMBERS(QZTRDivHeraus, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRDIVHERAUS, kObjectsDbAppText)

namespace {

// Goes up whenever the filed layout changes, together with a new constant below and a branch on it
// in dwgInFields.
constexpr Adesk::UInt16 kDivHerausVersion = 4;
// Versions that first filed a field the way it is filed now.
constexpr Adesk::UInt16 kVersionWideUnit = 2;
constexpr Adesk::UInt16 kVersionDrawSpace = 3;
constexpr Adesk::UInt16 kVersionSignedNumber = 4;

} // namespace

QZTRDivHeraus::QZTRDivHeraus() : BarMark(0) {}
QZTRDivHeraus::~QZTRDivHeraus() = default;

Adesk::UInt8 QZTRDivHeraus::type() const
{
    assertReadEnabled();
    return type_;
}

// The setters share this pattern: assertWriteEnabled has to come before the change, since it
// records the old state for undo and marks the entity modified. The value is stored as given, and
// labels and bar lists are left as they are.
Acad::ErrorStatus QZTRDivHeraus::setType(Adesk::UInt8 type)
{
    assertWriteEnabled();
    type_ = type;
    return Acad::eOk;
}

AcDbObjectId QZTRDivHeraus::layerLaenge() const
{
    assertReadEnabled();
    return layerLaenge_;
}

Acad::ErrorStatus QZTRDivHeraus::setLayerLaenge(AcDbObjectId layerId)
{
    assertWriteEnabled();
    layerLaenge_ = layerId;
    return Acad::eOk;
}

AcDbObjectId QZTRDivHeraus::styleLaenge() const
{
    assertReadEnabled();
    return styleLaenge_;
}

Acad::ErrorStatus QZTRDivHeraus::setStyleLaenge(AcDbObjectId styleId)
{
    assertWriteEnabled();
    styleLaenge_ = styleId;
    return Acad::eOk;
}

AcDbObjectId QZTRDivHeraus::layerAchsen() const
{
    assertReadEnabled();
    return layerAchsen_;
}

Acad::ErrorStatus QZTRDivHeraus::setLayerAchsen(AcDbObjectId layerId)
{
    assertWriteEnabled();
    layerAchsen_ = layerId;
    return Acad::eOk;
}

AcDbObjectId QZTRDivHeraus::layerTempline() const
{
    assertReadEnabled();
    return layerTempline_;
}

Acad::ErrorStatus QZTRDivHeraus::setLayerTempline(AcDbObjectId layerId)
{
    assertWriteEnabled();
    layerTempline_ = layerId;
    return Acad::eOk;
}

Adesk::UInt8 QZTRDivHeraus::viewTypes() const
{
    assertReadEnabled();
    return viewTypes_;
}

Acad::ErrorStatus QZTRDivHeraus::setViewTypes(Adesk::UInt8 views)
{
    assertWriteEnabled();
    viewTypes_ = views;
    return Acad::eOk;
}

Adesk::UInt32 QZTRDivHeraus::item_a() const
{
    assertReadEnabled();
    return itemA_;
}

Acad::ErrorStatus QZTRDivHeraus::setItem_a(Adesk::UInt32 value)
{
    assertWriteEnabled();
    itemA_ = value;
    return Acad::eOk;
}

Adesk::UInt32 QZTRDivHeraus::item_b() const
{
    assertReadEnabled();
    return itemB_;
}

Acad::ErrorStatus QZTRDivHeraus::setItem_b(Adesk::UInt32 value)
{
    assertWriteEnabled();
    itemB_ = value;
    return Acad::eOk;
}

Adesk::UInt32 QZTRDivHeraus::item_c() const
{
    assertReadEnabled();
    return itemC_;
}

Acad::ErrorStatus QZTRDivHeraus::setItem_c(Adesk::UInt32 value)
{
    assertWriteEnabled();
    itemC_ = value;
    return Acad::eOk;
}

Adesk::UInt32 QZTRDivHeraus::item_d() const
{
    assertReadEnabled();
    return itemD_;
}

Acad::ErrorStatus QZTRDivHeraus::setItem_d(Adesk::UInt32 value)
{
    assertWriteEnabled();
    itemD_ = value;
    return Acad::eOk;
}

Adesk::UInt32 QZTRDivHeraus::item_e() const
{
    assertReadEnabled();
    return itemE_;
}

Acad::ErrorStatus QZTRDivHeraus::setItem_e(Adesk::UInt32 value)
{
    assertWriteEnabled();
    itemE_ = value;
    return Acad::eOk;
}

// Has the read check for the computations below that do not make one themselves. The unit is
// checked on the copy only; unit_ keeps its value and is filed unchanged.
SpecialShapeValues QZTRDivHeraus::shapeValues() const
{
    assertReadEnabled();
    SpecialShapeValues values;
    values.type = type_;
    values.a = itemA_;
    values.b = itemB_;
    values.c = itemC_;
    values.d = itemD_;
    values.e = itemE_;
    values.unit = validDrawingUnit(unit_);
    return values;
}

Adesk::Int32 QZTRDivHeraus::getLength() const
{
    return specialShapeLength(shapeValues());
}

bool QZTRDivHeraus::isLfm() const
{
    return helixNeedsSeveralBars(shapeValues());
}

// Points and bulges belong together by index: QZTRDivVerlegt::updateGeometry takes bulges[i] for
// the vertex made from points[i].
void QZTRDivHeraus::getPolyData(int view, AcGePoint3dArray& points, AcGeDoubleArray& bulges) const
{
    appendViewOutline(shapeValues(), view, points, bulges);
}

// Placements come first in the result, then the labels' own totals. A placement whose marker has
// no label, or whose total is 0, adds no entry. Without a link reactor that can be opened the list
// is empty, and getPieces gives 0.
AcArray<int> QZTRDivHeraus::getSinglePieces() const
{
    // A placement counts through the label of its marker, a label by its own total.
    AcArray<int> pieces;
    AcDbObjectPointer<QZTRDivHerausReact> links(getReactorId(), AcDb::kForRead);
    if (links.openStatus() != Acad::eOk)
        return pieces;
    for (const AcDbObjectId& placedId : links->getDivVerlegt()) {
        AcDbObjectPointer<QZTRDivVerlegt> placed(placedId, AcDb::kForRead);
        if (placed.openStatus() == Acad::eOk && isLabelledMark(placed->mark()) && placed->total() > 0)
            pieces.append(heldPieces(placed->total()));
    }
    appendLabelTotals(links->getBezVerlegt(), pieces);
    return pieces;
}

int QZTRDivHeraus::getPieces() const
{
    int pieces = 0;
    // The counts are summed through addPieces rather than with a plain +, so a change to how
    // pieces add up belongs there.
    for (const int count : getSinglePieces())
        pieces = addPieces(pieces, count);
    return pieces;
}

// The two overloads are chosen by their arguments and not by type_: this one asks for helix data,
// the next for the data of a chain of legs. The caller has to pick the one that suits the shape.
void QZTRDivHeraus::getAbsGeomData(int& radius, int& angle, AcDbIntArray& turns, AcDbIntArray& pitches) const
{
    helixBendingData(shapeValues(), radius, angle, turns, pitches);
}

void QZTRDivHeraus::getAbsGeomData(AcDbIntArray& x, AcDbIntArray& y, AcDbIntArray& z) const
{
    chainBendingData(shapeValues(), x, y, z);
}

// Leaves the arguments untouched unless the shape is a helix with a nonzero fourth parameter, so
// callers must set radius and angle beforehand. The arrays are appended to and not emptied, which
// lets one set collect the data of several shapes.
void QZTRDivHeraus::getAbsCoilData(int& radius, int& angle, AcDbIntArray& counts, AcGeDoubleArray& lengths,
                                   AcArray<AcDbIntArray>& turns, AcArray<AcDbIntArray>& pitches) const
{
    const SpecialShapeValues values = shapeValues();
    if (values.type != kSpecialHelix || values.d == 0)
        return;
    const HelixCoilData coil = helixCoilData(values);
    radius = coil.radius;
    angle = coil.angle;
    counts.append(coil.counts);
    lengths.append(coil.lengths);
    turns.append(coil.turns);
    pitches.append(coil.pitches);
}

void QZTRDivHeraus::getDrawSpaceData()
{
    takeDrawSpaceData(*this);
}

// Looked up on each call, as the shape keeps no id of its reactor. Null when it has none; the
// callers here then fail to open it and stop.
AcDbObjectId QZTRDivHeraus::getReactorId() const
{
    return getDivHerausReactId(this);
}

// The result is dropped: a shape that has its reactor already simply keeps it.
void QZTRDivHeraus::addNewReactor()
{
    addNewDivHerausReact(this);
}

// Passes the shape on by id, so it must have been added to the database before.
void QZTRDivHeraus::addToContainer() const
{
    appendToHerausContainer(objectId());
}

bool QZTRDivHeraus::isInContainer() const
{
    return isInHerausContainer(objectId());
}

void QZTRDivHeraus::updateBezVerlegt()
{
    AcDbObjectPointer<QZTRDivHerausReact> reactor(getReactorId(), AcDb::kForRead);
    if (reactor.openStatus() != Acad::eOk)
        return;
    // A local copy, to which the labels of the placements are added below; the reactor's own list
    // stays as it is.
    AcDbObjectIdArray labels = reactor->getBezVerlegt();
    const AcDbObjectIdArray placements = reactor->getDivVerlegt();
    // Both lists are copied by now, so the reactor need not stay open while placements are opened
    // and labels are marked modified.
    reactor.close();
    // A placement is labelled through its marker.
    for (const AcDbObjectId& id : placements) {
        AcDbObjectPointer<QZTRDivVerlegt> placed(id, AcDb::kForRead);
        if (placed.openStatus() == Acad::eOk)
            labels.append(placed->getBezVerlegt());
    }
    for (const AcDbObjectId& label : labels)
        markEntityModified(label);
}

// Does nothing when the service is not available.
void QZTRDivHeraus::updateListe()
{
    if (KOBAR_ArxService* service = objectsService())
        service->updateStabListe();
}

// A locked shape refuses the copy with an error, whereas subTransformBy reports success and merely
// stays where it is.
Acad::ErrorStatus QZTRDivHeraus::copyFrom(const AcRxObject* other)
{
    if (lockedTransform())
        return Acad::eNotApplicable;
    return AcDbEntity::copyFrom(other);
}

// Returning kTrue says that the drawing is complete, so no separate drawing per viewport follows.
Adesk::Boolean QZTRDivHeraus::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    previewLabel_.draw(worldDraw);
    drawSpecialShape(*this, worldDraw);
    return Adesk::kTrue;
}

Acad::ErrorStatus QZTRDivHeraus::subTransformBy(const AcGeMatrix3d& xform)
{
    if (lockedTransform())
        return Acad::eOk;
    assertWriteEnabled();
    // The base point moves before the test for the drawing space, so it follows the transform even
    // when the label is left behind.
    basePoint_.transformBy(xform);
    if (leavesDrawSpace(xform))
        return Acad::eOk;
    transformBezHeraus(xform);
    return Acad::eOk;
}

// Both overloads report success without adding a point, so commands that look for intersections
// find none on the sketch.
Acad::ErrorStatus QZTRDivHeraus::subIntersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&,
                                                  Adesk::GsMarker, Adesk::GsMarker) const
{
    return Acad::eOk;
}

Acad::ErrorStatus QZTRDivHeraus::subIntersectWith(const AcDbEntity*, AcDb::Intersect, const AcGePlane&,
                                                  AcGePoint3dArray&, Adesk::GsMarker, Adesk::GsMarker) const
{
    return Acad::eOk;
}

Acad::ErrorStatus QZTRDivHeraus::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                   const AcGePoint3d&, const AcGeMatrix3d&,
                                                   AcGePoint3dArray& snapPoints, AcDbIntArray&) const
{
    assertReadEnabled();
    // The sketch offers the insertion point alone; its drawn lines give no snap points.
    if (osnapMode == AcDb::kOsModeIns)
        snapPoints.append(basePoint_);
    return Acad::eOk;
}

// One grip at the base point. The arrays for snap modes and geometry ids stay as they came.
Acad::ErrorStatus QZTRDivHeraus::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    assertReadEnabled();
    gripPoints.append(basePoint_);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRDivHeraus::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const
{
    assertReadEnabled();
    stretchPoints.append(basePoint_);
    return Acad::eOk;
}

// The base class files its part first, then the version, then the fields. dwgInFields depends on
// exactly this order; inserting, dropping or widening a field needs a new version.
Acad::ErrorStatus QZTRDivHeraus::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(kDivHerausVersion);
    filer->writeItem(type_);
    filer->writeItem(scale_);
    filer->writeItem(unit_);
    filer->writeItem(rotation_);
    filer->writeItem(drawSpace_);
    filer->writeItem(basePoint_);
    filer->writeItem(bezHeraus_);
    filer->writeItem(number_);
    filer->writeItem(multi_);
    filer->writeItem(diameter_);
    filer->writeItem(layerLaenge_);
    filer->writeItem(styleLaenge_);
    filer->writeItem(layerAchsen_);
    filer->writeItem(layerTempline_);
    filer->writeItem(viewTypes_);
    filer->writeItem(itemA_);
    filer->writeItem(itemB_);
    filer->writeItem(itemC_);
    filer->writeItem(itemD_);
    filer->writeItem(itemE_);
    // Single writes are not checked; a failure among them shows in the filer's status here.
    return filer->filerStatus();
}

// Accepts the older layouts too. A version 1 record has a narrow unit, no rotation or drawing
// space and the older number form; version 2 widens the unit, version 3 adds rotation and drawing
// space, and version 4 files the number signed. Fields that a record lacks keep the values the
// object had before.
Acad::ErrorStatus QZTRDivHeraus::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kDivHerausVersion, version); read != Acad::eOk)
        return read;
    filer->readItem(&type_);
    filer->readItem(&scale_);
    if (version >= kVersionWideUnit) {
        filer->readItem(&unit_);
    } else {
        // The filer takes the size of an item from the pointer's type, so the old one-byte unit
        // needs a one-byte variable; reading it straight into unit_ would shift the items after
        // it.
        Adesk::UInt8 unit = 1;
        filer->readItem(&unit);
        unit_ = unit;
    }
    if (version >= kVersionDrawSpace) {
        filer->readItem(&rotation_);
        filer->readItem(&drawSpace_);
    }
    filer->readItem(&basePoint_);
    filer->readItem(&bezHeraus_);
    // The flag selects between the two filed forms of the number, signed from version 4 on.
    readNumber(filer, version >= kVersionSignedNumber);
    filer->readItem(&multi_);
    filer->readItem(&diameter_);
    filer->readItem(&layerLaenge_);
    filer->readItem(&styleLaenge_);
    filer->readItem(&layerAchsen_);
    filer->readItem(&layerTempline_);
    filer->readItem(&viewTypes_);
    filer->readItem(&itemA_);
    filer->readItem(&itemB_);
    filer->readItem(&itemC_);
    filer->readItem(&itemD_);
    filer->readItem(&itemE_);
    return filer->filerStatus();
}
