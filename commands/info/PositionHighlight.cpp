/*
 * Zooms to a position, highlights it by dimming the rest of the drawing, and takes the
 * highlighting back. A highlight collects the ids that belong to the position, hides or recolours
 * the other entities, gives the layers one colour and records the former states in a QZTRVisible
 * object. That object's existence marks the drawing as highlighted: a further highlight then only
 * redraws the old and the new position. A restore works through the records and deletes the object
 * once none is left.
 */
#include "PositionHighlight.h"

#include "InfoTexts.h"

#include "DrawOrder.h"
#include "NumberText.h"
#include "QZTRAus.h"
#include "QZTRBezHeraus.h"
#include "QZTRDivHeraus.h"
#include "QZTRDivHerausReact.h"
#include "QZTRDivVerlegt.h"
#include "QZTRHkote.h"
#include "QZTRMark.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosHerausReact.h"
#include "QZTRPosVerlegt.h"

#include "KOBAR_ArxService.h"
#include "QZTRVisible.h"

#include "db/AcDbBlockReference.h"
#include "db/AcDbDimension.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbSolid.h"
#include "db/resbuf.h"
#include "ed/acedCommand.h"
#include "ed/acedSelection.h"
#include "ed/acedSysVar.h"
#include "ed/acutPrint.h"
#include "rx/AcRxClass.h"

#include <algorithm>
#include <unordered_set>

namespace {

constexpr Adesk::UInt16 kColourByLayer = 256;
// The view is four label widths of 50 drawing millimetres wide, at the position's scale.
constexpr double kZoomWidth = 4 * 50.0;
constexpr double kZoomTop = 100.0;
// SCREENSIZE holds the width and height of the view in pixels.
constexpr int kWidth = 0;
constexpr int kHeight = 1;

// A marker and, for a marker of a label, that label.
void appendMarker(AcDbObjectIdArray& ids, AcDbObjectId markerId, bool makeVisible)
{
    // Null ids are added too, so users of the array have to skip them, as the redraw loops and
    // showOnTop do.
    ids.append(markerId);
    if (markerId.isNull())
        return;
    // A distribution's marker may have been hidden with its distribution: it shows with it.
    AcDbEntityPointer marker(markerId, makeVisible ? AcDb::kForWrite : AcDb::kForRead);
    // If the marker cannot be opened for writing, for instance on a locked layer, reading is
    // enough to find its label; its visibility then stays as it is.
    if (makeVisible && marker.openStatus() != Acad::eOk)
        marker.open(markerId, AcDb::kForRead);
    if (marker.openStatus() != Acad::eOk)
        return;
    if (makeVisible && marker->isWriteEnabled())
        marker->setVisibility(AcDb::kVisible);
    if (const QZTRMark* mark = QZTRMark::cast(marker.object()))
        ids.append(mark->bezVerlegt());
}

// Gives null for an id that does not open or is neither kind of placed bar; appendMarker copes
// with that.
AcDbObjectId placedBarMarker(AcDbObjectId placedId)
{
    AcDbEntityPointer placed(placedId, AcDb::kForRead);
    if (placed.openStatus() != Acad::eOk)
        return AcDbObjectId::kNull;
    if (const QZTRPosVerlegt* bar = QZTRPosVerlegt::cast(placed.object()))
        return bar->mark();
    if (const QZTRDivVerlegt* special = QZTRDivVerlegt::cast(placed.object()))
        return special->mark();
    return AcDbObjectId::kNull;
}

AcDbObjectId distributionMarker(AcDbObjectId distributionId)
{
    AcDbObjectPointer<QZTRAus> distribution(distributionId, AcDb::kForRead);
    return distribution.openStatus() == Acad::eOk ? distribution->mark() : AcDbObjectId::kNull;
}

// Follows the lists in the shape's reactor: placed bars with their markers, distributions with
// theirs, then the placed labels. Since the markers of distributions are made visible on the way,
// collecting can change the drawing.
void appendBarShapeUses(AcDbObjectIdArray& ids, AcDbObjectId reactorId)
{
    AcDbObjectPointer<QZTRPosHerausReact> reactor(reactorId, AcDb::kForRead);
    if (reactor.openStatus() != Acad::eOk)
        return;
    for (Adesk::UInt32 i = 0; i < reactor->countPosVerlegt(); ++i) {
        const AcDbObjectId placedId = reactor->getPosVerlegtAt(static_cast<int>(i));
        ids.append(placedId);
        appendMarker(ids, placedBarMarker(placedId), false);
    }
    for (Adesk::UInt32 i = 0; i < reactor->countPosAus(); ++i) {
        const AcDbObjectId distributionId = reactor->getPosAusAt(static_cast<int>(i));
        ids.append(distributionId);
        appendMarker(ids, distributionMarker(distributionId), true);
    }
    for (Adesk::UInt32 i = 0; i < reactor->countBezVerlegt(); ++i)
        ids.append(reactor->getBezVerlegtAt(static_cast<int>(i)));
}

// The same walk as for bar shapes, but without distributions, so no marker is changed here.
void appendSpecialShapeUses(AcDbObjectIdArray& ids, AcDbObjectId reactorId)
{
    AcDbObjectPointer<QZTRDivHerausReact> reactor(reactorId, AcDb::kForRead);
    if (reactor.openStatus() != Acad::eOk)
        return;
    for (Adesk::UInt32 i = 0; i < reactor->countDivVerlegt(); ++i) {
        const AcDbObjectId placedId = reactor->getDivVerlegtAt(static_cast<int>(i));
        ids.append(placedId);
        appendMarker(ids, placedBarMarker(placedId), false);
    }
    for (Adesk::UInt32 i = 0; i < reactor->countBezVerlegt(); ++i)
        ids.append(reactor->getBezVerlegtAt(static_cast<int>(i)));
}

// Entities that would cover the position when greyed, rather than hidden.
bool hiddenWhileHighlighted(const AcDbEntity& entity)
{
    // The kind tests also accept derived classes, while the comparison by name matches the class
    // AcDbHatch alone.
    return entity.isKindOf(AcDbBlockReference::desc()) || entity.isKindOf(AcDbDimension::desc()) ||
           entity.isKindOf(AcDbSolid::desc()) || CString(entity.isA()->name()) == L"AcDbHatch" ||
           entity.isKindOf(QZTRHkote::desc());
}

// Reassigning an entity its own layer makes the host draw it anew.
void redraw(AcDbObjectId id)
{
    AcDbEntityPointer entity(id, AcDb::kForWrite);
    if (entity.openStatus() == Acad::eOk)
        entity->setLayer(entity->layerId());
}

// Selection mode X without a filter searches the whole database, entities on frozen or
// switched-off layers included. The array is empty if nothing is found or the selection fails.
AcDbObjectIdArray allEntities()
{
    AcDbObjectIdArray ids;
    ads_name set;
    if (acedSSGet(L"X", nullptr, nullptr, nullptr, set) != RTNORM)
        return ids;
    Adesk::Int32 length = 0;
    acedSSLength(set, &length);
    for (Adesk::Int32 i = 0; i < length; ++i) {
        ads_name name;
        AcDbObjectId id;
        if (acedSSName(set, i, name) == RTNORM && acdbGetObjectId(id, name) == Acad::eOk)
            ids.append(id);
    }
    // The host has only a limited number of selection sets, so the set must be freed once its ids
    // are copied.
    acedSSFree(set);
    return ids;
}

// Dims every entity that is not the position's and colours every layer; records what it changed.
void dimDrawing(KOBAR_ArxService& service, QZTRVisible& visible, const AcDbObjectIdArray& entities,
                const AcDbObjectIdArray& shown)
{
    // A hash set keeps the test quick, as it is made for every entity of the drawing.
    const std::unordered_set<AcDbObjectId> ofPosition(shown.begin(), shown.end());
    AcDbObjectIdArray placedBars;
    for (const AcDbObjectId& id : entities) {
        if (ofPosition.contains(id))
            continue;
        AcDbEntityPointer entity(id, AcDb::kForWrite);
        // Hidden ones stay hidden: a restore must not show what was never shown.
        if (entity.openStatus() != Acad::eOk || entity->visibility() == AcDb::kInvisible)
            continue;
        // An entity is either hidden or set to the layer's colour, with a record of that one
        // change. One that already has its layer's colour needs neither, because the change of the
        // layers below reaches it.
        if (hiddenWhileHighlighted(*entity.object())) {
            entity->setVisibility(AcDb::kInvisible);
            visible.addHiddenEntity(id);
        } else if (!entity->color().isByLayer()) {
            // Recorded before the change, since afterwards the entity would only report the
            // layer's colour.
            visible.addEntity(id, entity->color());
            entity->setColorIndex(kColourByLayer);
        }
        if (entity->isKindOf(QZTRPosVerlegt::desc()))
            placedBars.append(id);
    }
    const AcCmColor dimmed = service.getRgbData(L"posmanRGBColor");
    AcDbObjectPointer<AcDbLayerTable> layers(acdbHostApplicationServices()->workingDatabase()->layerTableId(),
                                             AcDb::kForRead);
    if (layers.openStatus() == Acad::eOk) {
        AcDbLayerTableIterator* iterator = nullptr;
        layers->newIterator(iterator);
        for (; iterator != nullptr && !iterator->done(); iterator->step()) {
            AcDbObjectId layerId;
            iterator->getRecordId(layerId);
            AcDbObjectPointer<AcDbLayerTableRecord> layer(layerId, AcDb::kForWrite);
            // A layer that does not open keeps its colour and gets no record, so a restore leaves
            // it alone.
            if (layer.openStatus() != Acad::eOk)
                continue;
            visible.addLayer(layerId, layer->color());
            layer->setColor(dimmed);
        }
        // The iterator that newIterator hands out belongs to the caller.
        delete iterator;
    }
    // Placed bars draw in their layer's colour: they draw anew with the layers changed.
    for (const AcDbObjectId& id : placedBars) {
        AcDbEntityPointer bar(id, AcDb::kForWrite);
        if (bar.openStatus() == Acad::eOk) {
            // The colour keeps its value; assigning it and recording the change are there to have
            // the graphics built again.
            bar->setColor(bar->color());
            bar->recordGraphicsModified();
        }
    }
}

void showOnTop(const AcDbObjectIdArray& ids)
{
    for (const AcDbObjectId& id : ids)
        if (!id.isNull())
            moveToTop(id);
}

// Something recorded that is gone needs nothing given back.
bool isGone(AcDbObjectId id)
{
    return id.isNull() || !id.isValid() || id.isErased();
}

// Returns whether the record is settled: true lets it be dropped, false keeps it for a later
// restore. An entity was either hidden or recoloured by dimDrawing, so exactly one of the two is
// given back.
bool restoreEntity(AcDbObjectId id, const QZTRVisible::FormerState& former)
{
    if (isGone(id))
        return true;
    AcDbEntityPointer entity(id, AcDb::kForWrite);
    if (entity.openStatus() != Acad::eOk)
        return false;
    if (former.madeInvisible)
        entity->setVisibility(AcDb::kVisible);
    else
        entity->setColor(former.color);
    return true;
}

// Works like restoreEntity, but a layer only ever had its colour changed.
bool restoreLayer(AcDbObjectId id, const QZTRVisible::FormerState& former)
{
    if (isGone(id))
        return true;
    AcDbObjectPointer<AcDbLayerTableRecord> layer(id, AcDb::kForWrite);
    if (layer.openStatus() != Acad::eOk)
        return false;
    layer->setColor(former.color);
    return true;
}

} // namespace

// The position's own id comes first, and is the only one if the position does not open or is of
// neither kind. The array can hold null ids. Collecting may also make hidden markers of
// distributions visible.
AcDbObjectIdArray collectPositionEntities(KOBAR_ArxService& service, AcDbObjectId positionId)
{
    AcDbObjectIdArray ids;
    ids.append(positionId);
    AcDbEntityPointer position(positionId, AcDb::kForRead);
    if (position.openStatus() != Acad::eOk)
        return ids;
    const AcDbObjectId reactorId = service.getPosHerausReactor(position.object());
    if (const QZTRPosHeraus* shape = QZTRPosHeraus::cast(position.object())) {
        ids.append(shape->bezHeraus());
        ids.append(shape->deltaListe());
        ids.append(shape->getPosLaengeIds());
        // All that is needed from the shape has been read; it is closed before the walk opens
        // other objects, some of them for writing.
        position.close();
        appendBarShapeUses(ids, reactorId);
    } else if (const QZTRDivHeraus* special = QZTRDivHeraus::cast(position.object())) {
        ids.append(special->bezHeraus());
        position.close();
        appendSpecialShapeUses(ids, reactorId);
    }
    return ids;
}

void zoomToPosition(AcDbObjectId positionId)
{
    AcDbObjectId labelId;
    double factor = 1.0;
    {
        AcDbEntityPointer position(positionId, AcDb::kForRead);
        if (position.openStatus() != Acad::eOk)
            return;
        if (const QZTRPosHeraus* shape = QZTRPosHeraus::cast(position.object())) {
            labelId = shape->bezHeraus();
            // The unit counts as at least 1, which keeps a unit of 0 from dividing by zero. Scale
            // 50 and unit 10 give the factor 5, and so a view 200 * 5 = 1000 drawing units wide.
            factor = static_cast<double>(shape->scale()) / std::max<Adesk::UInt16>(shape->unit(), 1);
        } else if (const QZTRDivHeraus* special = QZTRDivHeraus::cast(position.object())) {
            labelId = special->bezHeraus();
            factor = static_cast<double>(special->scale()) / std::max<Adesk::UInt16>(special->unit(), 1);
        }
    }
    // The view is centred on the label. For a position of neither kind the id is still null, the
    // label does not open and the view stays as it is.
    AcDbObjectPointer<QZTRBezHeraus> label(labelId, AcDb::kForRead);
    if (label.openStatus() != Acad::eOk)
        return;
    const AcGePoint3d middle = label->basePoint();
    // Closed before the zoom command runs, so that no object is held open meanwhile.
    label.close();
    resbuf screen;
    acedGetVar(L"SCREENSIZE", &screen);
    // A view of 1600 by 800 pixels gives 2, so the window is half as high as wide. A height of 0
    // gives a square window instead of a division by zero.
    const double aspect = screen.resval.rpoint[kHeight] > 0.0 ? screen.resval.rpoint[kWidth] / screen.resval.rpoint[kHeight] : 1.0;
    const double width = kZoomWidth * factor;
    const double height = width / aspect;
    const ads_point lower = {middle.x - width / 2, middle.y - height / 2, 0.0};
    const ads_point upper = {middle.x + width / 2, middle.y + height / 2, kZoomTop};
    // The dot calls the built-in command even if it has been redefined, and the underscore makes
    // the English names work in a host of another language.
    resbuf* command = acutBuildList(RTSTR, L"._zoom", RTSTR, L"_w", RT3DPOINT, lower, RT3DPOINT, upper, 0);
    acedCmd(command);
    // The chain built by acutBuildList belongs to the caller; acedCmd does not release it.
    acutRelRb(command);
}

void highlightPosition(KOBAR_ArxService& service, AcDbObjectId positionId)
{
    if (positionId.isNull())
        return;
    // The drawing is highlighted already. Dimming it again would pass the dimmed layer colours to
    // addLayer as the former ones, so here only the position changes.
    if (const AcDbObjectId visibleId = service.getVisible(); !visibleId.isNull()) {
        AcDbObjectPointer<QZTRVisible> visible(visibleId, AcDb::kForWrite);
        if (visible.openStatus() != Acad::eOk)
            return;
        // Fetched before setPosEntities replaces them below: the entities of the previous position
        // have to be redrawn too.
        const AcDbObjectIdArray former = visible->getPosEntities();
        visible->setPosHeraus(positionId);
        for (const AcDbObjectId& id : former)
            if (!id.isNull())
                redraw(id);
        const AcDbObjectIdArray shown = collectPositionEntities(service, positionId);
        for (const AcDbObjectId& id : shown)
            if (!id.isNull())
                redraw(id);
        showOnTop(shown);
        visible->setPosEntities(shown);
        return;
    }
    AcDbObjectPointer<QZTRVisible> visible(service.createVisible(), AcDb::kForWrite);
    if (visible.openStatus() != Acad::eOk)
        return;
    const AcDbObjectIdArray entities = allEntities();
    // With nothing to dim the new object must go, or the next call would take the drawing for
    // highlighted. It is closed first, because an object open for writing cannot be opened a
    // second time.
    if (entities.isEmpty()) {
        visible.close();
        service.deleteVisible();
        return;
    }
    visible->setPosHeraus(positionId);
    // Collected before the dimming, which has to leave these entities out.
    const AcDbObjectIdArray shown = collectPositionEntities(service, positionId);
    dimDrawing(service, *visible.object(), entities, shown);
    showOnTop(shown);
    visible->setPosEntities(shown);
}

void restorePositionColors(KOBAR_ArxService& service)
{
    const AcDbObjectId visibleId = service.getVisible();
    if (visibleId.isNull())
        return;
    AcDbObjectPointer<QZTRVisible> visible(visibleId, AcDb::kForWrite);
    if (visible.openStatus() != Acad::eOk)
        return;
    // Both calls hand the records to the functions above, which give the state back and tell
    // whether the record can go.
    visible->removeLayersIf(restoreLayer);
    visible->removeEntitiesIf(restoreEntity);
    // With no record left the object is deleted, and the next highlight starts afresh. Otherwise
    // it stays with the records that could not be settled, so that another restore can try them
    // again.
    if (visible->isEmpty()) {
        visible.close();
        service.deleteVisible();
        return;
    }
    // Counted while the object is still open. Two entities and one layer that could not be opened
    // are reported as 3.
    const int kept = visible->getEntityCount() + visible->getLayers().length();
    visible.close();
    const CString text = withArgument(service.getCommandText(kInfoTextGroup, kNotRestoredText), intToString(kept));
    // The text is passed as an argument and not as the format, so a percent sign in it is printed
    // as it stands.
    acutPrintf(L"%ls", static_cast<const wchar_t*>(text));
}
