/*
 * Keeps the place, direction, layers and text styles of a table and derives the rest from the
 * meshes each time it is asked. content() fetches the rows through the mesh container; their
 * height gives the corners, on which grips, end snaps and transformations work. After a change,
 * markWhereRowsChanged compares fresh rows with those last shown and asks for a redraw only where
 * needed. The filing pair at the end writes and reads the stored members in one fixed order.
 * Getters assert read access and setters write access before they touch a member.
 */
#include "QZTRMatteListe.h"

#include "ListChanges.h"
#include "ListTableLayers.h"
#include "MatteContainer.h"
#include "MatteListeLayout.h"
#include "ObjectsModuleClasses.h"
#include "ObjectsService.h"
#include "QZTRMatte.h"
#include "QZTRMatteContainer.h"
#include "ReadableTable.h"

#include "CommandNames.h"
#include "GeometryHelpers.h"
#include "KOBAR_ArxService.h"
#include "RealComparisons.h"

#include "db/AcDbDwgFiler.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "db/DrawnReads.h"
#include "db/EntityFiling.h"
#include "db/GraphicsRefresh.h"
#include "ge/AcGeMatrix3d.h"
#include "rx/AcRxClass.h"

// The DXF name ties the records of a saved drawing to this class, so changing it would cut
// existing lists off from their code.
ACRX_DXF_DEFINE_MEMBERS(QZTRMatteListe, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRMATTELISTE, kObjectsDbAppText)

namespace {

// Written ahead of the list's own fields and checked on reading; a change to the filed fields
// needs a new number here.
constexpr Adesk::UInt16 kListeVersion = 1;

} // namespace

QZTRMatteListe::QZTRMatteListe() = default;
QZTRMatteListe::~QZTRMatteListe() = default;

AcGePoint3d QZTRMatteListe::basePoint() const
{
    assertReadEnabled();
    return basePoint_;
}

Acad::ErrorStatus QZTRMatteListe::setBasePoint(const AcGePoint3d& point)
{
    // Comes before the assignment, so that undo records the old value.
    assertWriteEnabled();
    basePoint_ = point;
    return Acad::eOk;
}

AcGeVector3d QZTRMatteListe::baseVec() const
{
    assertReadEnabled();
    return baseVec_;
}

Acad::ErrorStatus QZTRMatteListe::setBaseVec(const AcGeVector3d& vector)
{
    assertWriteEnabled();
    // Stored as given, without normalising. cornerPoints multiplies it by the table's width, so a
    // vector of length 2 would make the table twice as wide.
    baseVec_ = vector;
    return Acad::eOk;
}

Adesk::UInt16 QZTRMatteListe::updateFlag() const
{
    assertReadEnabled();
    return updateFlag_;
}

Acad::ErrorStatus QZTRMatteListe::setUpdateFlag(Adesk::UInt16 flag)
{
    assertWriteEnabled();
    // The drawing code does not look at the number; what counts is that the entity was opened for
    // write and modified.
    updateFlag_ = flag;
    return Acad::eOk;
}

void QZTRMatteListe::takeSystemLayersAndStyles()
{
    assertWriteEnabled();
    // All seven members have the same type, so a swapped order in this list would compile and
    // quietly mix up layers or styles. Without the service they keep their values.
    if (KOBAR_ArxService* service = objectsService())
        takeListTableSymbols(*service, *this,
                             {layerFrame_, layerHorizontal_, layerVertikal_, layerTitle_, layerText_, styleTitle_, styleText_});
}

AcDbObjectId QZTRMatteListe::layerHorizontal() const
{
    assertReadEnabled();
    return layerHorizontal_;
}

Acad::ErrorStatus QZTRMatteListe::setLayerHorizontal(AcDbObjectId layerId)
{
    assertWriteEnabled();
    // Held as a hard pointer, which keeps the layer from being purged while the list uses it; the
    // same goes for the other layers and styles.
    layerHorizontal_ = layerId;
    return Acad::eOk;
}

AcDbObjectId QZTRMatteListe::layerVertikal() const
{
    assertReadEnabled();
    return layerVertikal_;
}

Acad::ErrorStatus QZTRMatteListe::setLayerVertikal(AcDbObjectId layerId)
{
    assertWriteEnabled();
    layerVertikal_ = layerId;
    return Acad::eOk;
}

AcDbObjectId QZTRMatteListe::layerText() const
{
    assertReadEnabled();
    return layerText_;
}

Acad::ErrorStatus QZTRMatteListe::setLayerText(AcDbObjectId layerId)
{
    assertWriteEnabled();
    layerText_ = layerId;
    return Acad::eOk;
}

AcDbObjectId QZTRMatteListe::layerTitle() const
{
    assertReadEnabled();
    return layerTitle_;
}

Acad::ErrorStatus QZTRMatteListe::setLayerTitle(AcDbObjectId layerId)
{
    assertWriteEnabled();
    layerTitle_ = layerId;
    return Acad::eOk;
}

AcDbObjectId QZTRMatteListe::layerFrame() const
{
    assertReadEnabled();
    return layerFrame_;
}

Acad::ErrorStatus QZTRMatteListe::setLayerFrame(AcDbObjectId layerId)
{
    assertWriteEnabled();
    layerFrame_ = layerId;
    return Acad::eOk;
}

AcDbObjectId QZTRMatteListe::styleText() const
{
    assertReadEnabled();
    return styleText_;
}

Acad::ErrorStatus QZTRMatteListe::setStyleText(AcDbObjectId styleId)
{
    assertWriteEnabled();
    styleText_ = styleId;
    return Acad::eOk;
}

AcDbObjectId QZTRMatteListe::styleTitle() const
{
    assertReadEnabled();
    return styleTitle_;
}

Acad::ErrorStatus QZTRMatteListe::setStyleTitle(AcDbObjectId styleId)
{
    assertWriteEnabled();
    styleTitle_ = styleId;
    return Acad::eOk;
}

MatteListeContent QZTRMatteListe::content() const
{
    // The list follows its meshes itself (markWhereRowsChanged).
    const ReadsFollowedByTheEntity followed;
    // A list being dragged into place belongs to no database yet, hence the fallback to the
    // working drawing.
    AcDbDatabase* drawing = database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase();
    AcDbObjectPointer<QZTRMatteContainer> container(findMatteContainerId(drawing), AcDb::kForRead);
    // Covers a drawing without a container as well as one that cannot be opened: both give a list
    // without rows.
    if (container.openStatus() != Acad::eOk)
        return {};
    // The ids are copied out, so the container can be closed before the meshes are gone through.
    const AcDbObjectIdArray meshes = container->getMatteArray();
    container.close();
    return collectMatteListe(meshes);
}

AcGePoint3dArray QZTRMatteListe::cornerPoints() const
{
    // Gathers all rows anew just for their height. Callers that already know the height should use
    // the overload below.
    return cornerPoints(content().height());
}

AcGePoint3dArray QZTRMatteListe::cornerPoints(double height) const
{
    assertReadEnabled();
    AcGeVector3d perp = baseVec_;
    perp.rotateBy(kKobarPi / 2.0, AcGeVector3d::kZAxis);
    const AcGeVector3d across = baseVec_ * MatteListeLayout::kWidth;
    // perp points 90 degrees to the left of the top edge, so subtracting it goes down the table.
    // With base point (0,0), direction (1,0) and height 50, the bottom left corner is (0,-50).
    const AcGePoint3d bottomLeft = basePoint_ - perp * height;
    AcGePoint3dArray corners;
    corners.append(basePoint_);
    corners.append(basePoint_ + across);
    corners.append(bottomLeft);
    corners.append(bottomLeft + across);
    return corners;
}

bool QZTRMatteListe::markWhereRowsChanged(const ListChanges& changes)
{
    assertReadEnabled();
    if (!changes.touch(QZTRMatte::desc()) && !changes.touch(QZTRMatteContainer::desc()))
        return false;
    // Rows are compared only when it is known what the drawing shows. Without kept graphics or
    // remembered rows the list is marked at once, which spares gathering them.
    if (shown_ && keepsGraphicsOf(this)) {
        MatteListeContent rows = content();
        if (rows == *shown_)
            return false;
        // Remembered at once, so that the next change is measured against these rows and not the
        // outdated ones.
        shown_ = std::move(rows);
    }
    recordGraphicsModified();
    return true;
}

bool QZTRMatteListe::isPreviewAllowed() const
{
    return !isCommandGripScale() && !isCommandCopy();
}

AcRxObject* QZTRMatteListe::clone() const
{
    // Callers must be ready for null while a grip scales or COPY runs.
    return isPreviewAllowed() ? AcDbEntity::clone() : nullptr;
}

Acad::ErrorStatus QZTRMatteListe::subErase(Adesk::Boolean erasing)
{
    if (erasing && getCommandNames() == L"BLOCKERASE")
        return Acad::eNotApplicable;
    // Unlike a mesh, the list is not entered in the container, so nothing has to be told here.
    return AcDbEntity::subErase(erasing);
}

Acad::ErrorStatus QZTRMatteListe::subWblockClone(AcRxObject*, AcDbObject*&, AcDbIdMapping&, Adesk::Boolean) const
{
    // No clone is handed back, so the list stays behind when objects are written to another
    // drawing; eOk lets the others go on.
    return Acad::eOk;
}

Acad::ErrorStatus QZTRMatteListe::subTransformBy(const AcGeMatrix3d& xform)
{
    // Taken before the transformation, since the corners are worked out from the base point and
    // direction that are about to change.
    const AcGePoint3dArray corners = cornerPoints();
    assertWriteEnabled();
    transformReadableTable(basePoint_, baseVec_, corners, xform);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRMatteListe::subIntersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&,
                                                   Adesk::GsMarker, Adesk::GsMarker) const
{
    // Adds no points: for intersections the table counts as having no geometry.
    return Acad::eOk;
}

Acad::ErrorStatus QZTRMatteListe::subIntersectWith(const AcDbEntity*, AcDb::Intersect, const AcGePlane&,
                                                   AcGePoint3dArray&, Adesk::GsMarker, Adesk::GsMarker) const
{
    return Acad::eOk;
}

Acad::ErrorStatus QZTRMatteListe::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                    const AcGePoint3d&, const AcGeMatrix3d&,
                                                    AcGePoint3dArray& snapPoints, AcDbIntArray&) const
{
    // Only the end point snap finds the table, at its four outer corners; lines and texts inside
    // offer none.
    if (osnapMode == AcDb::kOsModeEnd)
        snapPoints.append(cornerPoints());
    return Acad::eOk;
}

Acad::ErrorStatus QZTRMatteListe::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    gripPoints.append(cornerPoints());
    return Acad::eOk;
}

Acad::ErrorStatus QZTRMatteListe::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    if (indices.isEmpty())
        return Acad::eOk;
    // Whichever corner is picked, the whole table moves, because its size follows from its rows.
    // Going through transformBy leads to subTransformBy, as for any other move.
    return transformBy(AcGeMatrix3d::translation(offset));
}

Acad::ErrorStatus QZTRMatteListe::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    // The fields carry no tags, so their order is the format. It differs from the order of the
    // members in the class and must match dwgInFields line by line.
    filer->writeItem(kListeVersion);
    filer->writeItem(basePoint_);
    filer->writeItem(baseVec_);
    filer->writeItem(styleTitle_);
    filer->writeItem(styleText_);
    filer->writeItem(layerFrame_);
    filer->writeItem(layerVertikal_);
    filer->writeItem(layerHorizontal_);
    filer->writeItem(layerTitle_);
    filer->writeItem(layerText_);
    // One query at the end reports a failure of any write above.
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRMatteListe::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    // A version that cannot be accepted ends the reading before any of the list's own members is
    // touched.
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kListeVersion, version); read != Acad::eOk)
        return read;
    filer->readItem(&basePoint_);
    filer->readItem(&baseVec_);
    filer->readItem(&styleTitle_);
    filer->readItem(&styleText_);
    filer->readItem(&layerFrame_);
    filer->readItem(&layerVertikal_);
    filer->readItem(&layerHorizontal_);
    filer->readItem(&layerTitle_);
    filer->readItem(&layerText_);
    return filer->filerStatus();
}
