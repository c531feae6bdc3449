#include "MatteContainer.h"

#include "KobarEntries.h"
#include "MatteIdLists.h"
#include "ObjectsService.h"
#include "QZTRMatte.h"
#include "QZTRMatteContainer.h"
#include "QZTRMatteListe.h"

#include "DrawingSelection.h"
#include "KOBAR_ArxService.h"
#include "LockedLayers.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"

namespace {

AcDbDatabase* workingDatabase()
{
    return acdbHostApplicationServices()->workingDatabase();
}

// A change that lists sheets makes the container when the drawing has none; one that only takes
// meshes out changes the container there is: a command whose meshes went again (taken back when
// it ran out of memory) leaves the drawing as it was.
template <class Change> bool changeContainer(bool update, bool lists, Change change)
{
    const AcDbObjectId containerId = lists ? getMatteContainerId() : findMatteContainerId(workingDatabase());
    AcDbObjectPointer<QZTRMatteContainer> container(containerId, AcDb::kForWrite);
    if (container.openStatus() != Acad::eOk)
        return false;
    const bool renumber = change(*container);
    container.close();
    if (update) {
        if (renumber)
            updateMatteNumbers();
        updateMatteListe();
    }
    return renumber;
}

// Model space or a paper space: a mesh in a block definition is not a sheet of its own.
bool isInLayout(AcDbObjectId meshId)
{
    AcDbEntityPointer mesh(meshId, AcDb::kForRead);
    if (mesh.openStatus() != Acad::eOk)
        return false;
    AcDbObjectPointer<AcDbBlockTableRecord> owner(mesh->ownerId(), AcDb::kForRead);
    return owner.openStatus() == Acad::eOk && owner->isLayout();
}

// True when a number came or went. All are taken out before any goes back: one put back beside
// another changed mesh, still at its old place with its old number, would be sorted and numbered
// by that stale neighbour.
bool resort(const AcDbObjectIdArray& meshIds)
{
    if (meshIds.isEmpty())
        return false;
    AcDbObjectIdArray sheets;
    for (const AcDbObjectId& meshId : meshIds)
        if (isInLayout(meshId))
            sheets.append(meshId);
    return changeContainer(false, !sheets.isEmpty(), [&](QZTRMatteContainer& container) {
        const bool numberWent = container.removeMatten(meshIds);
        return container.appendMatten(sheets) || numberWent;
    });
}

} // namespace

AcDbObjectId findMatteContainerId(AcDbDatabase* database)
{
    return kobarEntryId(database, kMatteContainerKey);
}

AcDbObjectId getMatteContainerId()
{
    return findOrCreateKobarEntry<QZTRMatteContainer>(kMatteContainerKey);
}

bool appendMatteToContainer(AcDbObjectId meshId, bool update)
{
    return changeContainer(update, true,
                           [meshId](QZTRMatteContainer& container) { return container.appendMatte(meshId); });
}

bool removeMatteFromContainer(AcDbObjectId meshId, bool update)
{
    return changeContainer(update, false,
                           [meshId](QZTRMatteContainer& container) { return container.removeMatte(meshId); });
}

void updateMatteNumbers()
{
    AcDbDatabase* database = workingDatabase();
    AcDbObjectPointer<QZTRMatteContainer> container(findMatteContainerId(database), AcDb::kForRead);
    if (container.openStatus() != Acad::eOk)
        return;
    const AcDbObjectIdArray meshes = container->getMatteArray();
    container.close();
    renumberMatten(meshes);
}

void renumberMatten(const AcDbObjectIdArray& meshes)
{
    MatteKey previous;
    bool first = true;
    Adesk::UInt32 number = 0;
    for (const AcDbObjectId& meshId : meshes) {
        AcDbObjectPointer<QZTRMatte> mesh(meshId, AcDb::kForRead, false, kFollowOnLockedLayer);
        if (mesh.openStatus() != Acad::eOk)
            continue;
        const MatteKey key = matteKeyOf(*mesh);
        if (first || !(key == previous))
            ++number;
        first = false;
        previous = key;
        if (mesh->number() != number && mesh->upgradeOpen() == Acad::eOk)
            mesh->setNumber(number);
    }
}

void updateMatteListe()
{
    KOBAR_ArxService* service = objectsService();
    const AcDbObjectIdArray lists = service != nullptr ? service->getMatteListeIds() : entitiesOfType(L"QZTRMatteListe");
    for (const AcDbObjectId& listId : lists) {
        AcDbObjectPointer<QZTRMatteListe> list(listId, AcDb::kForWrite, false, kFollowOnLockedLayer);
        if (list.openStatus() == Acad::eOk)
            list->setUpdateFlag(list->updateFlag() == 0 ? 1 : 0);
    }
}

void updateMatteContainer()
{
    if (erasedMatteIds().isEmpty() && changedMatteIds().isEmpty())
        return;
    // Taken first: the work below may note meshes again.
    const AcDbObjectIdArray erased = erasedMatteIds();
    const AcDbObjectIdArray changed = changedMatteIds();
    clearMatteIds();
    // A mesh whose erase was walked back (its command ran out of memory) stays listed.
    AcDbObjectIdArray gone;
    for (const AcDbObjectId& meshId : erased)
        if (meshId.isErased())
            gone.append(meshId);
    const bool numberWent = !gone.isEmpty() && changeContainer(false, false, [&gone](QZTRMatteContainer& container) {
        return container.removeMatten(gone);
    });
    if (resort(changed) || numberWent)
        updateMatteNumbers();
    updateMatteListe();
}

void resortMatteInContainer(const AcDbObjectIdArray& meshIds)
{
    if (resort(meshIds))
        updateMatteNumbers();
    updateMatteListe();
}

void relistMatten()
{
    const AcDbObjectIdArray meshes = entitiesOfType(L"QZTRMatte");
    AcDbObjectPointer<QZTRMatteContainer> container(getMatteContainerId(), AcDb::kForWrite);
    if (container.openStatus() != Acad::eOk)
        return;
    container->appendMatten(meshes);
    container.close();
    updateMatteNumbers();
    updateMatteListe();
}
