#include "ed/commands/HostClipboard.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbObject.h"
#include "db/AcDbStub.h"
#include "db/DatabaseCore.h"
#include "db/BlockEntities.h"
#include "db/DatabaseDeepClone.h"
#include "ed/commands/EntityCopies.h"
#include "rx/AcRxClass.h"
#include "rx/SwallowedShortage.h"

#include <new>

HostClipboard& HostClipboard::instance()
{
    static HostClipboard clipboard;
    return clipboard;
}

Acad::ErrorStatus HostClipboard::copy(const AcDbObjectIdArray& ids, const AcGePoint3d& basePoint, int& leftOut)
{
    leftOut = 0;
    if (ids.isEmpty())
        return Acad::eInvalidInput;
    AcDbDatabase* source = ids.first().database();
    if (source == nullptr)
        return Acad::eNoDatabase;
    AcDbDatabase* copied = nullptr;
    AcDbIdMapping idMap;
    const Acad::ErrorStatus status = source->wblock(copied, ids, basePoint, idMap);
    if (status != Acad::eOk)
        return status;
    clipboard_.reset(copied);
    for (const AcDbObjectId& id : ids) {
        AcDbIdPair pair(id, AcDbObjectId::kNull, false);
        if (!idMap.compute(pair) || !pair.isCloned())
            ++leftOut;
    }
    return status;
}

Acad::ErrorStatus HostClipboard::paste(AcDbDatabase* database, const AcGeMatrix3d& xform,
                                       AcDbObjectIdArray& pasted) const
{
    pasted.setLogicalLength(0);
    if (clipboard_ == nullptr || database == nullptr)
        return Acad::eNullObjectPointer;
    AcDbIdMapping idMap;
    idMap.setDeepCloneContext(AcDb::kDcExplode);
    const Acad::ErrorStatus status = deepCloneModelSpace(clipboard_.get(), database->currentSpaceId(), idMap);
    if (status != Acad::eOk)
        return status;
    const AcDbObjectIdArray clones = clonesOf(entities(), idMap);
    pasted = xform.isEqualTo(AcGeMatrix3d::kIdentity) ? clones : transformCopies(clones, xform, L"pasted");
    return Acad::eOk;
}

AcGePoint3d HostClipboard::basePoint() const
{
    return clipboard_ ? clipboard_->insbase() : AcGePoint3d::kOrigin;
}

AcDbObjectIdArray HostClipboard::entities() const
{
    return clipboard_ ? entitiesOfBlock(clipboard_->rootObjectId(AcDbDatabase::kModelSpace)) : AcDbObjectIdArray();
}

void HostClipboard::clear()
{
    clipboard_.reset();
}

void HostClipboard::forgetClassesOf(const std::function<bool(const void* address)>& isModuleCode)
{
    if (clipboard_ == nullptr)
        return;
    DatabaseCore& core = clipboard_->core();
    try {
        for (AcDbStub* stub : core.filledStubsInHandleOrder()) {
            const AcDbObject* object = core.resident(stub);
            if (object != nullptr && isModuleCode(reinterpret_cast<const void*>(object->isA()->constructor()))) {
                clear();
                return;
            }
        }
    } catch (const std::bad_alloc&) {
        // The module's code goes whatever memory is left to look with: the clipboard lets go of all
        // it holds, and whoever unloads the module hears of the shortage.
        clear();
        noteSwallowedShortage();
    }
}
