#include "ModuleHelpers.h"

#include "ObjectsService.h"
#include "QZTRAusLinie.h"
#include "QZTRBezVerlegt.h"
#include "QZTRDrawSpace.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosVerlegt.h"

#include "CommandNames.h"
#include "KOBAR_ArxService.h"
#include "LockedLayers.h"

#include "db/AcDbEntity.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbObjectPointer.h"

#include <utility>

void adjustDeepCloneContext(AcDb::DeepCloneType& context)
{
    const CString command = getCommandNames();
    if (context == AcDb::kDcCopy && (command == L"PASTECLIP" || command == L"PASTEORIG"))
        context = AcDb::kDcExplode;
}

bool isExplodeOrInsertClone(const AcDbIdMapping& idMap)
{
    AcDb::DeepCloneType context = idMap.deepCloneContext();
    adjustDeepCloneContext(context);
    return context == AcDb::kDcExplode || context == AcDb::kDcInsert;
}

bool hasNoDeltaPieces(AcDbObjectId shapeId, bool& hasDelta)
{
    AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
    if (shape.openStatus() != Acad::eOk)
        return true;
    hasDelta = shape->hasDelta();
    return !(hasDelta && shape->getPieces() > 0);
}

void clearOwnCounts(AcDbObject* object)
{
    if (QZTRPosVerlegt* placed = QZTRPosVerlegt::cast(object))
        placed->setTotal(0);
    else if (QZTRBezVerlegt* label = QZTRBezVerlegt::cast(object))
        label->markType() == QZTRBezVerlegt::kLinked ? label->setMulti(0) : label->setTotal(0);
    else if (QZTRAusLinie* line = QZTRAusLinie::cast(object))
        line->setTotal(0);
    else if (QZTRAus* distribution = QZTRAus::cast(object))
        distribution->setMulti(0);
}

void resetDeltaCounts(AcDbObject* object)
{
    AcDbObjectId shapeId;
    if (const QZTRPosVerlegt* placed = QZTRPosVerlegt::cast(object))
        shapeId = placed->posHeraus();
    else if (const QZTRBezVerlegt* label = QZTRBezVerlegt::cast(object);
             label != nullptr && label->markType() >= QZTRBezVerlegt::kFree)
        shapeId = label->getPosHeraus();
    else if (const QZTRAus* distribution = QZTRAus::cast(object))
        shapeId = distribution->posHeraus();
    bool hasDelta = false;
    if (!shapeId.isNull() && !hasNoDeltaPieces(shapeId, hasDelta))
        clearOwnCounts(object);
}

int calculateSelectMode(AcDbObjectId first, AcDbObjectId second, AcDbObjectId third)
{
    constexpr int kNoneSelected = 3;
    int mode = kNoneSelected;
    if (isInSelectionSet(first))
        mode += 1;
    if (isInSelectionSet(second))
        mode += 2;
    if (isInSelectionSet(third))
        mode += 4;
    return mode;
}

void markEntityModified(AcDbObjectId entityId)
{
    AcDbObjectPointer<AcDbEntity> entity(entityId, AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (entity.openStatus() == Acad::eOk)
        entity->setLayer(entity->layerId());
}

AcDbObjectId findListedDrawSpace(const std::function<bool(const QZTRDrawSpace&)>& test)
{
    KOBAR_ArxService* service = objectsService();
    if (service == nullptr)
        return AcDbObjectId::kNull;
    const AcDbObjectIdArray spaces = service->getDrawSpaceIds();
    for (const AcDbObjectId& spaceId : spaces) {
        AcDbObjectPointer<QZTRDrawSpace> space(spaceId, AcDb::kForRead);
        if (space.openStatus() == Acad::eOk && test(*space.object()))
            return spaceId;
    }
    return AcDbObjectId::kNull;
}

AcDbObjectId findViewportDrawSpace(AcDbObjectId viewportId)
{
    if (viewportId.isNull())
        return AcDbObjectId::kNull;
    return findListedDrawSpace([&](const QZTRDrawSpace& space) { return space.viewport() == viewportId; });
}

void quickSortStrings(int first, int last, AcArray<CString>& texts)
{
    if (first >= last)
        return;
    const CString pivot = texts[(first + last) / 2];
    int left = first;
    int right = last;
    while (left <= right) {
        while (texts[left].str() < pivot.str())
            ++left;
        while (texts[right].str() > pivot.str())
            --right;
        if (left <= right) {
            std::swap(texts[left], texts[right]);
            ++left;
            --right;
        }
    }
    quickSortStrings(first, right, texts);
    quickSortStrings(left, last, texts);
}

AcArray<CString> sortStrings(const AcArray<CString>& texts)
{
    AcArray<CString> sorted = texts;
    quickSortStrings(0, sorted.length() - 1, sorted);
    return sorted;
}
