#include "ed/commands/DraggedEdits.h"

#include "db/AcDbExtents.h"
#include "db/AcDbObjectPointer.h"
#include "ed/TransientGraphics.h"
#include "ed/commands/EditReport.h"
#include "ge/FiniteGeometry.h"

#include <memory>

bool DraggedEdits::staysFinite(const AcDbEntity& entity, const AcGeMatrix3d& xform)
{
    AcDbExtents box;
    if (entity.getGeomExtents(box) != Acad::eOk)
        return true;
    box.transformBy(xform);
    return isFinite(box.minPoint()) && isFinite(box.maxPoint());
}

DraggedEdits::Change DraggedEdits::transformBy(const AcGeMatrix3d& xform)
{
    return [xform](AcDbEntity& entity) {
        return staysFinite(entity, xform) ? entity.transformBy(xform) : Acad::eInvalidInput;
    };
}

DraggedEdits DraggedEdits::transforming(const AcDbObjectIdArray& ids, const AcGeMatrix3d& xform)
{
    DraggedEdits edits;
    for (const AcDbObjectId& id : ids)
        edits.add(id, transformBy(xform));
    return edits;
}

void DraggedEdits::add(AcDbObjectId id, Change change)
{
    edits_.emplace_back(id, std::move(change));
}

void DraggedEdits::preview() const
{
    for (const auto& [id, change] : edits_) {
        std::unique_ptr<AcRxObject> copy;
        {
            AcDbEntityPointer entity(id, AcDb::kForRead);
            if (entity.openStatus() != Acad::eOk)
                continue;
            copy.reset(entity->clone());
        }
        // A drag copy that refuses the change is not shown; the real change will be reported.
        AcDbEntity* dragCopy = AcDbEntity::cast(copy.get());
        if (dragCopy != nullptr && change(*dragCopy) == Acad::eOk)
            TransientGraphics::instance().drawDragged(dragCopy);
    }
}

AcDbObjectIdArray DraggedEdits::apply(const std::wstring& pastParticiple, EntityAge age) const
{
    AcDbObjectIdArray done;
    int refused = 0;
    for (const auto& [id, change] : edits_) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite, false, opensOnLockedLayer(age)) != Acad::eOk) {
            ++refused;
            continue;
        }
        if (change(*entity) == Acad::eOk) {
            entity->close();
            done.append(id);
        } else {
            entity->cancel();
            ++refused;
        }
    }
    reportNotEdited(refused, pastParticiple);
    return done;
}

AcDbObjectIdArray DraggedEdits::run(const std::wstring& pastParticiple) const
{
    preview();
    return apply(pastParticiple);
}
