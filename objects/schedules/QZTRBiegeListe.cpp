#include "QZTRBiegeListe.h"

#include "DrawingLoadPass.h"
#include "ListTableLayers.h"
#include "ModuleHelpers.h"
#include "ObjectsModuleClasses.h"
#include "ObjectsService.h"
#include "ScheduleBlocks.h"
#include "ScheduleCache.h"

#include "CommandNames.h"
#include "KOBAR_ArxService.h"
#include "LockedLayers.h"
#include "RealComparisons.h"

#include "db/AcDbBlockReference.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbBlockTableRecordIterator.h"
#include "db/AcDbDwgFiler.h"
#include "db/AcDbExtents.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"
#include "db/BlockEntities.h"
#include "db/EntityFiling.h"
#include "gi/AcGiSubEntityTraits.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "rx/AcRxClass.h"

#include <cmath>
#include <utility>

ACRX_DXF_DEFINE_MEMBERS(QZTRBiegeListe, QZTRScaledEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        kObjectsProxyFlags, QZTRBIEGELISTE, kObjectsDbAppText)

namespace {

constexpr Adesk::UInt16 kBiegeListeVersion = 1;
constexpr const wchar_t* kAnonymousScheduleBlock = L"*S";
// A dragged schedule shows its table's frame in white, as the lists do.
constexpr Adesk::UInt16 kPreviewColour = 7;

// A stored height that would leave no room for a row (a damaged or very old drawing) is raised to
// what one row needs; one that is not a number takes the default.
double usableMaxHeight(double height)
{
    if (!std::isfinite(height))
        return QZTRBiegeListe::kDefaultMaxHeight;
    return height < QZTRBiegeListe::kMinimumMaxHeight ? QZTRBiegeListe::kMinimumMaxHeight : height;
}

// Copies and objects contexts (a paste counts as exploding) give a schedule of its own.
bool makesOwnSchedule(const AcDbIdMapping& idMap)
{
    AcDb::DeepCloneType context = idMap.deepCloneContext();
    adjustDeepCloneContext(context);
    return context == AcDb::kDcCopy || context == AcDb::kDcExplode || context == AcDb::kDcObjects;
}

} // namespace

QZTRBiegeListe::QZTRBiegeListe() = default;
QZTRBiegeListe::~QZTRBiegeListe() = default;

void QZTRBiegeListe::forgetTable()
{
    cache_.reset();
    tableExtents_.reset();
}

// --- The block record and the embedded reference

void QZTRBiegeListe::useBlockRecord(AcDbObjectId recordId)
{
    forgetTable();
    if (blockReference_ != nullptr)
        blockReference_->setBlockTableRecord(recordId);
    else
        blockReference_ = std::make_unique<AcDbBlockReference>(AcGePoint3d::kOrigin, recordId);
}

bool QZTRBiegeListe::createBlockRecord()
{
    assertWriteEnabled();
    const AcDbObjectId recordId = ::createBlockRecord(kAnonymousScheduleBlock);
    if (recordId.isNull())
        return false;
    const AcDbObjectId replaced = blockTableRecord();
    useBlockRecord(recordId);
    eraseAnonymousBlockRecord(replaced);
    return true;
}

bool QZTRBiegeListe::copyTableFrom(AcDbObjectId sourceRecordId)
{
    const AcDbObjectId recordId = ::createBlockRecord(kAnonymousScheduleBlock);
    if (recordId.isNull())
        return false;
    useBlockRecord(recordId);
    return copyBlockEntities(sourceRecordId, recordId);
}

CString QZTRBiegeListe::getBlockRecordName() const
{
    assertReadEnabled();
    AcDbObjectPointer<AcDbBlockTableRecord> record(blockTableRecord(), AcDb::kForRead);
    if (record.openStatus() != Acad::eOk)
        return L"S1";
    const ACHAR* name = nullptr;
    record->getName(name);
    const CString full(name != nullptr ? name : L"");
    return full.IsEmpty() ? CString(L"S1") : full.Mid(1);
}

AcDbObjectId QZTRBiegeListe::blockTableRecord() const
{
    assertReadEnabled();
    return blockReference_ != nullptr ? blockReference_->blockTableRecord() : AcDbObjectId::kNull;
}

void QZTRBiegeListe::setBlockTableRecord(AcDbObjectId recordId)
{
    assertWriteEnabled();
    forgetTable();
    if (blockReference_ != nullptr)
        blockReference_->setBlockTableRecord(recordId);
}

AcGeVector3d QZTRBiegeListe::alignmentShift(double width, double height) const
{
    assertReadEnabled();
    AcGeVector3d shift(0.0, 0.0, 0.0);
    if (listAlignment_.Find(L'B') >= 0)
        shift.y = height;
    if (listAlignment_.Find(L'C') >= 0)
        shift.x = -width * 0.5;
    else if (listAlignment_.Find(L'R') >= 0)
        shift.x = -width;
    return shift;
}

void QZTRBiegeListe::alignBlockReference()
{
    assertWriteEnabled();
    if (blockReference_ == nullptr)
        return;
    const AcGePoint3d at = blockReference_->position();
    blockReference_->setRotation(0.0);
    blockReference_->setPosition(AcGePoint3d::kOrigin);
    blockReference_->setNormal(AcGeVector3d::kZAxis);
    blockReference_->transformBy(getEntEcs(at));
    blockReference_->setRotation(blockReference_->rotation() + baseAngle_);
}

void QZTRBiegeListe::resetBlockReferenceSize()
{
    assertWriteEnabled();
    if (blockReference_ == nullptr)
        return;
    const double factor = getEntPbf();
    blockReference_->setScaleFactors(AcGeScale3d(factor, factor, factor));
}

AcGePoint3d QZTRBiegeListe::position() const
{
    assertReadEnabled();
    return blockReference_ != nullptr ? blockReference_->position() : AcGePoint3d::kOrigin;
}

void QZTRBiegeListe::setPosition(const AcGePoint3d& position)
{
    assertWriteEnabled();
    if (blockReference_ != nullptr)
        blockReference_->setPosition(position);
}

double QZTRBiegeListe::rotation() const
{
    assertReadEnabled();
    return blockReference_ != nullptr ? blockReference_->rotation() : 0.0;
}

void QZTRBiegeListe::setRotation(double rotation)
{
    assertWriteEnabled();
    if (blockReference_ != nullptr)
        blockReference_->setRotation(rotation);
}

AcGeScale3d QZTRBiegeListe::scaleFactors() const
{
    assertReadEnabled();
    return blockReference_ != nullptr ? blockReference_->scaleFactors() : AcGeScale3d(1.0, 1.0, 1.0);
}

void QZTRBiegeListe::setScaleFactors(const AcGeScale3d& scale)
{
    assertWriteEnabled();
    if (blockReference_ != nullptr)
        blockReference_->setScaleFactors(scale);
}

void QZTRBiegeListe::transformBlockReference(const AcGeMatrix3d& xform)
{
    assertWriteEnabled();
    if (blockReference_ != nullptr)
        blockReference_->transformBy(xform);
}

AcGePoint3dArray QZTRBiegeListe::getListCornerPoints() const
{
    assertReadEnabled();
    AcGePoint3dArray points;
    if (blockReference_ == nullptr)
        return points;
    AcDbVoidPtrArray exploded;
    blockReference_->explode(exploded);
    for (void* item : exploded) {
        auto* entity = static_cast<AcDbEntity*>(item);
        if (const AcDbPolyline* polyline = AcDbPolyline::cast(entity)) {
            for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
                AcGePoint3d vertex;
                polyline->getPointAt(i, vertex);
                points.append(vertex);
            }
        }
        delete entity;
    }
    return points;
}

AcGePoint3dArray QZTRBiegeListe::getListGripPoints() const
{
    AcGePoint3dArray points = getListCornerPoints();
    if (points.length() == 4) {
        points.append(points[0] + (points[1] - points[0]) * 0.5);
        points.append(points[2] + (points[3] - points[2]) * 0.5);
    }
    return points;
}

void QZTRBiegeListe::takeSystemLayersAndStyles()
{
    assertWriteEnabled();
    KOBAR_ArxService* service = objectsService();
    if (service == nullptr)
        return;
    takeListTableSymbols(*service, *this,
                         {layerFrame_, layerHorizontal_, layerVertical_, layerTitle_, layerText_, styleTitle_, styleText_});
    const std::pair<AcDbHardPointerId*, int> sketchLayers[] = {
        {&layerBending_, 57}, {&layerConstruct_, 58}, {&layerDimension_, 59}};
    for (const auto& [member, number] : sketchLayers)
        *member = service->getLayerId(number);
    styleNumber_ = service->getStyleId(17);
    styleDimension_ = service->getStyleId(24);
}

// --- Fields

#define KOBAR_BIEGELISTE_ID(getter, setter, member)                                                                    \
    AcDbObjectId QZTRBiegeListe::getter() const                                                                        \
    {                                                                                                                  \
        assertReadEnabled();                                                                                           \
        return member;                                                                                                 \
    }                                                                                                                  \
    Acad::ErrorStatus QZTRBiegeListe::setter(AcDbObjectId id)                                                          \
    {                                                                                                                  \
        assertWriteEnabled();                                                                                          \
        member = id;                                                                                                   \
        return Acad::eOk;                                                                                              \
    }

KOBAR_BIEGELISTE_ID(layerTitle, setLayerTitle, layerTitle_)
KOBAR_BIEGELISTE_ID(layerText, setLayerText, layerText_)
KOBAR_BIEGELISTE_ID(layerFrame, setLayerFrame, layerFrame_)
KOBAR_BIEGELISTE_ID(layerHorizontal, setLayerHorizontal, layerHorizontal_)
KOBAR_BIEGELISTE_ID(layerVertical, setLayerVertical, layerVertical_)
KOBAR_BIEGELISTE_ID(layerBending, setLayerBending, layerBending_)
KOBAR_BIEGELISTE_ID(layerConstruct, setLayerConstruct, layerConstruct_)
KOBAR_BIEGELISTE_ID(layerDimension, setLayerDimension, layerDimension_)
KOBAR_BIEGELISTE_ID(styleTitle, setStyleTitle, styleTitle_)
KOBAR_BIEGELISTE_ID(styleNumber, setStyleNumber, styleNumber_)
KOBAR_BIEGELISTE_ID(styleText, setStyleText, styleText_)
KOBAR_BIEGELISTE_ID(styleDimension, setStyleDimension, styleDimension_)
KOBAR_BIEGELISTE_ID(buildGroup, setBuildGroup, buildGroup_)

#undef KOBAR_BIEGELISTE_ID

Adesk::UInt16 QZTRBiegeListe::startNumber() const
{
    assertReadEnabled();
    return startNumber_;
}

Acad::ErrorStatus QZTRBiegeListe::setStartNumber(Adesk::UInt16 number)
{
    assertWriteEnabled();
    startNumber_ = number;
    return Acad::eOk;
}

Adesk::UInt16 QZTRBiegeListe::endNumber() const
{
    assertReadEnabled();
    return endNumber_;
}

Acad::ErrorStatus QZTRBiegeListe::setEndNumber(Adesk::UInt16 number)
{
    assertWriteEnabled();
    endNumber_ = number;
    return Acad::eOk;
}

CString QZTRBiegeListe::listAlignment() const
{
    assertReadEnabled();
    return listAlignment_;
}

Acad::ErrorStatus QZTRBiegeListe::setListAlignment(const CString& alignment)
{
    assertWriteEnabled();
    listAlignment_ = alignment;
    return Acad::eOk;
}

double QZTRBiegeListe::baseAngle() const
{
    assertReadEnabled();
    return baseAngle_;
}

Acad::ErrorStatus QZTRBiegeListe::setBaseAngle(double angle)
{
    assertWriteEnabled();
    baseAngle_ = angle;
    return Acad::eOk;
}

double QZTRBiegeListe::maxHeight() const
{
    assertReadEnabled();
    return maxHeight_;
}

Acad::ErrorStatus QZTRBiegeListe::setMaxHeight(double height)
{
    assertWriteEnabled();
    maxHeight_ = usableMaxHeight(height);
    return Acad::eOk;
}

// --- The entity

Adesk::Boolean QZTRBiegeListe::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    worldDraw->subEntityTraits().setLayer(layerId());
    // Dragged, or only measured, the table's frame stands for it.
    if (blockReference_ != nullptr && (worldDraw->isDragging() || worldDraw->measuresBox()))
        drawOutline(worldDraw);
    else if (blockReference_ != nullptr)
        worldDraw->geometry().draw(blockReference_.get());
    return QZTRScaledEntity::subWorldDraw(worldDraw);
}

AcDbExtents QZTRBiegeListe::tableExtents() const
{
    assertReadEnabled();
    if (cache_ != nullptr && cache_->counted())
        return cache_->tableExtents();
    if (!tableExtents_) {
        AcDbExtents measured;
        for (const AcDbObjectId& id : entitiesOfBlock(blockTableRecord())) {
            AcDbEntityPointer entity(id, AcDb::kForRead);
            AcDbExtents own;
            if (entity.openStatus() == Acad::eOk && entity->getGeomExtents(own) == Acad::eOk)
                measured.addExt(own);
        }
        tableExtents_ = measured;
    }
    return *tableExtents_;
}

void QZTRBiegeListe::drawOutline(AcGiWorldDraw* worldDraw) const
{
    const AcDbExtents extents = tableExtents();
    if (extents.isEmpty())
        return;
    const AcGeMatrix3d toDrawing = blockReference_->blockTransform();
    const AcGePoint3d& low = extents.minPoint();
    const AcGePoint3d& high = extents.maxPoint();
    AcGePoint3d frame[5] = {{low.x, high.y, 0.0}, {high.x, high.y, 0.0}, {high.x, low.y, 0.0}, {low.x, low.y, 0.0},
                            {low.x, high.y, 0.0}};
    for (AcGePoint3d& corner : frame)
        corner.transformBy(toDrawing);
    worldDraw->subEntityTraits().setColor(kPreviewColour);
    worldDraw->geometry().polyline(5, frame);
}

Acad::ErrorStatus QZTRBiegeListe::subErase(Adesk::Boolean erasing)
{
    const Acad::ErrorStatus status = QZTRScaledEntity::subErase(erasing);
    // Undo brings back the record with everything else the command erased.
    if (status == Acad::eOk && erasing && !isCommandUndo())
        eraseAnonymousBlockRecord(blockTableRecord());
    return status;
}

Acad::ErrorStatus QZTRBiegeListe::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                               Adesk::Boolean isPrimary) const
{
    clone = nullptr;
    if (!makesOwnSchedule(idMap))
        return Acad::eOk;
    const Acad::ErrorStatus status = AcDbEntity::subDeepClone(owner, clone, idMap, isPrimary);
    if (status != Acad::eOk)
        return status;
    if (auto* copy = QZTRBiegeListe::cast(clone))
        copy->copyTableFrom(blockTableRecord());
    return Acad::eOk;
}

Acad::ErrorStatus QZTRBiegeListe::subWblockClone(AcRxObject*, AcDbObject*& clone, AcDbIdMapping&,
                                                 Adesk::Boolean) const
{
    clone = nullptr;
    return Acad::eNotImplementedYet;
}

Acad::ErrorStatus QZTRBiegeListe::subTransformBy(const AcGeMatrix3d& xform)
{
    if (isScaleMatrix(xform))
        return Acad::eNotImplementedYet;
    transformBlockReference(xform);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRBiegeListe::subIntersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&,
                                                   Adesk::GsMarker, Adesk::GsMarker) const
{
    return Acad::eOk;
}

Acad::ErrorStatus QZTRBiegeListe::subIntersectWith(const AcDbEntity*, AcDb::Intersect, const AcGePlane&,
                                                   AcGePoint3dArray&, Adesk::GsMarker, Adesk::GsMarker) const
{
    return Acad::eOk;
}

Acad::ErrorStatus QZTRBiegeListe::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                    const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                    const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                    AcDbIntArray& geomIds) const
{
    assertReadEnabled();
    if (osnapMode == AcDb::kOsModeIns) {
        snapPoints.append(position());
        return Acad::eOk;
    }
    if (osnapMode == AcDb::kOsModeNode || osnapMode == AcDb::kOsModePerp || osnapMode == AcDb::kOsModeNear ||
        blockReference_ == nullptr)
        return Acad::eOk;
    return blockReference_->getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints,
                                           geomIds);
}

Acad::ErrorStatus QZTRBiegeListe::subGetGripPoints(AcGePoint3dArray&, AcDbIntArray&, AcDbIntArray&) const
{
    return Acad::eOk;
}

Acad::ErrorStatus QZTRBiegeListe::subMoveGripPointsAt(const AcDbIntArray&, const AcGeVector3d&)
{
    return Acad::eOk;
}

Acad::ErrorStatus QZTRBiegeListe::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = QZTRScaledEntity::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(kBiegeListeVersion);
    filer->writeItem(static_cast<Adesk::UInt8>(blockReference_ != nullptr ? 1 : 0));
    if (blockReference_ != nullptr)
        blockReference_->dwgOutFields(filer);
    filer->writeItem(buildGroup_);
    for (const AcDbHardPointerId& id : {layerTitle_, layerText_, layerFrame_, layerHorizontal_, layerVertical_,
                                        layerBending_, layerConstruct_, layerDimension_, styleTitle_, styleNumber_,
                                        styleText_, styleDimension_})
        filer->writeItem(id);
    filer->writeItem(startNumber_);
    filer->writeItem(endNumber_);
    filer->writeItem(listAlignment_);
    filer->writeItem(baseAngle_);
    filer->writeItem(maxHeight_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRBiegeListe::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = QZTRScaledEntity::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kBiegeListeVersion, version); read != Acad::eOk)
        return read;
    const AcDbObjectId recordBefore = blockTableRecord();
    Adesk::UInt8 hasReference = 0;
    filer->readItem(&hasReference);
    if (hasReference != 0) {
        if (blockReference_ == nullptr)
            blockReference_ = std::make_unique<AcDbBlockReference>();
        if (const Acad::ErrorStatus read = blockReference_->dwgInFields(filer); read != Acad::eOk)
            return read;
    } else {
        blockReference_.reset();
    }
    filer->readItem(&buildGroup_);
    for (AcDbHardPointerId* id : {&layerTitle_, &layerText_, &layerFrame_, &layerHorizontal_, &layerVertical_,
                                  &layerBending_, &layerConstruct_, &layerDimension_, &styleTitle_, &styleNumber_,
                                  &styleText_, &styleDimension_})
        filer->readItem(id);
    filer->readItem(&startNumber_);
    filer->readItem(&endNumber_);
    filer->readItem(listAlignment_);
    filer->readItem(&baseAngle_);
    filer->readItem(&maxHeight_);
    const double filedMaxHeight = maxHeight_;
    maxHeight_ = usableMaxHeight(maxHeight_);
    // Undo may bring back another record: what was counted of this one says nothing of it. Read
    // from its drawing's file, the record shows what the schedule filed, unless the read set a
    // height it could not take right.
    if (blockTableRecord() != recordBefore)
        forgetTable();
    tableExtents_.reset();
    if (filer->filerType() == AcDb::kFileFiler && filer->filerStatus() == Acad::eOk) {
        if (maxHeight_ == filedMaxHeight)
            cache_ = ScheduleCache::asRead(*this);
        else
            afterDrawingRead(this, &QZTRBiegeListe::countAsRepaired);
    }
    return filer->filerStatus();
}

// --- The table

void QZTRBiegeListe::countAsRepaired()
{
    calculateBlockRecord();
}

bool QZTRBiegeListe::recalculateBlockRecord()
{
    assertReadEnabled();
    cache_.reset();
    return calculateBlockRecord();
}

bool QZTRBiegeListe::calculateBlockRecord()
{
    // Open for write, but changed only when the table is: an equal recount files no undo record.
    assertReadEnabled();
    if (blockTableRecord().isNull() || !ScheduleCache::recount(*this, cache_))
        return false;
    // The schedule draws from the record: drawn anew.
    recordGraphicsModified();
    return true;
}
