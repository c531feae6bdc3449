#include "ed/commands/DraggedEdits.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbDatabaseReactor.h"
#include "db/AcDbExtents.h"
#include "db/AcDbObjectPointer.h"
#include "ed/TransientGraphics.h"
#include "ed/commands/EditReport.h"
#include "ge/FiniteGeometry.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

namespace {

// What the databases of the edited entities saw changed or erased while a command's changes were
// made: an entity that refused its own change may still have gone with another's (erased with its
// owner, carried along by it). Only one that nothing changed stayed as it was.
class ChangesSeen : public AcDbDatabaseReactor {
public:
    // On a database's list only once it is whole: a watch that ran short of memory leaves none
    // holding it, as its destructor never runs.
    template <class Edits> explicit ChangesSeen(const Edits& edits)
    {
        for (const auto& edit : edits)
            if (AcDbDatabase* database = edit.first.database();
                database != nullptr && std::find(watched_.begin(), watched_.end(), database) == watched_.end())
                watched_.push_back(database);
        try {
            for (AcDbDatabase* database : watched_)
                database->addReactor(this);
        } catch (...) {
            stopWatching();
            throw;
        }
    }
    ~ChangesSeen() override { stopWatching(); }
    ChangesSeen(const ChangesSeen&) = delete;
    ChangesSeen& operator=(const ChangesSeen&) = delete;

    void objectModified(const AcDbDatabase*, const AcDbObject* object) override { seen_.insert(object->objectId()); }
    void objectErased(const AcDbDatabase*, const AcDbObject* object, Adesk::Boolean erased) override
    {
        if (erased)
            seen_.insert(object->objectId());
    }

    bool stayedAsItWas(AcDbObjectId id) const { return !seen_.contains(id); }

private:
    // Takes no memory; a database it was never added to is left as it is.
    void stopWatching() noexcept
    {
        for (AcDbDatabase* database : watched_)
            database->removeReactor(this);
    }

    std::vector<AcDbDatabase*> watched_;
    std::unordered_set<AcDbObjectId> seen_;
};

} // namespace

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

DraggedEdits DraggedEdits::erasing(const AcDbObjectIdArray& ids)
{
    DraggedEdits edits;
    for (const AcDbObjectId& id : ids)
        edits.add(id, [](AcDbEntity& entity) { return entity.erase(); });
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
    const ChangesSeen changes(edits_);
    AcDbObjectIdArray done;
    AcDbObjectIdArray refusing;
    for (const auto& [id, change] : edits_) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite, false, opensOnLockedLayer(age)) != Acad::eOk) {
            refusing.append(id);
            continue;
        }
        if (change(*entity) == Acad::eOk) {
            entity->close();
            done.append(id);
        } else {
            entity->cancel();
            refusing.append(id);
        }
    }
    // Judged once every change is made: an owner later in the selection carries its parts too.
    int refused = 0;
    for (const AcDbObjectId& id : refusing) {
        if (changes.stayedAsItWas(id))
            ++refused;
        else
            done.append(id);
    }
    reportNotEdited(refused, pastParticiple);
    return done;
}

AcDbObjectIdArray DraggedEdits::run(const std::wstring& pastParticiple) const
{
    preview();
    return apply(pastParticiple);
}
