/*
 * Reads and changes the link from an entity to its drawing space, and edits the member lists of
 * the spaces. A table gives each own class a row of function pointers; objects that match no row
 * are tried as host text, block reference or dimension, whose links lie in records. Link and list
 * are separate: the setters change the link, while adding and removing follow it to find the list.
 * To move an entity, remove it, relink it, then add it, since both list operations go to the space
 * the link names at that moment.
 */
#include "DrawSpaceMembership.h"

#include "DimensionRecords.h"
#include "DrawSpaceRecords.h"
#include "QZTRAus.h"
#include "QZTRBezVerlegt.h"
#include "QZTRBlockMark.h"
#include "QZTRCoordPoint.h"
#include "QZTRDivHeraus.h"
#include "QZTRDivVerlegt.h"
#include "QZTRDrawSpace.h"
#include "QZTRHkote.h"
#include "QZTRHpoint.h"
#include "QZTRLtext.h"
#include "QZTRMarkFrei.h"
#include "QZTRMatte.h"
#include "QZTRMatteMark.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosVerlegt.h"

#include "CommandNames.h"
#include "LockedLayers.h"

#include "db/AcDbBlockReference.h"
#include "db/AcDbDimension.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbText.h"
#include "rx/AcRxClass.h"

namespace {

// The system's classes that name their drawing space in a field of their own and keep their own
// scale. They come before the host's classes, since some of them are block references themselves.
struct OwnMemberClass {
    // A function rather than a class pointer, so that the table can be constexpr while the runtime
    // class descriptor is fetched at each lookup.
    AcRxClass* (*desc)();
    AcDbObjectId (*drawSpace)(const AcDbObject* object);
    Acad::ErrorStatus (*setDrawSpace)(AcDbObject* object, AcDbObjectId drawSpaceId);
    int (*scale)(const AcDbObject* object);
    Acad::ErrorStatus (*setScale)(AcDbObject* object, int scale);
    void (*takeDrawSpaceData)(AcDbObject* object);
};

// Most classes keep N of 1:N as an unsigned 16-bit scale; the two below keep it otherwise.
template <class T> int scaleOf(const T& object)
{
    return object.scale();
}
template <> int scaleOf(const QZTRHkote& object)
{
    return object.drawingScale();
}
// The scaling comes back as a pair through references; the unit is needed for the call and then
// dropped.
template <> int scaleOf(const QZTRBezVerlegt& object)
{
    int unit = 1;
    int scale = 1;
    object.getScaling(unit, scale);
    return scale;
}

// The scale must fit an unsigned 16-bit value: 70000 would wrap to 4464.
template <class T> Acad::ErrorStatus setScaleOf(T& object, int scale)
{
    return object.setScale(static_cast<Adesk::UInt16>(scale));
}
template <> Acad::ErrorStatus setScaleOf(QZTRHkote& object, int scale)
{
    return object.setDrawingScale(static_cast<Adesk::Int16>(scale));
}
template <> Acad::ErrorStatus setScaleOf(QZTRBezVerlegt& object, int scale)
{
    return object.setScale(scale);
}

// Builds a table row from lambdas without captures, which convert to plain function pointers.
// Their casts are unchecked, so a row may only be used on an object that passed isKindOf for its
// class, as ownMemberClass makes sure.
template <class T> constexpr OwnMemberClass ownMember()
{
    return {[] { return T::desc(); },
            [](const AcDbObject* object) { return static_cast<const T*>(object)->drawSpace(); },
            [](AcDbObject* object, AcDbObjectId id) { return static_cast<T*>(object)->setDrawSpace(id); },
            [](const AcDbObject* object) { return scaleOf(*static_cast<const T*>(object)); },
            [](AcDbObject* object, int scale) { return setScaleOf(*static_cast<T*>(object), scale); },
            [](AcDbObject* object) { static_cast<T*>(object)->getDrawSpaceData(); }};
}

// The first matching row wins and isKindOf also accepts derived classes, so a class derived from
// another one listed here has to stand before it.
constexpr OwnMemberClass kOwnMemberClasses[] = {
    ownMember<QZTRPosVerlegt>(), ownMember<QZTRDivVerlegt>(), ownMember<QZTRPosHeraus>(), ownMember<QZTRDivHeraus>(),
    ownMember<QZTRAus>(),        ownMember<QZTRBezVerlegt>(), ownMember<QZTRMarkFrei>(),  ownMember<QZTRMatte>(),
    ownMember<QZTRMatteMark>(),  ownMember<QZTRHkote>(),      ownMember<QZTRHpoint>(),    ownMember<QZTRLtext>(),
    ownMember<QZTRCoordPoint>(), ownMember<QZTRBlockMark>(),
};

const OwnMemberClass* ownMemberClass(const AcDbObject* object)
{
    for (const OwnMemberClass& own : kOwnMemberClasses)
        if (object->isKindOf(own.desc()))
            return &own;
    return nullptr;
}

// Runs the change only if the space opens for write; a null or erased id does nothing. The space
// is closed when the pointer goes out of scope, after the change.
template <class Change> void changeMembers(AcDbObjectId drawSpaceId, Change change)
{
    AcDbObjectPointer<QZTRDrawSpace> space(drawSpaceId, AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (space.openStatus() == Acad::eOk)
        change(*space);
}

} // namespace

AcDbObjectId findDrawSpace(const AcDbObject* object)
{
    if (const OwnMemberClass* own = ownMemberClass(object))
        return own->drawSpace(object);
    if (const auto* text = AcDbText::cast(object))
        return getTextDrawSpace(text);
    if (const auto* block = AcDbBlockReference::cast(object))
        return getBlockDrawSpace(block);
    if (const auto* dimension = AcDbDimension::cast(object))
        return getDimensionDrawSpace(dimension);
    return AcDbObjectId::kNull;
}

void addToDrawSpace(const AcDbObject* object, ItextTexts itextTexts)
{
    if (itextTexts == ItextTexts::LeftToItext && AcDbText::cast(object) != nullptr && getCommandNames() == L"ITEXT")
        return;
    const AcDbObjectId id = object->objectId();
    // The list takes the object's id, not its pointer. An object that names no space yields the
    // null id, and nothing is changed.
    changeMembers(findDrawSpace(object), [&](QZTRDrawSpace& space) { space.addEntity(id); });
}

void removeFromDrawSpace(const AcDbObject* object)
{
    const AcDbObjectId id = object->objectId();
    // The space is found through the object's current link, so this must run before the entity is
    // linked elsewhere.
    changeMembers(findDrawSpace(object), [&](QZTRDrawSpace& space) { space.removeEntity(id); });
}

void setEntityDrawSpace(AcDbObjectId entityId, AcDbObjectId drawSpaceId)
{
    AcDbObjectPointer<AcDbEntity> entity(entityId, AcDb::kForWrite, false, kFollowOnLockedLayer);
    // The record is tried only for an entity that is not of an own class, because setOwnDrawSpace
    // returns true as soon as the class matches.
    if (entity.openStatus() == Acad::eOk && !setOwnDrawSpace(entity.object(), drawSpaceId))
        setRecordDrawSpace(entity.object(), drawSpaceId);
}

void setRecordDrawSpace(AcDbEntity* entity, AcDbObjectId drawSpaceId)
{
    const bool unlinking = drawSpaceId.isNull();
    if (AcDbText::cast(entity) != nullptr) {
        TextXData data;
        // Writing always adds a handle item, so unlinking a record that has none would change its
        // form; such a record is skipped. Scale and unit are passed back as read because the whole
        // record is replaced.
        if (readTextXData(entity, data) && (data.hasSpace || !unlinking))
            setTextXData(entity, data.scale, data.unit, drawSpaceId);
    } else if (AcDbBlockReference::cast(entity) != nullptr) {
        BlockXData data;
        if (readBlockXData(entity, data) && (data.hasSpace || !unlinking))
            setBlockXData(entity, data.scale, data.unit, data.scaleMode, data.blockScale, drawSpaceId);
    } else if (auto* dimension = AcDbDimension::cast(entity)) {
        setDimensionDrawSpace(dimension, drawSpaceId);
        // Marked modified: the database reactor adapts it to its drawing space.
        dimension->setLayer(dimension->layerId());
    }
}

// When the result is false, scale keeps the caller's value.
bool getOwnScale(const AcDbObject* object, int& scale)
{
    const OwnMemberClass* own = ownMemberClass(object);
    if (own != nullptr)
        scale = own->scale(object);
    return own != nullptr;
}

// True tells that the object is of an own class, not that the setter succeeded; setOwnScale
// differs and also requires eOk.
bool setOwnDrawSpace(AcDbObject* object, AcDbObjectId drawSpaceId)
{
    const OwnMemberClass* own = ownMemberClass(object);
    if (own != nullptr)
        own->setDrawSpace(object, drawSpaceId);
    return own != nullptr;
}

bool setOwnScale(AcDbObject* object, int scale)
{
    const OwnMemberClass* own = ownMemberClass(object);
    return own != nullptr && own->setScale(object, scale) == Acad::eOk;
}

bool takeOwnDrawSpaceData(AcDbObject* object)
{
    const OwnMemberClass* own = ownMemberClass(object);
    if (own != nullptr)
        own->takeDrawSpaceData(object);
    return own != nullptr;
}
