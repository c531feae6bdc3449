/*
 * Carries a drawing space's scale and unit over to the objects that name it, and changes which
 * objects belong to it. Membership has two sides, the space's entity list and a reference on the
 * object, so joining and leaving deal with both. Objects are passed around as ids and opened
 * briefly for each step, and those that cannot be opened are skipped. After a change of values the
 * dependents are collected and redrawn in a separate pass.
 */
#include "DrawSpaceAssignment.h"

#include "EntityScale.h"

#include "DimensionRecords.h"
#include "DrawSpaceMembership.h"
#include "DrawSpaceRecords.h"
#include "DrawingScale.h"
#include "QZTRAus.h"
#include "QZTRDeltaListe.h"
#include "QZTRDivHeraus.h"
#include "QZTRDivVerlegt.h"
#include "QZTRDrawSpace.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosVerlegt.h"

#include "CommandInput.h"
#include "LockedLayers.h"

#include "db/AcDbBlockReference.h"
#include "db/AcDbDimension.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbText.h"
#include "ed/acedSelection.h"

#include <optional>

namespace {

struct SpaceValues {
    int scale;
    int unit;
};

// Copies the two numbers out, so the space is closed again before the object is changed. A null or
// erased id cannot be opened and gives nothing, and the callers then leave the object as it is.
std::optional<SpaceValues> valuesOf(AcDbObjectId drawSpaceId)
{
    AcDbObjectPointer<QZTRDrawSpace> space(drawSpaceId, AcDb::kForRead);
    if (space.openStatus() != Acad::eOk)
        return std::nullopt;
    return SpaceValues{space->scale(), space->unit()};
}

void applyDrawSpaceDataToText(AcDbText* text)
{
    const std::optional<SpaceValues> space = valuesOf(getTextDrawSpace(text));
    if (!space)
        return;
    setTextScale(text, space->scale, false);
    // Read after setTextScale, because data.scale is written back below and an earlier copy would
    // restore the former scale. data.unit is still the former unit: with 1 stored and 10 as the
    // new divisor, a height of 30 becomes 30 * 1 / 10 = 3.
    TextXData data;
    readTextXData(text, data);
    // Sized for the space's unit: from millimetres into centimetres a tenth as high.
    text->setHeight(text->height() * data.unit / validDrawingUnit(space->unit));
    // With the new unit stored, applying the same valid unit again gives a ratio of 1 and leaves
    // the height alone.
    setTextXData(text, data.scale, space->unit, getTextDrawSpace(text));
}

void applyDrawSpaceDataToBlock(AcDbBlockReference* block)
{
    const AcDbObjectId spaceId = getBlockDrawSpace(block);
    const std::optional<SpaceValues> space = valuesOf(spaceId);
    if (!space)
        return;
    setBlockScale(block, space->scale, false);
    BlockXData data;
    readBlockXData(block, data);
    // The factor comes from the block's own mode and block scale together with the new unit; those
    // two are written back unchanged, so a later run starts from the same values.
    setBlockScaleFactor(block, getUnitFactor(data.scale, space->unit, data.scaleMode, data.blockScale));
    setBlockXData(block, data.scale, space->unit, data.scaleMode, data.blockScale, spaceId);
}

void applyDrawSpaceDataToDimension(AcDbDimension* dimension)
{
    const std::optional<SpaceValues> space = valuesOf(getDimensionDrawSpace(dimension));
    if (!space)
        return;
    setDimensionScale(dimension, space->scale, false);
    DimensionScaleData data;
    if (readDimensionScaleData(dimension, data)) {
        data.unit = space->unit;
        writeDimensionScaleData(dimension, data);
    }
}

// Only direct dependents are named, and a kind not listed adds nothing. The ids go in unchecked;
// collectDependents drops the null ones.
void appendDependentsOf(const AcDbEntity* entity, AcDbObjectIdArray& dependents)
{
    if (const auto* shape = QZTRPosHeraus::cast(entity)) {
        dependents.append(shape->getPosLaengeIds());
        dependents.append(shape->bezHeraus());
        dependents.append(shape->deltaListe());
    } else if (const auto* special = QZTRDivHeraus::cast(entity)) {
        dependents.append(special->bezHeraus());
    } else if (const auto* placed = QZTRPosVerlegt::cast(entity)) {
        dependents.append(placed->mark());
        dependents.append(placed->getBezVerlegt());
    } else if (const auto* placedSpecial = QZTRDivVerlegt::cast(entity)) {
        dependents.append(placedSpecial->mark());
        dependents.append(placedSpecial->getBezVerlegt());
    } else if (const auto* distribution = QZTRAus::cast(entity)) {
        dependents.append(distribution->mark());
        dependents.append(distribution->getBezVerlegt());
    }
}

// The user's selection, with the host's own prompt; nothing when it fails. What is selected here
// changes: as with the host's own editing commands, what lies on a locked layer is left out, and
// the host says so.
std::optional<AcDbObjectIdArray> selectObjects()
{
    ads_name set;
    if (acedSSGet(L":L", nullptr, nullptr, nullptr, set) != RTNORM)
        return std::nullopt;
    return takeSelection(set);
}

AcDbObjectIdArray membersOf(AcDbObjectId drawSpaceId)
{
    AcDbObjectPointer<QZTRDrawSpace> space(drawSpaceId, AcDb::kForRead);
    return space.openStatus() == Acad::eOk ? space->getEntities() : AcDbObjectIdArray();
}

// Highlights the space's members while the user selects; each selected object is then changed.
template <class Change> bool changeSelectionOf(AcDbObjectId drawSpaceId, Change change)
{
    // The list is taken before any change and grows by the dependents, so an object that leaves
    // the space still loses its highlight at the end. That also happens when the selection fails.
    AcDbObjectIdArray shown = membersOf(drawSpaceId);
    highlightWithDependents(shown);
    const std::optional<AcDbObjectIdArray> selected = selectObjects();
    if (selected)
        for (const AcDbObjectId& id : *selected)
            change(id);
    unhighlightAll(shown);
    return selected.has_value();
}

void openForWrite(AcDbObjectId id, void (*use)(AcDbEntity& entity))
{
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (entity.openStatus() == Acad::eOk)
        use(*entity);
}

} // namespace

void applyDrawSpaceData(AcDbObjectId id)
{
    openForWrite(id, [](AcDbEntity& entity) {
        // True means the entity has been dealt with; only the others reach the casts, and a kind
        // that matches none stays unchanged.
        if (takeOwnDrawSpaceData(&entity))
            return;
        if (auto* text = AcDbText::cast(&entity))
            applyDrawSpaceDataToText(text);
        else if (auto* block = AcDbBlockReference::cast(&entity))
            applyDrawSpaceDataToBlock(block);
        else if (auto* dimension = AcDbDimension::cast(&entity))
            applyDrawSpaceDataToDimension(dimension);
    });
}

void applyDrawSpaceToMembers(AcDbObjectId drawSpaceId)
{
    const AcDbObjectIdArray members = membersOf(drawSpaceId);
    for (const AcDbObjectId& id : members)
        applyDrawSpaceData(id);
    // One pass after the loop, so dependents redraw when the members have their new values.
    refreshDependents(members);
}

AcDbObjectIdArray collectDependents(const AcDbObjectIdArray& ids)
{
    AcDbObjectIdArray dependents;
    for (const AcDbObjectId& id : ids) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        if (entity.openStatus() == Acad::eOk)
            appendDependentsOf(entity.object(), dependents);
    }
    // Nulls go, duplicates stay: a label shared by two listed objects would appear twice and be
    // refreshed twice.
    AcDbObjectIdArray found;
    for (const AcDbObjectId& id : dependents)
        if (!id.isNull())
            found.append(id);
    return found;
}

void refreshDependents(const AcDbObjectIdArray& ids)
{
    for (const AcDbObjectId& id : collectDependents(ids))
        openForWrite(id, [](AcDbEntity& entity) {
            if (auto* list = QZTRDeltaListe::cast(&entity))
                list->checkListOrient();
            else
                // Its own colour again: marked modified, so that it draws again.
                entity.setColorIndex(entity.colorIndex(), true);
        });
}

bool assignScaleToSelection(int scale)
{
    const std::optional<AcDbObjectIdArray> selected = selectObjects();
    if (!selected)
        return false;
    for (const AcDbObjectId& id : *selected)
        setEntityScale(id, scale);
    refreshDependents(*selected);
    return true;
}

bool removeMemberFromDrawSpace(AcDbObjectId id, AcDbObjectId drawSpaceId)
{
    // The reference is read before the space's list changes. The result tells the caller whether
    // to clear it: an object that names another space loses its place in this list but keeps its
    // reference.
    AcDbObjectId named;
    {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        if (entity.openStatus() == Acad::eOk)
            named = findDrawSpace(entity.object());
    }
    AcDbObjectPointer<QZTRDrawSpace> space(drawSpaceId, AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (space.openStatus() == Acad::eOk)
        space->removeEntity(id);
    return named == drawSpaceId;
}

bool addSelectionToDrawSpace(AcDbObjectId drawSpaceId)
{
    return changeSelectionOf(drawSpaceId, [drawSpaceId](AcDbObjectId id) {
        {
            AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
            if (entity.openStatus() == Acad::eOk)
                removeFromDrawSpace(entity.object());
        }
        // The entity is closed by now, since a read still open would stand in the way of opening
        // it for write. The former space is left while the object still names it, and
        // addToDrawSpace, which gets only the entity, comes after the new reference is set.
        setEntityDrawSpace(id, drawSpaceId);
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        if (entity.openStatus() == Acad::eOk)
            addToDrawSpace(entity.object(), ItextTexts::Included);
    });
}

bool removeSelectionFromDrawSpace(AcDbObjectId drawSpaceId)
{
    return changeSelectionOf(drawSpaceId, [drawSpaceId](AcDbObjectId id) {
        if (removeMemberFromDrawSpace(id, drawSpaceId))
            setEntityDrawSpace(id, AcDbObjectId::kNull);
    });
}

void highlightWithDependents(AcDbObjectIdArray& ids)
{
    // The dependents are collected in full before they are appended, so the list is not read while
    // it grows.
    ids.append(collectDependents(ids));
    for (const AcDbObjectId& id : ids) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        if (entity.openStatus() == Acad::eOk)
            entity->highlight();
    }
}

void unhighlightAll(const AcDbObjectIdArray& ids)
{
    for (const AcDbObjectId& id : ids) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        if (entity.openStatus() == Acad::eOk)
            entity->unhighlight();
    }
}
