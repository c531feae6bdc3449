/*
 * Keeps a region of the model and the clip outline of a paper viewport in step, and draws the
 * region's symbol. Grip moves, stretches and transforms change the region and then run
 * modifyViewport(), which builds a new clip; getViewportChanges() goes the other way and rebuilds
 * the region from an edited clip. Both directions share viewportBase_, viewportAxis_, xAxis_ and
 * paperToModel(), which must still fit the clip as it was before the edit. After a drawing is
 * read, followViewport() takes base and axis from the clip and attaches the viewport reactor.
 */
#include "QZTRDrawSpace.h"

#include "DrawingLoadPass.h"
#include "DrawingScale.h"
#include "ObjectsModuleClasses.h"
#include "ObjectsService.h"
#include "QZTRDrawSpaceReactor.h"
#include "QZTRViewportReactor.h"
#include "SegmentProxyGraphics.h"
#include "TransientReactors.h"

#include "CommandNames.h"
#include "GeometryHelpers.h"
#include "KOBAR_ArxService.h"
#include "LockedLayers.h"
#include "NumberText.h"
#include "RealComparisons.h"
#include "TextWidth.h"

#include "db/EntityFiling.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDwgFiler.h"
#include "db/AcDbLayout.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbViewport.h"
#include "gi/AcGiSubEntityTraits.h"
#include "gi/AcGiTextStyle.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "rx/AcRxClass.h"

#include <cmath>
#include <memory>

ACRX_DXF_DEFINE_MEMBERS(QZTRDrawSpace, AcDbPolyline, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRDRAWSPACE, kObjectsDbAppText)

namespace {

// Version 2 added the viewport base. A further field needs a higher number and a branch in
// dwgInFields(), or records already stored are read out of step.
constexpr Adesk::UInt16 kDrawSpaceVersion = 2;
// atan(1) is π/4, so eight of them make 2π.
const double kFullTurn = 8.0 * std::atan(1.0);

// Colours of the symbol: the active space red and yellow, the others white and by layer.
constexpr Adesk::UInt16 kColourRed = 1;
constexpr Adesk::UInt16 kColourYellow = 2;
// Green is used for the y arrow alone, which an active space does not show.
constexpr Adesk::UInt16 kColourGreen = 3;
constexpr Adesk::UInt16 kColourWhite = 7;
constexpr Adesk::UInt16 kColourByLayer = 256;

// From the world x axis about +Z, in [0, 2π).
double directionAngle(const AcGeVector3d& v)
{
    // atan2 answers between -π and π: the vector (0, -1) gives -π/2 and becomes 3π/2. A zero
    // vector gives 0.
    double angle = std::atan2(v.y, v.x);
    if (angle < 0.0)
        angle += kFullTurn;
    return angle;
}

// A plain AcDbPolyline and no second drawing space: transforming it does not pass through this
// class's subTransformBy(), so the helpers can turn and scale it freely. Only points and bulges
// are taken, not widths or elevation, and the copy is closed whatever the source is.
std::unique_ptr<AcDbPolyline> outlineCopy(const AcDbPolyline& region, unsigned int vertices)
{
    auto copy = std::make_unique<AcDbPolyline>(vertices);
    for (unsigned int i = 0; i < vertices; ++i) {
        AcGePoint2d point;
        double bulge = 0.0;
        region.getPointAt(i, point);
        region.getBulgeAt(i, bulge);
        copy->addVertexAt(i, point, bulge);
    }
    copy->setClosed(Adesk::kTrue);
    return copy;
}

// Counterclockwise for a positive angle, about the world origin and not about the region. Turning
// by the negative angle therefore brings each point back exactly where it was, on which
// calculateBasePoint() and getViewportChanges() rely.
void turn(AcDbPolyline& polyline, double angle)
{
    polyline.transformBy(AcGeMatrix3d::rotation(angle, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin));
}

// Arc segments count with their full bulge, so the box can reach beyond the vertices.
AcDbExtents extentsOf(const AcDbPolyline& polyline)
{
    AcDbExtents extents;
    polyline.getGeomExtents(extents);
    return extents;
}

AcGePoint3d vertex(const AcDbPolyline& polyline, unsigned int index)
{
    AcGePoint3d point;
    polyline.getPointAt(index, point);
    return point;
}

// Any value other than 1 and 10 reads as metres.
CString unitText(int unit)
{
    if (unit == 1)
        return L"[mm]";
    if (unit == 10)
        return L"[cm]";
    return L"[m]";
}

// Hands the viewport and then its clip outline to change, with the module's viewport reactor.
template <class Change> void changeViewportReactor(AcDbObjectId viewportId, Change change)
{
    QZTRViewportReactor* reactor = viewportReactor();
    if (reactor == nullptr)
        return;
    AcDbObjectPointer<AcDbViewport> viewport(viewportId, AcDb::kForRead);
    if (viewport.openStatus() != Acad::eOk)
        return;
    change(*reactor, viewport.object());
    // A viewport without a clip outline has a null id here: the open fails and only the viewport
    // itself is handled.
    AcDbObjectPointer<AcDbEntity> clip(viewport->nonRectClipEntityId(), AcDb::kForRead);
    if (clip.openStatus() == Acad::eOk)
        change(*reactor, clip.object());
}

} // namespace

// Scale and unit start at 1, never at 0, because length conversions divide by them. The axes start
// as the world's, so region and viewport are not turned against each other.
QZTRDrawSpace::QZTRDrawSpace()
    : yAxis_(AcGeVector3d::kYAxis), xAxis_(AcGeVector3d::kXAxis), scale_(1), unit_(1),
      viewportAxis_(AcGeVector3d::kXAxis)
{
}

QZTRDrawSpace::~QZTRDrawSpace() = default;

// assertWriteEnabled() has to come before the assignment, since it records the former state for
// undo. A setter changes the stored value only: the viewport shows it after the next
// modifyViewport().
#define KOBAR_DRAWSPACE_FIELD(TYPE, GETTER, SETTER, MEMBER)                                               \
    TYPE QZTRDrawSpace::GETTER() const                                                                   \
    {                                                                                                    \
        assertReadEnabled();                                                                             \
        return MEMBER;                                                                                   \
    }                                                                                                    \
    Acad::ErrorStatus QZTRDrawSpace::SETTER(TYPE value)                                                  \
    {                                                                                                    \
        assertWriteEnabled();                                                                            \
        MEMBER = value;                                                                                  \
        return Acad::eOk;                                                                                \
    }

#define KOBAR_DRAWSPACE_REF_FIELD(TYPE, GETTER, SETTER, MEMBER)                                           \
    TYPE QZTRDrawSpace::GETTER() const                                                                   \
    {                                                                                                    \
        assertReadEnabled();                                                                             \
        return MEMBER;                                                                                   \
    }                                                                                                    \
    Acad::ErrorStatus QZTRDrawSpace::SETTER(const TYPE& value)                                           \
    {                                                                                                    \
        assertWriteEnabled();                                                                            \
        MEMBER = value;                                                                                  \
        return Acad::eOk;                                                                                \
    }

KOBAR_DRAWSPACE_REF_FIELD(AcGePoint3d, basePoint, setBasePoint, basePoint_)
KOBAR_DRAWSPACE_REF_FIELD(AcGePoint3d, origin, setOrigin, origin_)
KOBAR_DRAWSPACE_REF_FIELD(AcGeVector3d, xAxis, setXAxis, xAxis_)
KOBAR_DRAWSPACE_REF_FIELD(AcGeVector3d, yAxis, setYAxis, yAxis_)
KOBAR_DRAWSPACE_REF_FIELD(AcGeVector3d, viewportAxis, setViewportAxis, viewportAxis_)
KOBAR_DRAWSPACE_REF_FIELD(AcGePoint3d, viewportBase, setViewportBase, viewportBase_)
KOBAR_DRAWSPACE_FIELD(Adesk::UInt16, scale, setScale, scale_)
KOBAR_DRAWSPACE_FIELD(Adesk::UInt16, unit, setUnit, unit_)
KOBAR_DRAWSPACE_FIELD(AcDbObjectId, viewport, setViewport, viewport_)
KOBAR_DRAWSPACE_FIELD(AcDbObjectId, styleText, setStyleText, styleText_)

#undef KOBAR_DRAWSPACE_FIELD
#undef KOBAR_DRAWSPACE_REF_FIELD

Acad::ErrorStatus QZTRDrawSpace::addEntity(AcDbObjectId id)
{
    assertWriteEnabled();
    entities_.append(id);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRDrawSpace::removeEntity(AcDbObjectId id)
{
    assertWriteEnabled();
    entities_.remove(id);
    return Acad::eOk;
}

AcDbObjectIdArray QZTRDrawSpace::getEntities() const
{
    assertReadEnabled();
    return entities_.ids();
}

// An index outside the list, such as -1 or the length itself, answers the null id.
AcDbObjectId QZTRDrawSpace::getEntityAt(int index) const
{
    assertReadEnabled();
    const AcDbObjectIdArray ids = entities_.ids();
    return index >= 0 && index < ids.length() ? ids[index] : AcDbObjectId::kNull;
}

void QZTRDrawSpace::addNewReactor() const
{
    // There is no reactor to attach to when drawSpaceReactor() answers null, and the space then
    // simply goes unwatched.
    if (QZTRDrawSpaceReactor* reactor = drawSpaceReactor())
        reactor->attachTo(this);
}

void QZTRDrawSpace::appendViewportReactor() const
{
    changeViewportReactor(viewport(), [](QZTRViewportReactor& reactor, AcDbEntity* watched) {
        reactor.attachTo(watched);
    });
}

void QZTRDrawSpace::removeViewportReactor() const
{
    changeViewportReactor(viewport(), [](QZTRViewportReactor& reactor, AcDbEntity* watched) {
        reactor.detachFrom(watched);
    });
}

// The factor from a length on paper to the same length in the model. Its inverse is the viewport's
// custom scale and the factor by which the region shrinks to the clip outline.
double QZTRDrawSpace::paperToModel() const
{
    return paperToDrawing(scale_, unit_);
}

double QZTRDrawSpace::getUCSRotation() const
{
    assertReadEnabled();
    return directionAngle(xAxis_);
}

// Z is the world's whatever the two axes are; getViewMatrix() takes it from them instead. With x =
// (1, 0, 0) and y = (0, -1, 0) this matrix keeps (0, 0, 1), while the other gets (0, 0, -1) and
// stays right-handed.
AcGeMatrix3d QZTRDrawSpace::getUcsMatrix() const
{
    assertReadEnabled();
    AcGeMatrix3d matrix;
    matrix.setCoordSystem(origin_, xAxis_, yAxis_, AcGeVector3d::kZAxis);
    return matrix;
}

AcGeMatrix3d QZTRDrawSpace::getViewMatrix() const
{
    assertReadEnabled();
    AcGeMatrix3d matrix;
    matrix.setCoordSystem(origin_, xAxis_, yAxis_, xAxis_.crossProduct(yAxis_));
    return matrix;
}

void QZTRDrawSpace::getUCSExtents(AcGePoint3d& lowerLeft, AcGePoint3d& upperRight) const
{
    assertReadEnabled();
    AcDbExtents extents;
    // Only vertices are measured, in the space's own coordinates: the belly of an arc segment does
    // not widen the box as it does in extentsOf(). A region without vertices gives the origin for
    // both corners.
    for (unsigned int i = 0; i < numVerts(); ++i)
        extents.addPoint(wcsToUcs(vertex(*this, i)));
    if (extents.isEmpty()) {
        lowerLeft = upperRight = AcGePoint3d::kOrigin;
        return;
    }
    lowerLeft.set(extents.minPoint().x, extents.minPoint().y, 0.0);
    upperRight.set(extents.maxPoint().x, extents.maxPoint().y, 0.0);
}

bool QZTRDrawSpace::isCurrentDrawSpace() const
{
    KOBAR_ArxService* service = objectsService();
    // The null check matters for a space that is not in a drawing yet: its null id would equal the
    // null id of "no active space".
    return service != nullptr && !objectId().isNull() && service->activeDrawSpaceId() == objectId();
}

// Goes from the viewport to the block that owns it and on to that block's layout; a step that
// fails ends in the text for no layout, so the symbol still has something to show.
CString QZTRDrawSpace::getLayoutName() const
{
    const CString none(L"kein Layout");
    AcDbObjectPointer<AcDbViewport> viewport(viewport_, AcDb::kForRead);
    if (viewport.openStatus() != Acad::eOk)
        return none;
    AcDbObjectPointer<AcDbBlockTableRecord> block(viewport->ownerId(), AcDb::kForRead);
    if (block.openStatus() != Acad::eOk)
        return none;
    AcDbObjectPointer<AcDbLayout> layout(block->getLayoutId(), AcDb::kForRead);
    const ACHAR* name = nullptr;
    if (layout.openStatus() != Acad::eOk || layout->getLayoutName(name) != Acad::eOk || name == nullptr)
        return none;
    // The characters belong to the layout. They are copied into the CString before the layout is
    // closed on leaving.
    return name;
}

// The base point is the vertex nearest to the lower left corner as seen along the space's own x
// axis. The region is turned so that this axis lies on the world's, the corner of its box is
// taken, and the vertex found is turned back. For a rectangle along the axes the corner is itself
// a vertex; for a triangle or an L shape it may lie off the outline, hence the search.
void QZTRDrawSpace::calculateBasePoint()
{
    assertWriteEnabled();
    const double angle = directionAngle(xAxis_);
    std::unique_ptr<AcDbPolyline> turned = outlineCopy(*this, numVerts());
    turn(*turned, -angle);
    const AcGePoint3d corner = extentsOf(*turned).minPoint();
    AcGePoint3d nearest = corner;
    double best = -1.0;
    for (unsigned int i = 0; i < turned->numVerts(); ++i) {
        const AcGePoint3d point = vertex(*turned, i);
        const double distance = point.distanceTo(corner);
        // A negative best stands for "none yet". Of vertices equally near, the first one stays.
        if (best < 0.0 || distance < best) {
            best = distance;
            nearest = point;
        }
    }
    basePoint_ = nearest.rotateBy(angle, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin);
}

// The region in model size, turned as the viewport shows it: the turn is the angle from the
// space's x axis to the viewport axis. With xAxis_ at 30° and viewportAxis_ at 90° it is turned by
// 60°. The caller owns the polyline.
AcDbPolyline* QZTRDrawSpace::calculateDrawPolyline() const
{
    assertReadEnabled();
    std::unique_ptr<AcDbPolyline> turned = outlineCopy(*this, numVerts());
    turn(*turned, directionAngle(viewportAxis_) - directionAngle(xAxis_));
    return turned.release();
}

// Answers the clip outline in paper size, owned by the caller. The centre is that of the turned
// region still in model size, as the viewport's view centre needs it, so it is taken before the
// outline is moved and shrunk.
AcDbPolyline* QZTRDrawSpace::calculateViewPolyline(AcGePoint3d& centre) const
{
    std::unique_ptr<AcDbPolyline> clip(calculateDrawPolyline());
    const AcDbExtents extents = extentsOf(*clip);
    const AcGePoint3d low = extents.minPoint();
    const AcGePoint3d high = extents.maxPoint();
    centre = low + AcGeVector3d((high.x - low.x) / 2.0, (high.y - low.y) / 2.0, 0.0);
    // First the lower left corner goes to the viewport base, then the outline shrinks about that
    // same point, so the corner stays there. With paperToModel() at 5, a region 1000 wide becomes
    // a clip 200 wide.
    clip->transformBy(AcGeMatrix3d::translation(viewportBase_ - low));
    clip->transformBy(AcGeMatrix3d::scaling(1.0 / paperToModel(), viewportBase_));
    return clip.release();
}

// Reads the link back from an existing clip: its lower left corner is the base, and the angle
// between the first edges of region and clip is the turn between them. Vertex 0 and 1 must
// therefore correspond in both outlines, as they do when one was built from the other.
void QZTRDrawSpace::calculateViewportBasics(const AcDbPolyline* clip, bool setAxis)
{
    assertWriteEnabled();
    viewportBase_ = extentsOf(*clip).minPoint();
    if (!setAxis || numVerts() < 2 || clip->numVerts() < 2)
        return;
    const AcGeVector3d regionEdge = vertex(*this, 1) - vertex(*this, 0);
    const AcGeVector3d clipEdge = vertex(*clip, 1) - vertex(*clip, 0);
    // With the x axis at 30°, a region edge at 30° and a clip edge at 90°, the edges differ by 60°
    // and the viewport axis lies at 90°.
    double angle = regionEdge.angleTo(clipEdge, AcGeVector3d::kZAxis) + directionAngle(xAxis_);
    // Both summands are below a full turn, so one subtraction is enough: 300° + 90° gives 30°. A
    // sum equal to a full turn within the tolerance becomes 0.
    if (isEqualDouble(angle, kFullTurn))
        angle = 0.0;
    else if (angle > kFullTurn)
        angle -= kFullTurn;
    viewportAxis_ = AcGeVector3d::kXAxis;
    viewportAxis_.rotateBy(angle, AcGeVector3d::kZAxis);
}

// Does the same for the clip the viewport names now. Without a viewport or a polyline as its clip,
// base and axis stay as they are.
void QZTRDrawSpace::calculateViewportBasics(bool setAxis)
{
    AcDbObjectPointer<AcDbViewport> viewport(viewport_, AcDb::kForRead);
    if (viewport.openStatus() != Acad::eOk)
        return;
    AcDbObjectPointer<AcDbPolyline> clip(viewport->nonRectClipEntityId(), AcDb::kForRead);
    if (clip.openStatus() != Acad::eOk)
        return;
    viewport.close();
    calculateViewportBasics(clip.object(), setAxis);
}

void QZTRDrawSpace::getViewportChanges(const AcDbPolyline* clip)
{
    AcDbObjectPointer<AcDbViewport> viewport(viewport_, AcDb::kForRead);
    if (viewport.openStatus() != Acad::eOk)
        return;
    const AcGePoint2d centre = viewport->viewCenter();
    viewport.close();
    getViewportChanges(clip, AcGePoint3d(centre.x, centre.y, 0.0));
}

// The reverse of calculateViewPolyline(): the edited clip is enlarged to model size, laid over the
// turned region and turned back. viewportBase_ and the region must still be those from before the
// edit, because together they tie paper to model; vertices that were not moved then land where
// they were.
void QZTRDrawSpace::getViewportChanges(const AcDbPolyline* clip, const AcGePoint3d&)
{
    assertWriteEnabled();
    // An outline edited by other commands may have lost vertices: only those it has are read, and
    // one of fewer than three encloses nothing, so the region stays.
    const unsigned int vertices = std::min(numVerts(), clip->numVerts());
    if (vertices < 3)
        return;
    std::unique_ptr<AcDbPolyline> outline = outlineCopy(*clip, vertices);
    // A clip vertex p ends at (p - base) * factor + low, low being the corner of the turned
    // region. With base (10, 10), factor 5 and low (100, 200), the vertex (30, 10) goes to (200,
    // 200).
    outline->transformBy(AcGeMatrix3d::scaling(paperToModel(), viewportBase_));
    outline->transformBy(AcGeMatrix3d::translation(-viewportBase_.asVector()));
    std::unique_ptr<AcDbPolyline> drawn(calculateDrawPolyline());
    outline->transformBy(AcGeMatrix3d::translation(extentsOf(*drawn).minPoint().asVector()));

    // Moving the whole outline moves every vertex alike: the region stays where it is.
    if (getCommandNames() == L"STRETCH" && vertices > 0) {
        // The shift of each vertex is compared with that of the first, both outlines lying in the
        // same turned position. One vertex that went another way is enough for the region to be
        // rebuilt.
        const AcGeVector3d first = vertex(*drawn, 0) - vertex(*outline, 0);
        bool moved = true;
        for (unsigned int i = 1; i < vertices && moved; ++i)
            moved = isSameDirection(vertex(*drawn, i) - vertex(*outline, i), first);
        if (moved)
            return;
    }
    turn(*outline, directionAngle(xAxis_) - directionAngle(viewportAxis_));
    // The old vertices may go only now: calculateDrawPolyline() above still read them. The new
    // ones take their bulges along, so arcs in the clip become arcs in the region.
    reset(Adesk::kFalse, 0);
    for (unsigned int i = 0; i < vertices; ++i) {
        AcGePoint2d point;
        double bulge = 0.0;
        outline->getPointAt(i, point);
        outline->getBulgeAt(i, bulge);
        addVertexAt(i, point, bulge);
    }
}

// Takes base and axis from the clip as the drawing holds it, then has the reactor watch the
// viewport and its clip. The space must be open for write, as the base is stored.
void QZTRDrawSpace::followViewport()
{
    calculateViewportBasics(true);
    appendViewportReactor();
}

// Replaces the viewport's clip by one built from the present region and sets its view to match.
// Each object is opened in a block of its own and closed before the next step, since the viewport
// is opened again for write and the layout block must be free by then. The new clip is in place
// before the old one is erased.
void QZTRDrawSpace::modifyViewport()
{
    assertWriteEnabled();
    calculateBasePoint();
    AcDbObjectId layoutBlock;
    AcDbObjectId layer;
    AcDbObjectId oldClip;
    {
        AcDbObjectPointer<AcDbViewport> viewport(viewport_, AcDb::kForRead);
        if (viewport.openStatus() != Acad::eOk)
            return;
        layoutBlock = viewport->ownerId();
        layer = viewport->layerId();
        oldClip = viewport->nonRectClipEntityId();
    }
    AcGePoint3d centre;
    AcDbObjectId newClip;
    AcDbExtents extents;
    {
        AcDbObjectPointer<AcDbBlockTableRecord> block(layoutBlock, AcDb::kForWrite);
        if (block.openStatus() != Acad::eOk)
            return;
        AcDbPolyline* clip = calculateViewPolyline(centre);
        clip->setLayer(layer);
        // Until the block has taken the polyline it is ours to delete; afterwards the drawing owns
        // it and it is only closed.
        if (block->appendAcDbEntity(newClip, clip) != Acad::eOk) {
            delete clip;
            return;
        }
        extents = extentsOf(*clip);
        clip->close();
    }
    {
        AcDbObjectPointer<AcDbViewport> viewport(viewport_, AcDb::kForWrite, false, kFollowOnLockedLayer);
        if (viewport.openStatus() != Acad::eOk)
            return;
        const AcGePoint3d low = extents.minPoint();
        const AcGePoint3d high = extents.maxPoint();
        // The frame is the box of the clip in paper size: from (10, 10) to (210, 110) the viewport
        // is 200 wide and 100 high with its centre at (110, 60).
        viewport->setWidth(high.x - low.x);
        viewport->setHeight(high.y - low.y);
        viewport->setCenterPoint(low + (high - low) / 2.0);
        viewport->setLayer(viewport->layerId());
        viewport->setCustomScale(1.0 / paperToModel());
        // Target, centre and twist belong together: the centre was measured on the region turned
        // about the world origin by this same twist. Changing one of them alone would show another
        // piece of the model inside the clip.
        viewport->setViewTarget(AcGePoint3d::kOrigin);
        viewport->setViewCenter(AcGePoint2d(centre.x, centre.y));
        viewport->setTwistAngle(directionAngle(viewportAxis_) - directionAngle(xAxis_));
        viewport->setNonRectClipEntityId(newClip);
        viewport->setNonRectClipOn();
        viewport->setOn();
        viewport->setLocked();
        viewport->updateDisplay();
    }
    // Erased only now that the viewport names the new clip. A viewport that had no clip before
    // gives a null id, and nothing is erased.
    AcDbObjectPointer<AcDbEntity> previous(oldClip, AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (previous.openStatus() == Acad::eOk)
        previous->erase();
    previous.close();
    // The new clip is another object than the one watched so far, so the reactor has to be
    // attached again.
    appendViewportReactor();
    calculateViewportBasics(true);
}

Acad::ErrorStatus QZTRDrawSpace::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbPolyline::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(kDrawSpaceVersion);
    filer->writeItem(basePoint_);
    filer->writeItem(origin_);
    filer->writeItem(xAxis_);
    filer->writeItem(yAxis_);
    filer->writeItem(viewportAxis_);
    filer->writeItem(viewportBase_);
    filer->writeItem(unit_);
    filer->writeItem(scale_);
    filer->writeItem(viewport_);
    filer->writeItem(styleText_);
    // The count goes ahead of the ids so that the reader knows where the list ends. Soft pointers
    // neither own the members nor keep them from being purged.
    const AcDbObjectIdArray members = entities_.ids();
    filer->writeItem(static_cast<Adesk::UInt32>(members.length()));
    for (const AcDbObjectId& id : members)
        filer->writeItem(AcDbSoftPointerId(id));
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRDrawSpace::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbPolyline::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kDrawSpaceVersion, version); read != Acad::eOk)
        return read;
    // Not before: a record of a later version is read into a proxy, and this object is deleted
    // without a goodbye.
    const AcDb::FilerType type = filer->filerType();
    // These filers fill a newly made object, which nobody watches yet. Others, such as the undo
    // filer, refill an object that already exists.
    if (type == AcDb::kFileFiler || type == AcDb::kDeepCloneFiler || type == AcDb::kWblockCloneFiler)
        addNewReactor();
    // The order is that of dwgOutFields(), unit before scale included; the two must be changed
    // together.
    filer->readItem(&basePoint_);
    filer->readItem(&origin_);
    filer->readItem(&xAxis_);
    filer->readItem(&yAxis_);
    filer->readItem(&viewportAxis_);
    // A version 1 record holds no base; after a drawing is read, followViewport() derives it from
    // the clip outline.
    if (version >= 2)
        filer->readItem(&viewportBase_);
    filer->readItem(&unit_);
    filer->readItem(&scale_);
    // Every length conversion divides by them.
    unit_ = static_cast<Adesk::UInt16>(validDrawingUnit(unit_));
    scale_ = static_cast<Adesk::UInt16>(validDrawingScale(scale_));
    filer->readItem(&viewport_);
    filer->readItem(&styleText_);
    Adesk::UInt32 count = 0;
    filer->readItem(&count);
    // An undo reads into an object that still has its members; without this they would be listed
    // beside those of the record.
    entities_.clear();
    // The filer's status ends the loop when the data runs out before the count is reached. Ids
    // that are no longer valid are left out.
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbSoftPointerId id;
        filer->readItem(&id);
        if (id.isValid())
            entities_.append(id);
    }
    // Put off until the drawing is read: the viewport and its clip may not be loaded yet at this
    // point, and followViewport() has to open both.
    if (filer->filerStatus() == Acad::eOk && filer->filerType() == AcDb::kFileFiler)
        afterDrawingRead(this, &QZTRDrawSpace::followViewport);
    return filer->filerStatus();
}

Adesk::Boolean QZTRDrawSpace::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    KOBAR_ArxService* service = objectsService();
    // The position manager shows one position alone.
    if (service != nullptr && !service->getVisible().isNull())
        return Adesk::kFalse;
    const bool active = isCurrentDrawSpace();
    const double f = paperToModel();
    // One step of x or y is one paper unit in model length. The symbol's measures below are in
    // these steps, so it has the same size on paper at each scale and unit.
    const AcGeVector3d x = xAxis_ * f;
    const AcGeVector3d y = yAxis_ * f;
    const AcGePoint3d& b = basePoint_;
    AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
    AcGiWorldGeometry& geometry = worldDraw->geometry();
    traits.setLayer(layerId());
    traits.setFillType(kAcGiFillAlways);
    AcGiTextStyle style;
    fromAcDbTextStyle(style, styleText_);
    style.loadStyleRec(database());
    // The style is shared by all texts, so each call sets its own height. The length -1 has the
    // text drawn up to its terminating null.
    auto text = [&](const CString& content, double height, const AcGePoint3d& at, const AcGeVector3d& direction) {
        style.setTextSize(height);
        geometry.text(at, AcGeVector3d::kZAxis, direction.normal(), content, -1, Adesk::kFalse, style);
    };
    auto filled = [&](std::initializer_list<AcGePoint3d> corners) {
        geometry.polygon(static_cast<Adesk::UInt32>(corners.size()), corners.begin());
    };

    traits.setColor(active ? kColourRed : kColourWhite);
    // A square of side 0.5 centred on the base point: it reaches from -0.25 to 0.25 along both
    // axes.
    const AcGePoint3d start = b + 0.25 * x + 0.25 * y;
    filled({start, start - 0.5 * x, start - 0.5 * x - 0.5 * y, start - 0.5 * y});
    // Both labels keep 2.5 steps away from the axes: the scale text, 2 high, stands on -4.5 and
    // ends at -2.5; the layout name runs along y and its letters rise from -2.5 to -4.5 along x.
    text(unitText(unit_) + L"-1:" + intToString(scale_), 2 * f, b - 4.5 * y, xAxis_);
    text(getLayoutName(), 2 * f, b - 2.5 * x, yAxis_);

    if (!active) {
        traits.setColor(kColourRed);
        // The shaft is 0.5 wide and runs from 0.25 to 14.25. The head has its tip at 18.25 and is
        // 4 long, so its base meets the end of the shaft at 14.25.
        filled({start, start - 0.5 * y, start - 0.5 * y + 14 * x, start + 14 * x});
        const AcGePoint3d xTip = b + 18.25 * x;
        filled({xTip, xTip - 4 * x + 1.5 * y, xTip - 4 * x - 1.5 * y});
        // The letter is 4 high and set 2 lower, which centres it on the axis.
        text(L"X", 4 * f, b + 19.25 * x - 2 * y, xAxis_);

        traits.setColor(kColourGreen);
        filled({start, start - 0.5 * x, start - 0.5 * x + 14 * y, start + 14 * y});
        const AcGePoint3d yTip = b + 18.25 * y;
        filled({yTip, yTip - 4 * y + 1.5 * x, yTip - 4 * y - 1.5 * x});
        style.setTextSize(4 * f);
        const double centring = getHalfTextWidth(style, L"Y");
        text(L"Y", 4 * f, b + 19.25 * y + centring * xAxis_, xAxis_);
    }
    // Colour and fill now apply to the outline, which the base class draws. The symbol had set the
    // fill to always; left on, it could cover the region.
    traits.setColor(active ? kColourYellow : kColourByLayer);
    traits.setFillType(kAcGiFillNever);
    return AcDbPolyline::subWorldDraw(worldDraw);
}

// Proxy graphics are what a drawing shows where the module is not loaded. They are drawn segment
// by segment; other savings go the way of the polyline.
void QZTRDrawSpace::saveAs(AcGiWorldDraw* mode, AcDb::SaveType saveType)
{
    if (mode->regenType() == kAcGiSaveWorldDrawForProxy)
        drawSegmentBySegment(*this, mode);
    else
        AcDbPolyline::saveAs(mode, saveType);
}

// A drawing space is not copied, here or in subWblockClone(): the clone stays null, and eOk lets
// the operation go on with the other objects.
Acad::ErrorStatus QZTRDrawSpace::subDeepClone(AcDbObject*, AcDbObject*& clone, AcDbIdMapping&, Adesk::Boolean) const
{
    clone = nullptr;
    return Acad::eOk;
}

Acad::ErrorStatus QZTRDrawSpace::subWblockClone(AcRxObject*, AcDbObject*& clone, AcDbIdMapping&, Adesk::Boolean) const
{
    clone = nullptr;
    return Acad::eOk;
}

// The refusal keeps the space whole: EXPLODE gets no lines and arcs from it.
Acad::ErrorStatus QZTRDrawSpace::subExplode(AcDbVoidPtrArray&) const
{
    return Acad::eNotApplicable;
}

// The viewport follows only a change that succeeded, and only for a space that is in a drawing.
// One without an id, such as a temporary copy, must not rebuild the viewport of the real space.
Acad::ErrorStatus QZTRDrawSpace::followedByViewport(Acad::ErrorStatus status)
{
    if (status == Acad::eOk && !objectId().isNull())
        modifyViewport();
    return Acad::eOk;
}

// Only the outline is transformed; modifyViewport() then finds the base point anew. The clip is
// built at the unchanged viewport base, so moving the region changes what the viewport shows and
// not its place on the sheet.
Acad::ErrorStatus QZTRDrawSpace::subTransformBy(const AcGeMatrix3d& xform)
{
    return followedByViewport(AcDbPolyline::subTransformBy(xform));
}

Acad::ErrorStatus QZTRDrawSpace::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    return followedByViewport(AcDbPolyline::subMoveGripPointsAt(indices, offset));
}

Acad::ErrorStatus QZTRDrawSpace::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    return followedByViewport(AcDbPolyline::subMoveStretchPointsAt(indices, offset));
}
