#include "DrawSpaceMembership.h"

#include "DimensionRecords.h"
#include "DrawSpaceRecords.h"
#include "QZTRBezVerlegt.h"
#include "QZTRDivHeraus.h"
#include "QZTRDivVerlegt.h"
#include "QZTRDrawSpace.h"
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

// The system's classes that name their drawing space in a field of their own. They come before
// the host's classes, since some of them are block references themselves.
struct OwnMemberClass {
    AcRxClass* (*desc)();
    AcDbObjectId (*drawSpace)(const AcDbObject* object);
    Acad::ErrorStatus (*setDrawSpace)(AcDbObject* object, AcDbObjectId drawSpaceId);
};

template <class T> constexpr OwnMemberClass ownMember()
{
    return {[] { return T::desc(); },
            [](const AcDbObject* object) { return static_cast<const T*>(object)->drawSpace(); },
            [](AcDbObject* object, AcDbObjectId id) { return static_cast<T*>(object)->setDrawSpace(id); }};
}

// Each class that comes takes its place here, in this order.
constexpr OwnMemberClass kOwnMemberClasses[] = {
    ownMember<QZTRPosHeraus>(),
    ownMember<QZTRPosVerlegt>(),
    ownMember<QZTRDivHeraus>(),
    ownMember<QZTRDivVerlegt>(),
    ownMember<QZTRBezVerlegt>(),
};

const OwnMemberClass* ownMemberClass(const AcDbObject* object)
{
    for (const OwnMemberClass& own : kOwnMemberClasses)
        if (object->isKindOf(own.desc()))
            return &own;
    return nullptr;
}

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

void addToDrawSpace(const AcDbObject* object)
{
    if (AcDbText::cast(object) != nullptr && getCommandNames() == L"ITEXT")
        return;
    const AcDbObjectId id = object->objectId();
    changeMembers(findDrawSpace(object), [&](QZTRDrawSpace& space) { space.addEntity(id); });
}

void removeFromDrawSpace(const AcDbObject* object)
{
    const AcDbObjectId id = object->objectId();
    changeMembers(findDrawSpace(object), [&](QZTRDrawSpace& space) { space.removeEntity(id); });
}

void setEntityDrawSpace(AcDbObjectId entityId, AcDbObjectId drawSpaceId)
{
    AcDbObjectPointer<AcDbEntity> entity(entityId, AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (entity.openStatus() != Acad::eOk)
        return;
    if (const OwnMemberClass* own = ownMemberClass(entity.object())) {
        own->setDrawSpace(entity.object(), drawSpaceId);
    } else if (AcDbText::cast(entity.object()) != nullptr) {
        TextXData data;
        if (readTextXData(entity.object(), data))
            setTextXData(entity.object(), data.scale, data.unit, drawSpaceId);
    } else if (AcDbBlockReference::cast(entity.object()) != nullptr) {
        BlockXData data;
        if (readBlockXData(entity.object(), data))
            setBlockXData(entity.object(), data.scale, data.unit, data.scaleMode, data.blockScale, drawSpaceId);
    } else if (auto* dimension = AcDbDimension::cast(entity.object())) {
        setDimensionDrawSpace(dimension, drawSpaceId);
        // Marked modified: the database reactor adapts it to its drawing space.
        dimension->setLayer(dimension->layerId());
    }
}
